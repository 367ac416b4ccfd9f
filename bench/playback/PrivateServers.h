// The private sound servers that bench/playback plays through: PulseAudio (the tests' own
// TSoundServer) or PipeWire with its PulseAudio front end, pipewire-pulse, each with a
// null sink named tonmira_test whose monitor the benchmark records.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TPrivateServer {
 public:
  virtual ~TPrivateServer() = default;
  // The environment settings that point a program at the server.
  virtual std::vector<std::string> ClientEnv() const = 0;
  // The playback streams that programs hold open on the server now.
  virtual int PlaybackStreams() const = 0;
  // As PULSE_SERVER takes it.
  std::string Address() const;
  static constexpr const char* kMonitor = "tonmira_test.monitor";
};

std::unique_ptr<TPrivateServer> StartPulseAudio();
// Throws std::runtime_error when PipeWire, WirePlumber, pipewire-pulse or dbus-daemon is
// missing or does not come up.
std::unique_ptr<TPrivateServer> StartPipeWire();
