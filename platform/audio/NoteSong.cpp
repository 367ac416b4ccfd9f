/*
 * Turns notes given in ticks into a song of channel messages in microseconds. One fixed tempo
 * makes the clock; program changes for the channels in use go first, then each note of positive
 * length gives a note-on and a note-off, which are sorted and appended.
 */
#include "platform/audio/NoteSong.h"

#include <algorithm>
#include <array>

namespace {

constexpr uint8_t kNoteOff = 0x80;
constexpr uint8_t kNoteOn = 0x90;
constexpr uint8_t kProgramChange = 0xC0;

uint8_t DataByte(uint8_t value) {
  return std::min<uint8_t>(value, 127);
}

}  // namespace

TMidiSong MakeNoteSong(const TNoteSong& song) {
  const TTempoChange tempo{0, std::clamp<uint32_t>(song.MicrosecondsPerQuarter, 1, 0xFFFFFF)};
  const TTickClock clock =
      TTickClock::Metrical(std::clamp<uint16_t>(song.TicksPerQuarter, 1, 0x7FFF), {&tempo, 1});
  TMidiSong out;
  std::array<bool, 16> used{};
  for (const TSongNote& note : song.Notes)
    if (note.EndTick > note.StartTick) used[note.Channel & 0x0F] = true;
  // These stand at time 0 and bypass the sort, so each channel has its program before a note that
  // starts at 0.
  for (uint8_t channel = 0; channel < used.size(); ++channel)
    if (used[channel])
      out.Events.push_back(
          {0, static_cast<uint8_t>(kProgramChange | channel), DataByte(song.Program), 0});

  std::vector<TMidiEvent> notes;
  for (const TSongNote& note : song.Notes) {
    const uint8_t channel = note.Channel & 0x0F;
    const uint8_t key = DataByte(note.Key);
    if (note.EndTick <= note.StartTick) continue;
    // Velocity is at least 1, since a note-on with velocity 0 means a note-off.
    notes.push_back({clock.Microseconds(note.StartTick), static_cast<uint8_t>(kNoteOn | channel),
                     key, std::clamp<uint8_t>(note.Velocity, 1, 127)});
    notes.push_back(
        {clock.Microseconds(note.EndTick), static_cast<uint8_t>(kNoteOff | channel), key, 64});
    // A maximum, as the notes may come in any order.
    out.DurationUs = std::max(out.DurationUs, notes.back().TimeUs);
  }
  // By time, ends before starts; otherwise in the order given.
  std::stable_sort(notes.begin(), notes.end(), [](const TMidiEvent& a, const TMidiEvent& b) {
    if (a.TimeUs != b.TimeUs) return a.TimeUs < b.TimeUs;
    return (a.Status & 0xF0) == kNoteOff && (b.Status & 0xF0) == kNoteOn;
  });
  out.Events.insert(out.Events.end(), notes.begin(), notes.end());
  return out;
}
