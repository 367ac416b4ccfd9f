// LoadMidiFile: finds, checks and reads a MIDI file for playing.
//
// A bare name is looked for in the current directory, then in the installed data folder
// (see DataFolders), without regard to letter case (the exact spelling first); a name
// with a folder part is taken as given. A folder, device
// or pipe of that name, or a file larger than kMaxMidiFileSize, is refused before any of
// it is read. Every refusal is an EMidiFileError whose message names the file as given.
#pragma once

#include <cstddef>
#include <string>

#include "platform/audio/MidiFile.h"
#include "platform/audio/MidiSong.h"

// Far beyond any real song (a scale takes about a hundred bytes, a long piece rarely
// a megabyte), and small enough that reading a file this size costs nothing to speak of.
inline constexpr size_t kMaxMidiFileSize = 16 << 20;

TMidiSong LoadMidiFile(const std::string& fileName);
