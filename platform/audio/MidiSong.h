// A song as the sequencer plays it: channel messages at their times, nothing else. The
// MIDI file reader makes one; everything about the file's layout (tracks, ticks, tempo,
// running status) is gone by then.
#pragma once

#include <cstdint>
#include <vector>

// One channel message at its time from the start of the song.
struct TMidiEvent {
  uint64_t TimeUs = 0;  // microseconds from the start; events are sorted by time
  uint8_t Status = 0;   // 0x80..0xEF, the channel in the low nibble; a note-on with
                        // velocity 0 is given as a note-off
  uint8_t Data1 = 0;    // 0..127
  uint8_t Data2 = 0;    // 0..127; 0 for messages with one data byte
  friend bool operator==(const TMidiEvent&, const TMidiEvent&) = default;
};

struct TMidiSong {
  std::vector<TMidiEvent> Events;
  uint64_t DurationUs = 0;  // the end of the last track, at least the last event's time
};
