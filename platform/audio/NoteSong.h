// MakeNoteSong: a song made in memory from timed notes, played as the scale files are.
//
//   TNoteSong song;
//   song.Notes = {{0, 432, 67}, {480, 912, 69}};  // G then A, a quarter note each
//   sequencer.Open(MakeNoteSong(song));
//
// Times are in ticks at one tempo; the song holds its program on every channel it uses
// from its start, and ends when its last note ends.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/MidiSong.h"
#include "platform/audio/TickClock.h"

struct TSongNote {
  uint64_t StartTick = 0;
  uint64_t EndTick = 0;  // a note that ends where it starts, or before, is left out
  uint8_t Key = 60;      // MIDI note number, 0..127
  uint8_t Velocity = 80;
  uint8_t Channel = 0;  // 0..15
};

struct TNoteSong {
  uint16_t TicksPerQuarter = 480;
  uint32_t MicrosecondsPerQuarter = kDefaultMicrosecondsPerQuarter;
  uint8_t Program = 0;  // General MIDI, 0 the acoustic grand piano
  std::vector<TSongNote> Notes;
};

// The events in time order; at one time a note's end comes before a note's start, so that
// a key struck again as it is let go sounds again. Keys and velocities are held to their
// ranges, channels taken modulo 16.
TMidiSong MakeNoteSong(const TNoteSong& song);
