// TDryOutputWatch: sees a device's output run dry from when its render callbacks come.
// A device asks for each buffer as its sound server runs low, so the callbacks keep to
// the device's clock: the k-th comes k buffers after the first, or earlier when the server
// asks for several at once, give or take the server's own timing. One that comes a whole
// buffer or more behind the latest that came in time was asked for too late for any sound
// server, which holds about a buffer of ours: the output played silence meanwhile, and
// the schedule starts afresh from there.
#pragma once

#include <atomic>
#include <cstdint>

class TDryOutputWatch {
 public:
  // Before a device's first callback: its buffers of `bufferFrames` at `rate`.
  void Start(int bufferFrames, int rate);
  // At the start of each callback, on the audio thread, with the monotonic clock's time:
  // wait-free, and no system call.
  void Arrived(int64_t clockNs);
  // How often the output ran dry since Start; any thread.
  int DryRuns() const { return dryRuns_.load(std::memory_order_relaxed); }

  // Callbacks that come before the schedule is taken: a device's first ones come as fast
  // as the server takes them, to fill what it holds, and its very first may wait for the
  // server to start the stream.
  static constexpr int kSettlingCallbacks = 16;
  // How fast the schedule comes back to callbacks that come earlier than it, in parts per
  // million of the time: a device clock that fast, or a server that asks earlier for good.
  static constexpr int64_t kClockDriftPpm = 200;

 private:
  int bufferFrames_ = 256;
  int rate_ = 44100;
  int64_t callbacks_ = 0;  // since the schedule was last taken
  int64_t firstNs_ = 0;    // where that schedule starts
  bool settled_ = false;
  // Callbacks left that only place the schedule: the first one taken may have been one of
  // several the server asked for at once.
  int takingSchedule_ = 0;
  std::atomic<int> dryRuns_ = 0;
};
