// Reading MIDI files: one case for each rule the reader keeps, with what it gives or the
// refusal it says.
#include "platform/audio/MidiFile.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/platform/audio/MidiBytes.h"

namespace {

// The tests feed byte strings built in memory to ReadMidiFile and check either the song it returns
// or the exact text of the EMidiFileError it throws. Two tables hold the cases, one of files that
// are read and one of files that are refused; each loop names the row it is on and carries on
// after a mismatch. The builders from MidiBytes.h fill in chunk lengths from the data, so a row
// damages only what it spells out by hand. A last test, kept apart because its file is built in
// loops, checks times that no longer fit in 64 bits.
constexpr const char* kName = "test.mid";
// Below 0x80, so it counts as a data byte wherever it stands, which the running-status rows rely
// on when they leave the status byte out.
constexpr uint8_t kC4 = 60;

// Rows are filled by position, so the order of the fields is part of every row in the table.
struct TReadCase {
  const char* Rule;
  TBytes File;
  // Compared as a whole and in order. Meta and system-exclusive events do not appear here, and a
  // note-on of velocity 0 appears as a note-off.
  std::vector<TMidiEvent> Events;
  // Where the longest track ends, which may be after the last note: with 96 ticks to the note-off
  // and End(48), 144 ticks at the default tempo give 750000.
  uint64_t DurationUs;
};

// A one-track file at 96 ticks a quarter note: 5208 and a third microseconds a tick.
TBytes SingleTrack(const TBytes& events) {
  // The header promises exactly one track. The chunk length is taken from `events`, so events that
  // break off give a whole chunk with an unfinished event in it, not a chunk that is cut short.
  // The caller adds End() itself, or leaves it out to test that.
  return Header(0, 1, 96) + Track(events);
}

// It brings its own end event, so whatever a row adds to the same track has to go in front of it.
// Its bytes are 00 90 3C 64, 60 80 3C 00, 00 FF 2F 00.
const TBytes kNote = Event(0, {0x90, kC4, 100}) + Event(96, {0x80, kC4, 0}) + End();
// Holds only at 96 ticks a quarter note and the default tempo, where the 96 ticks last 500000
// microseconds. Rows about skipped content expect exactly this, which shows that the skipping
// moved no time.
const std::vector<TMidiEvent> kNoteHeard = {{0, 0x90, kC4, 100}, {500000, 0x80, kC4, 0}};

// The high byte of an SMPTE time division: minus the frames a second.
constexpr uint16_t Smpte(int framesPerSecond, int ticksPerFrame) {
  // Subtracting from 256 gives the negative number as one byte and sets the top bit, which marks
  // the division as SMPTE time. Smpte(25, 40) is 231 and 40, or 0xE728: 1000 ticks a second.
  // `ticksPerFrame` must fit in a byte, or it would spill into the frame rate.
  return static_cast<uint16_t>((256 - framesPerSecond) << 8 | ticksPerFrame);
}

TEST(MidiFile, ReadsWhatTheRulesAllow) {
  // Expected times are worked out tempo by tempo. In the row on tempo changes across tracks, the
  // first 96 ticks last 1000000, the next 96 last 250000 and the last 96 last 500000, so the notes
  // fall at 1000000, 1250000 and 1750000. In the format 2 row the second pattern starts at
  // 1000000, where the first ended, and is back at 500000 a quarter note.
  const TReadCase cases[] = {
      {"format 0 at the default 120 beats a minute",
       SingleTrack(Event(0, {0xC0, 0}) + Event(0, {0x90, kC4, 100}) + Event(96, {0x80, kC4, 64}) +
                   End(48)),
       {{0, 0xC0, 0, 0}, {0, 0x90, kC4, 100}, {500000, 0x80, kC4, 64}},
       750000},
      {"format 1 tracks merged by time, the earlier track first at one time",
       Header(1, 2, 96) + Track(kNote) +
           Track(Event(48, {0x91, 64, 90}) + Event(48, {0x81, 64, 0}) + End(96)),
       {{0, 0x90, kC4, 100}, {250000, 0x91, 64, 90}, {500000, 0x80, kC4, 0}, {500000, 0x81, 64, 0}},
       1000000},
      {"a tempo change on one track holds for every track from its tick on",
       Header(1, 2, 96) +
           Track(Event(96, {0x90, kC4, 100}) + Event(96, {0x80, kC4, 0}) +
                 Event(96, {0x90, 62, 1}) + End()) +
           Track(Tempo(0, 1000000) + Tempo(96, 250000) + Tempo(96, 500000) + End()),
       {{1000000, 0x90, kC4, 100}, {1250000, 0x80, kC4, 0}, {1750000, 0x90, 62, 1}},
       1750000},
      {"of two tempo changes at one tick the later holds",
       SingleTrack(Tempo(0, 1000000) + Tempo(0, 250000) + kNote),
       {{0, 0x90, kC4, 100}, {250000, 0x80, kC4, 0}},
       250000},
      {"format 2 patterns one after another, each from the default tempo",
       Header(2, 2, 96) + Track(Tempo(0, 1000000) + kNote) + Track(kNote),
       {{0, 0x90, kC4, 100},
        {1000000, 0x80, kC4, 0},
        {1000000, 0x90, kC4, 100},
        {1500000, 0x80, kC4, 0}},
       1500000},
      {"SMPTE time at 25 frames of 40 ticks, tempo changes ignored",
       Header(0, 1, Smpte(25, 40)) + Track(Tempo(0, 1000000) + Event(0, {0x90, kC4, 100}) +
                                           Event(1000, {0x80, kC4, 0}) + End(500)),
       {{0, 0x90, kC4, 100}, {1000000, 0x80, kC4, 0}},
       1500000},
      {"SMPTE time at 29.97 frames of 10 ticks: 30 frames last 1.001 s",
       Header(0, 1, Smpte(29, 10)) +
           Track(Event(0, {0x90, kC4, 100}) + Event(300, {0x80, kC4, 0}) + End()),
       {{0, 0x90, kC4, 100}, {1001000, 0x80, kC4, 0}},
       1001000},
      {"the RIFF MIDI wrapper, its data chunk after another of odd size",
       RiffChunk("RIFF", Text("RMID") + RiffChunk("LIST", Text("INFOx")) +
                             RiffChunk("data", SingleTrack(kNote))),
       kNoteHeard, 500000},
      {"a header longer than six bytes",
       Chunk("MThd", BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(96, 2) + TBytes{0xAB, 0xCD}) +
           Track(kNote),
       kNoteHeard, 500000},
      {"unknown chunks between tracks, and bytes after the last, skipped",
       Header(1, 2, 96) + Chunk("XFIH", {1, 2, 3}) + Track(kNote) + Chunk("junk", {}) +
           Track(End()) + Text("tail"),
       kNoteHeard, 500000},
      {"running status: later events of one kind leave out the status byte",
       SingleTrack(Event(0, {0x90, kC4, 100}) + Event(48, {62, 100}) + Event(48, {kC4, 0}) +
                   Event(0, {62, 0}) + End()),
       {{0, 0x90, kC4, 100},
        {250000, 0x90, 62, 100},
        {500000, 0x80, kC4, 0},
        {500000, 0x80, 62, 0}},
       500000},
      {"running status carried on past a meta and a system-exclusive event, as players take it",
       SingleTrack(Event(0, {0x91, kC4, 100}) + Meta(0, 0x01, {}) + Event(48, {62, 100}) +
                   Event(0, {0xF0, 1, 0xF7}) + Event(48, {kC4, 0}) + End()),
       {{0, 0x91, kC4, 100}, {250000, 0x91, 62, 100}, {500000, 0x81, kC4, 0}},
       500000},
      {"a note-on of velocity 0 is a note-off on its channel",
       SingleTrack(Event(0, {0x9F, kC4, 0}) + End()),
       {{0, 0x8F, kC4, 0}},
       0},
      {"messages of one data byte and of two",
       SingleTrack(Event(0, {0xC5, 0}) + Event(0, {0xD5, 90}) + Event(0, {0xE5, 0, 64}) +
                   Event(0, {0xB5, 7, 127}) + Event(0, {0xA5, kC4, 30}) + End()),
       {{0, 0xC5, 0, 0}, {0, 0xD5, 90, 0}, {0, 0xE5, 0, 64}, {0, 0xB5, 7, 127}, {0, 0xA5, kC4, 30}},
       0},
      {"system-exclusive and meta events skipped",
       SingleTrack(Event(0, {0xF0, 3, 0x43, 0x12, 0xF7}) + Event(0, {0xF7, 1, 0xF7}) +
                   Meta(0, 0x03, Text("Piano")) + Meta(0, 0x7F, TBytes(200, 0x80)) + kNote),
       kNoteHeard, 500000},
      {"nothing after the end of a track plays",
       SingleTrack(Event(0, {0x90, kC4, 100}) + End(96) + Event(0, {0x80, kC4, 0}) + TBytes{0xF4}),
       {{0, 0x90, kC4, 100}},
       500000},
      {"a track without its end event ends at its last event",
       SingleTrack(Event(0, {0x90, kC4, 100}) + Event(96, {0x80, kC4, 0})), kNoteHeard, 500000},
      {"a file of no notes", SingleTrack(End()), {}, 0},
      {"ticks past 32 bits in order",
       SingleTrack(Event(0, {0x90, kC4, 100}) + Meta(0x0FFFFFFF, 0x01, {}) +
                   Meta(0x0FFFFFFF, 0x01, {}) + Event(0x0FFFFFFF, {0x80, kC4, 0}) + End()),
       {{0, 0x90, kC4, 100}, {3ull * 0x0FFFFFFF * 500000 / 96, 0x80, kC4, 0}},
       3ull * 0x0FFFFFFF * 500000 / 96},
  };
  for (const TReadCase& c : cases) {
    SCOPED_TRACE(c.Rule);
    // A refusal is caught inside the loop, so it is reported against its own row and the rows
    // after it still run.
    try {
      const TMidiSong song = ReadMidiFile(c.File, kName);
      // When this fails, PrintTo in MidiBytes.h shows the events with their bytes in hexadecimal.
      EXPECT_EQ(song.Events, c.Events);
      EXPECT_EQ(song.DurationUs, c.DurationUs);
    } catch (const EMidiFileError& e) {
      ADD_FAILURE() << "refused: " << e.what();
    }
  }
}

// There is no separate name for the rule: the message also serves as the trace of the row.
struct TRefusalCase {
  TBytes File;
  // The full text, file name included, so any change to the reader's wording has to be made here
  // too.
  std::string Message;
};

TEST(MidiFile, RefusesWhatTheRulesDoNotAllowAndSaysWhy) {
  const std::string damaged = std::string(kName) + " is damaged: ";
  const std::string notMidi = std::string(kName) + " is not a MIDI file: ";
  // Has no end event, so a row can put a broken tail after a sound event: `note + TBytes{0x00}`
  // ends with a delta time that no event follows.
  const TBytes note = Event(0, {0x90, kC4, 100});
  // Near neighbours differ in one detail that selects the message. The length 8F FF FF 7F is a
  // valid four-byte number, far more than the one byte left, so the event is unfinished; FF FF FF
  // FF 00 runs to a fifth byte and is refused as a number.
  const TRefusalCase cases[] = {
      {{}, notMidi + "it is empty"},
      {Text("Hello, this is text."), notMidi + "it does not start with a MIDI header"},
      {Text("MThd") + BigEndian(6, 4) + BigEndian(0, 2), damaged + "it ends inside its header"},
      {Text("MThd") + BigEndian(0xFFFFFFFF, 4) + BigEndian(0, 6),
       damaged + "it ends inside its header"},
      {Chunk("MThd", BigEndian(0, 2) + BigEndian(1, 2)) + Track(End()),
       damaged + "its header is too short"},
      {Header(3, 1, 96) + Track(End()),
       std::string(kName) + " cannot be played: it is of format 3; only 0, 1 and 2 exist"},
      {Header(1, 0, 96), damaged + "it holds no tracks"},
      {Header(0, 2, 96) + Track(End()) + Track(End()),
       damaged + "its header says format 0, which has one track, and 2 tracks"},
      {Header(0, 1, 0) + Track(End()),
       damaged + "its time division gives zero ticks a quarter note"},
      {Header(0, 1, Smpte(23, 40)) + Track(End()),
       damaged + "its time division names an unknown frame rate"},
      {Header(0, 1, Smpte(25, 0)) + Track(End()),
       damaged + "its time division gives zero ticks a frame"},
      {Header(1, 2, 96) + Track(End()),
       damaged + "it ends after 1 of the 2 tracks its header promises"},
      {Header(1, 0xFFFF, 96) + Track(End()) + Text("MTr"),
       damaged + "it ends after 1 of the 65535 tracks its header promises"},
      {Header(0, 1, 96) + Chunk("MTrk", End(), 0x7FFFFFFF), damaged + "track 1 is cut short"},
      {Header(1, 2, 96) + Track(End()) + Chunk("XFIH", {1}, 2),
       damaged + "a chunk before track 2 is cut short"},
      {SingleTrack(Event(0, {0x90, kC4})), damaged + "track 1 ends in the middle of an event"},
      {SingleTrack(TBytes{0x81}), damaged + "track 1 ends in the middle of an event"},
      {SingleTrack(note + TBytes{0x00}), damaged + "track 1 ends in the middle of an event"},
      {SingleTrack(TBytes{0x00, 0xFF}), damaged + "track 1 ends in the middle of an event"},
      {SingleTrack(TBytes{0x00, 0xFF, 0x01, 0x8F, 0xFF, 0xFF, 0x7F, 'a'}),
       damaged + "track 1 ends in the middle of an event"},
      {SingleTrack(TBytes{0x00, 0xF0, 0x05, 0x43, 0xF7}),
       damaged + "track 1 ends in the middle of an event"},
      {SingleTrack(TBytes{0x80, 0x80, 0x80, 0x80, 0x00} + note + End()),
       damaged + "track 1 has a time or length of more than four bytes"},
      {SingleTrack(TBytes{0x00, 0xFF, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}),
       damaged + "track 1 has a time or length of more than four bytes"},
      {SingleTrack(Tempo(0, 0) + kNote), damaged + "track 1 sets a tempo of zero"},
      {Header(1, 2, 96) + Track(kNote) + Track(Meta(0, 0x51, {0x07, 0xA1}) + End()),
       damaged + "track 2 has a tempo change that is not three bytes long"},
      {SingleTrack(Event(0, {0x90, kC4, 0x90, kC4, 100}) + End()),
       damaged + "track 1 has a note, velocity or other value out of range"},
      {SingleTrack(Event(0, {0xC0, 0x80}) + End()),
       damaged + "track 1 has a note, velocity or other value out of range"},
      {SingleTrack(Event(0, {kC4, 100}) + End()),
       damaged + "track 1 has a value that belongs to no event"},
      {SingleTrack(Meta(0, 0x01, {}) + Event(0, {0xF0, 1, 0xF7}) + Event(0, {kC4, 100}) + End()),
       damaged + "track 1 has a value that belongs to no event"},
      {SingleTrack(Event(0, {0xF8}) + End()),
       damaged + "track 1 has an event of a kind that a MIDI file cannot hold"},
      {SingleTrack(Event(0, {0xF2, 0, 0}) + End()),
       damaged + "track 1 has an event of a kind that a MIDI file cannot hold"},
      {RiffChunk("RIFF", Text("WAVE") + RiffChunk("data", SingleTrack(kNote))),
       notMidi + "it is a RIFF file of another kind"},
      {RiffChunk("RIFF", Text("RMID") + RiffChunk("LIST", Text("INFO"))),
       damaged + "its RIFF wrapper holds no MIDI data"},
      {Text("RIFF") + LittleEndian32(100) + Text("RMID"),
       damaged + "its RIFF wrapper is cut short"},
      {Text("RIFF") + LittleEndian32(2) + Text("RM"), damaged + "its RIFF wrapper is cut short"},
      {RiffChunk("RIFF", Text("RMID") + Text("data") + LittleEndian32(50) + SingleTrack(kNote)),
       damaged + "a chunk of its RIFF wrapper is cut short"},
      {RiffChunk("RIFF", Text("RMID") + RiffChunk("data", Text("MThd"))),
       damaged + "it ends inside its header"},
  };
  for (const TRefusalCase& c : cases) {
    SCOPED_TRACE(c.Message);
    try {
      ReadMidiFile(c.File, kName);
      // Reached only when nothing was thrown. It records the failure without leaving the loop.
      ADD_FAILURE() << "read without a refusal";
    } catch (const EMidiFileError& e) {
      // Message is a std::string, so the characters are compared, not pointers.
      EXPECT_EQ(e.what(), c.Message);
    }
  }
}

// Microseconds past 64 bits stop at the largest value: 4200 of the longest delta times at
// the slowest tempo and one tick a quarter note come to about 1.0002 times 2^64.
TEST(MidiFile, TimesBeyondSixtyFourBitsStopAtTheLargest) {
  // The largest tempo that three bytes can hold: 16777215 microseconds a quarter note.
  TBytes events = Tempo(0, 0xFFFFFF);
  // A delta time holds at most 0x0FFFFFFF, so the distance is built from many empty text events.
  // Each lasts just under 2^52 microseconds here, and it takes a little over 4096 of them to pass
  // 2^64. These 2000 stay below it, so the note-on still has an exact time.
  for (int i = 0; i < 2000; ++i) events = events + Meta(0x0FFFFFFF, 0x01, {});
  events = events + Event(0, {0x90, kC4, 100});
  // Brings the total to 4200 steps, past the limit before the note-off.
  for (int i = 0; i < 2200; ++i) events = events + Meta(0x0FFFFFFF, 0x01, {});
  // The one tick before the end asks for time to be added to a value already at the largest, which
  // must not wrap round to a small duration.
  events = events + Event(0, {0x80, kC4, 0}) + End(1);
  const TMidiSong song = ReadMidiFile(Header(0, 1, 1) + Track(events), kName);
  const uint64_t max = std::numeric_limits<uint64_t>::max();
  // Stops the test here if the count is wrong, since the lines below index both events.
  ASSERT_EQ(song.Events.size(), 2u);
  EXPECT_EQ(song.Events[0].TimeUs, 2000ull * 0x0FFFFFFF * 0xFFFFFF);
  // A sum that wrapped would come out below the note-on's time, putting the note-off before the
  // note it ends.
  EXPECT_EQ(song.Events[1].TimeUs, max);
  EXPECT_EQ(song.DurationUs, max);
}

}  // namespace
