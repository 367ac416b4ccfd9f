// LoadMidiFile: finds, checks and reads a MIDI file for playing.
//
// The file is found and read as ReadDataFile finds and reads any data file: a bare name
// in the data folders in any letter case, a name with a folder part as given; a folder,
// device or pipe of that name, or a file larger than kMaxMidiFileSize, is refused with
// an EDataFileError before any of it is read. What it holds is read by ReadMidiFile,
// whose EMidiFileError names the file as given.
#pragma once

#include <cstddef>
#include <string>

#include "platform/audio/MidiFile.h"
#include "platform/audio/MidiSong.h"

// Far beyond any real song (a scale takes about a hundred bytes, a long piece rarely
// a megabyte), and small enough that reading a file this size costs nothing to speak of.
inline constexpr size_t kMaxMidiFileSize = 16 << 20;

TMidiSong LoadMidiFile(const std::string& fileName);
