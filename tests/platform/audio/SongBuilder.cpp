/*
 * Lays keys end to end as note-on and note-off pairs.
 */
#include "tests/platform/audio/SongBuilder.h"

#include <cstddef>

TMidiSong PianoNotes(const std::vector<int>& notes, uint64_t noteUs, uint8_t velocity,
                     uint64_t leadUs) {
  TMidiSong song;
  song.Events.push_back({0, 0xC0, 0, 0});
  uint64_t at = leadUs;
  for (size_t i = 0; i < notes.size(); ++i) {
    const auto key = static_cast<uint8_t>(notes[i]);
    const uint64_t length = i + 1 == notes.size() ? 2 * noteUs : noteUs;
    song.Events.push_back({at, 0x90, key, velocity});
    // Letting go at nine tenths, 450000 of 500000, ends a key before a repeat strikes it again.
    song.Events.push_back({at + length * 9 / 10, 0x80, key, 64});
    at += length;
  }
  song.DurationUs = at;
  return song;
}
