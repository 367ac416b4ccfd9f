// The real program on a virtual X server of its own, driven with xdotool as a user drives
// it, for the playback benchmark's figures of the whole process.
#pragma once

#include <string>

// With SDL's dummy sound driver, which takes the sound as a sound card would: the CPU
// while a scale sounds and the memory after it.
struct TSoundingFigures {
  double CpuShare = 0;  // of one core, while a scale sounds
  double RssMiB = 0, PeakRssMiB = 0;
};
TSoundingFigures WhileAScaleSounds(const std::string& program);

// Through a private PulseAudio server: how soon after a scale the output goes to rest
// (its stream leaves the server), and what the program costs at rest then.
struct TRestFigures {
  double RestAfterS = -1;  // from the scale's end until its stream left the server; -1: never
  double CpuShare = 0;     // of one core, over 10 s at rest
  double WakeUpsPerS = 0;
};
TRestFigures AtRestAfterAScale(const std::string& program);
