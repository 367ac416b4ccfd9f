/*
 * Builds a one-track MIDI file in memory. The track's events are gathered first, because its chunk
 * header states their length, and the two headers are then put before them. The track writer
 * remembers the last event's tick and turns absolute ticks into the distances the format stores,
 * so events must be added in order of time.
 */
#include "tools/ScaleMidiFile.h"

#include <string>

#include "app/tune.h"

namespace {

// The timing and the piano of app/tune.h, which the staff window plays its scales with.
constexpr uint32_t kMicrosecondsPerQuarter = 60'000'000 / kScaleTempo;

using TBytes = std::vector<uint8_t>;

// The highest byte goes first, as MIDI files want it: 500000 in three bytes is 07 A1 20.
void Append(TBytes& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A variable-length number: seven bits a byte, the high bit on all but the last.
void AppendQuantity(TBytes& out, uint32_t value) {
  // Built from the last byte forwards: 200 gives 0x48, then 0x81 in front of it; 0 gives a single
  // zero byte.
  TBytes bytes{static_cast<uint8_t>(value & 0x7F)};
  while (value >>= 7) bytes.insert(bytes.begin(), static_cast<uint8_t>(0x80 | (value & 0x7F)));
  out.insert(out.end(), bytes.begin(), bytes.end());
}

class TTrackWriter {
 public:
  void Event(int tick, std::initializer_list<uint8_t> bytes) {
    // A tick before the last one would wrap round to a huge distance.
    AppendQuantity(data_, static_cast<uint32_t>(tick - tick_));
    tick_ = tick;
    data_.insert(data_.end(), bytes);
  }
  void Meta(int tick, uint8_t type, const TBytes& payload) {
    Event(tick, {0xFF, type});
    AppendQuantity(data_, static_cast<uint32_t>(payload.size()));
    data_.insert(data_.end(), payload.begin(), payload.end());
  }
  const TBytes& Data() const { return data_; }

 private:
  TBytes data_;
  int tick_ = 0;
};

}  // namespace

std::vector<uint8_t> ScaleMidiFile(const std::vector<int>& pitches, std::string_view title) {
  TTrackWriter track;
  track.Meta(0, 0x03, TBytes(title.begin(), title.end()));
  TBytes tempo;
  Append(tempo, kMicrosecondsPerQuarter, 3);
  track.Meta(0, 0x51, tempo);
  track.Event(0, {0xC0, kAcousticGrandPiano});
  int end = 0;
  for (size_t i = 0; i < pitches.size(); ++i) {
    const int start = static_cast<int>(i) * kTicksPerBeat;
    const auto key = static_cast<uint8_t>(pitches[i]);
    // kSoundingTicks must not exceed kTicksPerBeat, or the next note would start before this one's
    // end is written.
    end = start + (i + 1 == pitches.size() ? kHeldTicks : kSoundingTicks);
    track.Event(start, {0x90, key, kNoteVelocity});
    track.Event(end, {0x80, key, kReleaseVelocity});
  }
  // Without pitches `end` is still 0, and the track closes at once.
  track.Meta(end, 0x2F, {});

  TBytes file{'M', 'T', 'h', 'd'};
  Append(file, 6, 4);
  Append(file, 0, 2);  // format 0: one track
  Append(file, 1, 2);
  Append(file, kTicksPerBeat, 2);
  file.insert(file.end(), {'M', 'T', 'r', 'k'});
  Append(file, static_cast<uint32_t>(track.Data().size()), 4);
  file.insert(file.end(), track.Data().begin(), track.Data().end());
  return file;
}
