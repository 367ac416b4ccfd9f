// The SDL host's sound output: one SDL audio device, started with SDL's audio at the
// first open, so that start-up does not wait for the sound server and a machine without
// sound still starts. At rest the device is closed, since a paused SDL device still runs
// its thread and writes silence. Threads of the output's own open and close devices, so
// that the window thread never waits for the sound server when a press wakes the output
// ahead of the sound it will play, nor for a closing device to drain; another passes the
// audio thread's notices on to the window thread, as the audio thread may take no lock.
// SDL's audio thread runs under a real-time policy where the system allows it
// (AudioThreadPriority.h). The device buffer starts at the smallest size; an output that
// runs dry (DryOutputWatch.h) takes the next size when it next rests, up to a bound, and
// says so on standard error. SDL's types stay in its source.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/host/Host.h"

class TSdlAudioOutput {
 public:
  // `wake` wakes the window thread's event loop; it is called from the output's threads.
  explicit TSdlAudioOutput(std::function<void()> wake);
  ~TSdlAudioOutput();  // ends, then stops the output's threads and SDL's audio
  TSdlAudioOutput(const TSdlAudioOutput&) = delete;
  TSdlAudioOutput& operator=(const TSdlAudioOutput&) = delete;

  // What THost's calls of these names do, on the window thread (NotifyFromAudio on the
  // audio thread).
  TAudioFormat Open(TAudioSource& source);
  void Close();
  void Rest();
  void Wake();
  void NotifyFromAudio();
  // The monotonic clock, which the output's times are on; wait-free.
  static int64_t ClockNs();
  // From a frame rendered to its sound leaving the output, for the last device opened.
  int64_t DelayNs() const;
  // The output closes for good: what sounds fades out first (TAudioSource::AudioEnding).
  void End();
  // A mouse button or key went down in one of the host's windows: a resting output
  // starts again on the output's own thread.
  void Pressed();
  // SDL says the output device `device` went away (unplugged, or the sound server ended).
  // Returns whether it was ours: then the output counts as closed and its source hears
  // of it through TakeTask.
  bool DeviceRemoved(uint32_t device);
  // The task that tells the source of its lost output, or of the audio thread's notice;
  // empty when there is none. Window thread.
  std::function<void()> TakeTask();

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};
