/*
 * Builds a tune as two parallel lists: song_ in ticks, for the sequencer, and notes_ in
 * microseconds, for the lights. Scale and Chord fill both through Add, and SoundingAt and
 * NextChange then answer from notes_ alone.
 */
#include "app/tune.h"

#include <string>

#include "platform/audio/TickClock.h"
#include "platform/classes/Exceptions.h"

TTune::TTune(int beatsPerMinute) {
  if (beatsPerMinute < 1)
    throw Exception("a tune's tempo is at least one beat a minute, not " +
                    std::to_string(beatsPerMinute));
  song_.TicksPerQuarter = kTicksPerBeat;
  // Whole microseconds, rounded down: 120 beats give 500,000 and 208 give 288,461.
  song_.MicrosecondsPerQuarter = static_cast<uint32_t>(60'000'000 / beatsPerMinute);
  song_.Program = kAcousticGrandPiano;
}

void TTune::Add(uint64_t startTick, uint64_t endTick, int key, uint32_t staffNotes) {
  if (key < 0 || key >= kMidiKeys)
    throw Exception("a tune plays MIDI keys 0 to 127, not " + std::to_string(key));
  song_.Notes.push_back({startTick, endTick, static_cast<uint8_t>(key), kNoteVelocity});
  // The clock uses the song's own rounded tempo, so lights and sound agree. At 120 beats, ticks 0
  // to 432 become 0 to 450,000 microseconds.
  const TTempoChange tempo{0, song_.MicrosecondsPerQuarter};
  const TTickClock clock = TTickClock::Metrical(song_.TicksPerQuarter, {&tempo, 1});
  notes_.push_back({key, clock.Microseconds(startTick), clock.Microseconds(endTick), staffNotes});
}

TTune TTune::Scale(const std::vector<int>& keys, int beatsPerMinute) {
  TTune tune(beatsPerMinute);
  for (size_t i = 0; i < keys.size(); ++i) {
    const uint64_t start = i * kTicksPerBeat;
    tune.Add(start, start + (i + 1 == keys.size() ? kHeldTicks : kSoundingTicks), keys[i],
             i < kLightableStaffNotes ? 1u << i : 0);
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
  // The end is exclusive: a note is already dark at its EndUs. Key 67 is bit 3 of the second word.
  for (const TTuneNote& n : notes_)
    if (n.StartUs <= us && us < n.EndUs) {
      sounding.StaffNotes |= n.StaffNotes;
      sounding.Keys[n.Key / 64] |= uint64_t{1} << (n.Key % 64);
    }
  return sounding;
}

bool TTune::NextChange(uint64_t us, uint64_t& next) const {
  bool found = false;
  // Strictly later than `us`, so passing each result back in steps through the tune. `next` is
  // left untouched when nothing is found.
  for (const TTuneNote& n : notes_)
    for (const uint64_t t : {n.StartUs, n.EndUs})
      if (t > us && (!found || t < next)) {
        next = t;
        found = true;
      }
  return found;
}
