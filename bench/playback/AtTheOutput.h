// What a listener hears of the real program through a private sound server (PulseAudio,
// or PipeWire's pipewire-pulse), beside
// a bare SDL program of the same audio settings (bare_sdl_tone), measured in one run with
// their rounds interleaved: from the X server's second press of a double click to the
// first sound above -60 dBFS at the sink, from rest and warm; and, with a busy loop on
// every core, the dropouts inside 20 scales of each.
#pragma once

#include <string>
#include <vector>

struct TClickToSound {
  std::vector<double> FromRestMs, WarmMs;  // a round each
  int Dropouts = 0;                        // heard in the rounds' sounds
  int RoundsAfterGrowth = 0;               // measured once the program's buffer had grown
};

struct TAtTheOutput {
  TClickToSound Program, Bare;
  int ProgramDropouts = 0, BareDropouts = 0;  // runs of exact silence inside the scales
  int Scales = 0, BusyCores = 0;
  long RecorderLostFrames = 0;
  std::string ProgramScheduling, BareScheduling;  // of each one's audio thread
  std::vector<std::string> ProgramSaid;           // what the program wrote to standard error
};

// `extraEnv` is added to both programs' environments (PULSE_LATENCY_MSEC=30 measures the
// old buffering). Throws std::runtime_error when a program or a sound does not come.
TAtTheOutput MeasureAtTheOutput(bool pipeWire, const std::string& program, const std::string& bare,
                                int rounds, int scales,
                                const std::vector<std::string>& extraEnv = {});
