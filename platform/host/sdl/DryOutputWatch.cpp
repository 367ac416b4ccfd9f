#include "platform/host/sdl/DryOutputWatch.h"

#include <algorithm>

void TDryOutputWatch::Start(int bufferFrames, int rate) {
  bufferFrames_ = bufferFrames;
  rate_ = rate;
  callbacks_ = 0;
  firstNs_ = 0;
  settled_ = false;
  takingSchedule_ = 0;
  dryRuns_.store(0, std::memory_order_relaxed);
}

void TDryOutputWatch::Arrived(int64_t clockNs) {
  const int64_t bufferNs = int64_t{bufferFrames_} * 1000000000 / rate_;
  if (!settled_) {
    if (++callbacks_ < kSettlingCallbacks) return;
    settled_ = true;
    callbacks_ = 0;
    firstNs_ = clockNs;
    takingSchedule_ = kSettlingCallbacks;
    return;
  }
  ++callbacks_;
  // Where this callback belongs: frames counted exactly, so that no rounding adds up.
  const int64_t frames = callbacks_ * bufferFrames_;
  const int64_t placeNs =
      firstNs_ + frames / rate_ * 1000000000 + frames % rate_ * 1000000000 / rate_;
  const int64_t lateNs = clockNs - placeNs;
  if (takingSchedule_ > 0) --takingSchedule_;
  if (lateNs >= bufferNs && takingSchedule_ == 0) {
    dryRuns_.fetch_add(1, std::memory_order_relaxed);
    firstNs_ = clockNs;
    callbacks_ = 0;
  } else if (lateNs > 0) {
    // The schedule keeps to the latest callbacks that came in time: a server that asks
    // for several buffers at once asks for the later ones early.
    firstNs_ += lateNs;
  } else {
    // And comes back, a little at a time, when the server asks earlier for good, or the
    // device's clock runs a little fast.
    firstNs_ -= std::min(-lateNs, bufferNs * kClockDriftPpm / 1000000);
  }
}
