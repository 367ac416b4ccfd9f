#include "app/tune.h"

#include <algorithm>

namespace {
constexpr uint8_t kNoteOn = 0x90, kNoteOff = 0x80, kProgramChange = 0xC0;
}  // namespace

uint64_t TicksToUs(uint64_t ticks, int beatsPerMinute) {
  return ticks * 60'000'000 / (static_cast<uint64_t>(beatsPerMinute) * kTicksPerBeat);
}

TTune TTune::Scale(const std::vector<int>& keys, int beatsPerMinute) {
  TTune tune;
  for (size_t i = 0; i < keys.size(); ++i) {
    const uint64_t start = i * kTicksPerBeat;
    const uint64_t length = i + 1 == keys.size() ? kHeldTicks : kSoundingTicks;
    tune.notes_.push_back({keys[i], TicksToUs(start, beatsPerMinute),
                           TicksToUs(start + length, beatsPerMinute), 1u << i});
  }
  return tune;
}

TTune TTune::Chord(const std::vector<int>& keys, const std::vector<uint32_t>& staffNotes,
                   int beatsPerMinute) {
  TTune tune;
  for (size_t i = 0; i < keys.size(); ++i)
    tune.notes_.push_back({keys[i], 0, TicksToUs(kHeldTicks, beatsPerMinute),
                           i < staffNotes.size() ? staffNotes[i] : 0});
  return tune;
}

TMidiSong TTune::Song() const {
  TMidiSong song;
  song.Events.push_back({0, kProgramChange, kAcousticGrandPiano, 0});
  for (const TTuneNote& n : notes_) {
    const auto key = static_cast<uint8_t>(n.Key);
    song.Events.push_back({n.StartUs, kNoteOn, key, kNoteVelocity});
    song.Events.push_back({n.EndUs, kNoteOff, key, kReleaseVelocity});
    song.DurationUs = std::max(song.DurationUs, n.EndUs);
  }
  // In time order; at one time in the order made, as a track lists them.
  std::stable_sort(song.Events.begin(), song.Events.end(),
                   [](const TMidiEvent& a, const TMidiEvent& b) { return a.TimeUs < b.TimeUs; });
  return song;
}

TTune::TSounding TTune::SoundingAt(uint64_t us) const {
  TSounding sounding;
  for (const TTuneNote& n : notes_)
    if (n.StartUs <= us && us < n.EndUs) {
      sounding.StaffNotes |= n.StaffNotes;
      if (n.Key >= 0 && n.Key < 128) sounding.Keys[n.Key / 64] |= uint64_t{1} << (n.Key % 64);
    }
  return sounding;
}

bool TTune::NextChange(uint64_t us, uint64_t& next) const {
  bool found = false;
  for (const TTuneNote& n : notes_)
    for (const uint64_t t : {n.StartUs, n.EndUs})
      if (t > us && (!found || t < next)) {
        next = t;
        found = true;
      }
  return found;
}
