#include "app/tune.h"

#include "platform/audio/TickClock.h"

TTune::TTune(int beatsPerMinute) {
  song_.TicksPerQuarter = kTicksPerBeat;
  song_.MicrosecondsPerQuarter = static_cast<uint32_t>(60'000'000 / beatsPerMinute);
  song_.Program = kAcousticGrandPiano;
}

void TTune::Add(uint64_t startTick, uint64_t endTick, int key, uint32_t staffNotes) {
  song_.Notes.push_back({startTick, endTick, static_cast<uint8_t>(key), kNoteVelocity});
  const TTempoChange tempo{0, song_.MicrosecondsPerQuarter};
  const TTickClock clock = TTickClock::Metrical(song_.TicksPerQuarter, {&tempo, 1});
  notes_.push_back({key, clock.Microseconds(startTick), clock.Microseconds(endTick), staffNotes});
}

TTune TTune::Scale(const std::vector<int>& keys, int beatsPerMinute) {
  TTune tune(beatsPerMinute);
  for (size_t i = 0; i < keys.size(); ++i) {
    const uint64_t start = i * kTicksPerBeat;
    tune.Add(start, start + (i + 1 == keys.size() ? kHeldTicks : kSoundingTicks), keys[i], 1u << i);
  }
  return tune;
}

TTune TTune::Chord(const std::vector<int>& keys, const std::vector<uint32_t>& staffNotes,
                   int beatsPerMinute) {
  TTune tune(beatsPerMinute);
  for (size_t i = 0; i < keys.size(); ++i)
    tune.Add(0, kHeldTicks, keys[i], i < staffNotes.size() ? staffNotes[i] : 0);
  return tune;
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
