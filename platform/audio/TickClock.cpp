#include "platform/audio/TickClock.h"

#include <algorithm>
#include <limits>

namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

// value * numerator / denominator, rounded down, without an intermediate that overflows:
// the whole quotient and the remainder are scaled apart. The callers keep
// denominator * numerator well inside 64 bits.
uint64_t Scale(uint64_t value, uint64_t numerator, uint64_t denominator) {
  uint64_t whole = 0;
  if (__builtin_mul_overflow(value / denominator, numerator, &whole)) return kMax;
  return AddSaturating(whole, value % denominator * numerator / denominator);
}

}  // namespace

TTickClock TTickClock::Metrical(uint16_t ticksPerQuarter, std::span<const TTempoChange> changes) {
  TTickClock clock;
  clock.segments_.push_back({0, 0, kDefaultMicrosecondsPerQuarter, ticksPerQuarter});
  for (const TTempoChange& change : changes) {
    TSegment& last = clock.segments_.back();
    if (change.Tick == last.Tick) {
      last.Numerator = change.MicrosecondsPerQuarter;
      continue;
    }
    clock.segments_.push_back(
        {change.Tick, TimeIn(last, change.Tick), change.MicrosecondsPerQuarter, ticksPerQuarter});
  }
  return clock;
}

TTickClock TTickClock::Smpte(int framesPerSecond, int ticksPerFrame) {
  TTickClock clock;
  // `frames` frames last `microseconds`; 29.97 frames a second is 30 in 1.001 seconds.
  const uint64_t frames = framesPerSecond == 29 ? 30 : framesPerSecond;
  const uint64_t microseconds = framesPerSecond == 29 ? 1001000 : 1000000;
  clock.segments_.push_back({0, 0, microseconds, frames * static_cast<uint64_t>(ticksPerFrame)});
  return clock;
}

uint64_t TTickClock::TimeIn(const TSegment& segment, uint64_t tick) {
  return AddSaturating(segment.TimeUs,
                       Scale(tick - segment.Tick, segment.Numerator, segment.Denominator));
}

uint64_t TTickClock::Microseconds(uint64_t tick) const {
  const auto after = std::upper_bound(segments_.begin(), segments_.end(), tick,
                                      [](uint64_t t, const TSegment& s) { return t < s.Tick; });
  return TimeIn(*(after - 1), tick);
}
