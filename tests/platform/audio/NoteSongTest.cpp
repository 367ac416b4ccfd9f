// Songs made in memory from timed notes: the same events as the scale files for the same
// notes, in time order at the song's tempo, and playable on the sequencer.
#include "platform/audio/NoteSong.h"

#include <gtest/gtest.h>

#include "platform/audio/MediaFile.h"
#include "platform/audio/Sequencer.h"
#include "tests/harness/PitchEstimate.h"
#include "tests/platform/audio/AudioTest.h"

namespace {

// A scale as the scale files play it: a quarter note a pitch, each sounding nine tenths
// of its beat, the last held for a half note.
TNoteSong ScaleSong(const std::vector<int>& pitches) {
  TNoteSong song;
  for (size_t i = 0; i < pitches.size(); ++i) {
    const uint64_t start = 480 * i;
    const uint64_t length = i + 1 == pitches.size() ? 960 : 432;
    song.Notes.push_back({start, start + length, static_cast<uint8_t>(pitches[i])});
  }
  return song;
}

struct TScaleFile {
  const char* Name;
  std::vector<int> Pitches;
};

const TScaleFile kScaleFiles[] = {
    {"gmaj.mid", {67, 69, 71, 72, 74, 76, 78, 79}},
    {"bmin.mid", {71, 73, 74, 76, 78, 79, 81, 83}},
    {"cbmaj.mid", {59, 61, 63, 64, 66, 68, 70, 71}},
};

TEST(NoteSongTest, AScaleMadeInMemoryHoldsTheScaleFilesEvents) {
  for (const TScaleFile& file : kScaleFiles) {
    SCOPED_TRACE(file.Name);
    const TMidiSong fromFile = LoadMidiFile(file.Name);
    const TMidiSong made = MakeNoteSong(ScaleSong(file.Pitches));
    EXPECT_EQ(made.Events, fromFile.Events);
    EXPECT_EQ(made.DurationUs, fromFile.DurationUs);
  }
}

TEST(NoteSongTest, EventsComeInTimeOrderAtTheSongsTempoAndHeldToTheirRanges) {
  TNoteSong song;
  song.TicksPerQuarter = 96;
  song.MicrosecondsPerQuarter = 1000000;  // 60 beats a minute
  song.Program = 19;
  // A chord struck after a key that is struck again as it is let go, given out of order;
  // a key, a velocity and a channel out of range; notes that end where they start or
  // before, which would otherwise leave a key held.
  song.Notes = {{96, 192, 64, 90, 1},   {96, 192, 60},         {0, 96, 60},
                {192, 288, 200, 0, 17}, {192, 192, 50, 80, 2}, {192, 100, 51, 80, 3}};
  const std::vector<TMidiEvent> expected = {
      {0, 0xC0, 19, 0},         {0, 0xC1, 19, 0},        {0, 0x90, 60, 80},
      {1000000, 0x80, 60, 64},  {1000000, 0x91, 64, 90}, {1000000, 0x90, 60, 80},
      {2000000, 0x81, 64, 64},  {2000000, 0x80, 60, 64}, {2000000, 0x91, 127, 1},
      {3000000, 0x81, 127, 64},
  };
  const TMidiSong made = MakeNoteSong(song);
  EXPECT_EQ(made.Events, expected);
  EXPECT_EQ(made.DurationUs, 3000000u);
}

class NoteSongPlayTest : public AudioTest {};

TEST_F(NoteSongPlayTest, ASongMadeInMemorySoundsItsNotesOnTheSequencer) {
  const std::vector<int> notes = {64, 67, 72};
  TSequencer sequencer;
  sequencer.Open(MakeNoteSong(ScaleSong(notes)));
  sequencer.Play();
  EXPECT_EQ(EstimateNotes(host().PullAudio(3 * kAudioSampleRate), kAudioSampleRate), notes);
}

}  // namespace
