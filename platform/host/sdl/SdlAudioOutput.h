// The SDL host's sound output: one SDL audio device, started with SDL's audio at the
// first open, so that start-up does not wait for the sound server and a machine without
// sound still starts. Used on the window thread; SDL's types stay in its source.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/host/Host.h"

class TSdlAudioOutput {
 public:
  TSdlAudioOutput();
  ~TSdlAudioOutput();  // closes the device and SDL's audio
  TSdlAudioOutput(const TSdlAudioOutput&) = delete;
  TSdlAudioOutput& operator=(const TSdlAudioOutput&) = delete;

  // What THost::OpenAudio and THost::CloseAudio do.
  TAudioFormat Open(TAudioRender render);
  void Close();
  // SDL says the output device `device` went away (unplugged, or the sound server ended):
  // when it is ours, it plays nothing more and the next open looks for one afresh.
  void DeviceRemoved(uint32_t device);

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};
