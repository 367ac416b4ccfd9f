// ReadMidiFile: a Standard MIDI File, read strictly into the song the sequencer plays.
//
// What it takes:
// - Formats 0 and 1, whose tracks sound together (merged by time; at equal times the
//   earlier track first, and each track's own order kept), and format 2, whose tracks
//   are independent patterns played one after another. A format 0 file has one track.
// - A metrical time division (ticks per quarter note, at the tempo in force: 120 beats a
//   minute until a tempo change; in formats 0 and 1 a change on any track holds for all
//   tracks from its tick on, in format 2 for the rest of its own pattern), or an SMPTE
//   one (24, 25, 29.97 or 30 frames a second times ticks per frame), where tempo changes
//   do not count.
// - The RIFF "RMID" wrapper, whose "data" chunk holds the file; a header longer than six
//   bytes; chunks other than tracks, which are skipped, as is anything after the last
//   track the header promises.
// - Running status; system-exclusive events (F0 and F7), which are skipped; meta events,
//   of which only the tempo and the end of a track count: nothing after a track's end
//   plays. A track that stops at an event boundary without its end event ends there.
//
// What it refuses, each with a message that names the file and says what is wrong:
// anything that is not a MIDI file; every length or number that runs past the bytes
// actually there, including a variable-length number of more than four bytes; a time
// division of zero; a tempo of zero, which would make every later event sound at once;
// a data byte of 128 or more where an event needs its note, velocity or value, and data
// with no event kind before it; an event kind a file may not hold (F1 to FE but F7).
//
// It never reads past the buffer, uses time and memory linear in its size, and counts
// ticks in 64 bits that stop at their largest value rather than wrap, so that times far
// beyond any song stay in order.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/audio/MidiSong.h"
#include "platform/classes/Exceptions.h"

// A MIDI file that cannot be found, read or played; the message names the file.
class EMidiFileError : public Exception {
 public:
  using Exception::Exception;
  // "<file> is damaged: <reason>".
  static EMidiFileError Damaged(const std::string& fileName, const std::string& reason);
  // "<file> is not a MIDI file: <reason>".
  static EMidiFileError NotMidi(const std::string& fileName, const std::string& reason);
  // "<file> cannot be played: <reason>".
  static EMidiFileError Unplayable(const std::string& fileName, const std::string& reason);
};

// Parses `bytes`; `fileName` names the file in error messages. Throws EMidiFileError.
TMidiSong ReadMidiFile(std::span<const uint8_t> bytes, const std::string& fileName);
