// ReadMidiTrack: the events of one track chunk of a MIDI file, timed in ticks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/MidiSong.h"
#include "platform/audio/TickClock.h"

struct TMidiTrack {
  // The channel messages in the track's order; each TimeUs holds the event's tick.
  std::vector<TMidiEvent> Events;
  std::vector<TTempoChange> TempoChanges;  // in the track's order
  uint64_t EndTick = 0;                    // of its end event, or of its last event
};

// Reads the data of the track chunk numbered `number` (from 1) of the file `fileName`;
// throws EMidiFileError naming both. The rules are ReadMidiFile's.
TMidiTrack ReadMidiTrack(std::span<const uint8_t> data, int number, const std::string& fileName);
