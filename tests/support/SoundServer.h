// TSoundServer: a private PulseAudio server for one test or benchmark, with a null sink
// and its own runtime folder, so that a program under test plays to it without touching
// any other sound server on the machine. What reaches the sink can be recorded from its
// monitor.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

class TSoundServer {
 public:
  // Starts the server and waits for its socket; throws std::runtime_error when it does
  // not come up.
  TSoundServer();
  // The environment settings that point a program at this server.
  std::vector<std::string> ClientEnv() const;
  // Ends the server at once, as a crash or an unplugged device would end the sound.
  void Kill();
  // The playback streams that programs hold open on the server now (the recorder's is a
  // record stream).
  int PlaybackStreams() const;

  static constexpr int kRecordingRate = 44100;
  // Records what the sink plays, stereo 32-bit float at kRecordingRate, from now until
  // StopRecording; returns once the recorder receives the sink's sound.
  void StartRecording();
  // The interleaved stereo frames recorded so far.
  std::vector<float> Recorded() const;
  // Waits until what has been recorded so far holds `holds`; false when `timeoutMs`
  // passed first.
  bool WaitForRecording(const std::function<bool(const std::vector<float>&)>& holds,
                        int timeoutMs = 20000);
  // Ends the recorder; the frames it recorded.
  std::vector<float> StopRecording();

  static bool Installed() {
    return TProcess::Installed("pulseaudio") && TProcess::Installed("parec") &&
           TProcess::Installed("pactl");
  }

 private:
  TTempFolder folder_;
  std::string socket_;
  std::filesystem::path recording_;
  std::unique_ptr<TProcess> server_;
  std::unique_ptr<TProcess> recorder_;
};
