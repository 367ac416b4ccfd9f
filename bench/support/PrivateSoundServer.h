// TPrivateSoundServer: a PulseAudio server of a benchmark's own, with a null sink, in a
// fresh folder that goes with it, so that a program given its settings plays to it and to
// no other sound server on the machine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bench/support/Child.h"

class TPrivateSoundServer {
 public:
  // Throws std::runtime_error when the server does not come up (Debian package pulseaudio).
  TPrivateSoundServer();
  ~TPrivateSoundServer();
  TPrivateSoundServer(const TPrivateSoundServer&) = delete;
  TPrivateSoundServer& operator=(const TPrivateSoundServer&) = delete;

  // The environment settings that point a program at this server.
  std::vector<std::string> ClientEnv() const;
  // The playback streams that programs hold open on the server now.
  int Streams();

 private:
  std::string folder_;
  std::unique_ptr<TChild> server_;
};
