// TTickClock: when a tick of a MIDI file falls, in microseconds from its start. A
// metrical division counts ticks per quarter note at the tempo in force; an SMPTE one
// counts ticks per frame at a fixed frame rate. Times that would pass 64 bits of
// microseconds stop at the largest value, so that the order of events is kept.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

// a + b, or the largest value when that would not fit.
constexpr uint64_t AddSaturating(uint64_t a, uint64_t b) {
  return b > std::numeric_limits<uint64_t>::max() - a ? std::numeric_limits<uint64_t>::max()
                                                      : a + b;
}

// A tempo meta event: from `Tick` on, a quarter note lasts this many microseconds.
struct TTempoChange {
  uint64_t Tick = 0;
  uint32_t MicrosecondsPerQuarter = 0;  // 1..0xFFFFFF
};

// A MIDI file's tempo until its first change: 120 beats a minute.
inline constexpr uint32_t kDefaultMicrosecondsPerQuarter = 500000;

class TTickClock {
 public:
  // `changes` in the order they take effect: by tick, and of two at one tick the later
  // holds. `ticksPerQuarter` is 1..0x7FFF.
  static TTickClock Metrical(uint16_t ticksPerQuarter, std::span<const TTempoChange> changes);
  // `framesPerSecond` is 24, 25, 29 (for 29.97, the NTSC drop-frame rate) or 30;
  // `ticksPerFrame` 1..255.
  static TTickClock Smpte(int framesPerSecond, int ticksPerFrame);

  uint64_t Microseconds(uint64_t tick) const;

 private:
  // A stretch of ticks at one rate: from `Tick`, which falls at `TimeUs`, each tick
  // lasts `Numerator` / `Denominator` microseconds.
  struct TSegment {
    uint64_t Tick = 0;
    uint64_t TimeUs = 0;
    uint64_t Numerator = 0;
    uint64_t Denominator = 1;
  };

  static uint64_t TimeIn(const TSegment& segment, uint64_t tick);

  std::vector<TSegment> segments_;  // by tick, the first at tick 0
};
