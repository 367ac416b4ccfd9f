// Songs made by hand for the sound tests, from the notes they hold.
#pragma once

#include <vector>

#include "platform/audio/MidiSong.h"

// A piano playing `notes` one after another, each `noteUs` long (the last one twice
// that), at `velocity`, starting after `leadUs`.
TMidiSong PianoNotes(const std::vector<int>& notes, uint64_t noteUs = 500000, uint8_t velocity = 80,
                     uint64_t leadUs = 0);
