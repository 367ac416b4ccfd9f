// Tunes as the staff window plays them: a scale a beat a note at any tempo, a chord's
// notes together, the song the sequencer gets, which notes sound when; and the major and
// natural minor scales the music core makes, at the files' tempo, hold the very events
// of the thirty scale files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/key_table.h"
#include "app/tune.h"
#include "music/Key.h"
#include "music/Scale.h"
#include "platform/audio/MediaFile.h"
#include "platform/classes/Exceptions.h"

namespace {

const std::vector<int> kGMajor = {67, 69, 71, 72, 74, 76, 78, 79};

TEST(TuneTest, AScaleTakesABeatANoteAtItsTempoTheLastHeldForTwo) {
  for (const int bpm : {40, 60, 120, 208}) {
    SCOPED_TRACE(bpm);
    const TTune tune = TTune::Scale(kGMajor, bpm);
    ASSERT_EQ(tune.Notes().size(), kGMajor.size());
    // A beat is a whole number of microseconds, as a MIDI tempo is.
    const double beat = 60'000'000 / bpm;
    for (size_t i = 0; i < kGMajor.size(); ++i) {
      const TTuneNote& n = tune.Notes()[i];
      EXPECT_EQ(n.Key, kGMajor[i]);
      // Whole microseconds, so within one of the beat's exact times.
      const double held = i + 1 == kGMajor.size() ? 2.0 : 0.9;
      EXPECT_NEAR(static_cast<double>(n.StartUs), static_cast<double>(i) * beat, 1.0);
      EXPECT_NEAR(static_cast<double>(n.EndUs), (static_cast<double>(i) + held) * beat, 1.0);
      EXPECT_EQ(n.StaffNotes, 1u << i) << "note " << i << " lights the staff's note " << i;
    }
  }
  const TTune slow = TTune::Scale(kGMajor, 60), fast = TTune::Scale(kGMajor, 120);
  for (size_t i = 0; i < kGMajor.size(); ++i)
    EXPECT_EQ(slow.Notes()[i].StartUs, 2 * fast.Notes()[i].StartUs) << "60 is half of 120";
}

TEST(TuneTest, TheSongChoosesThePianoThenStartsAndReleasesEachNoteInTimeOrder) {
  const TMidiSong song = TTune::Scale({60, 62}, 120).Song();
  const std::vector<TMidiEvent> expected = {
      {0, 0xC0, 0, 0},         {0, 0x90, 60, 80},         {450'000, 0x80, 60, 64},
      {500'000, 0x90, 62, 80}, {1'500'000, 0x80, 62, 64},
  };
  EXPECT_EQ(song.Events, expected);
  EXPECT_EQ(song.DurationUs, 1'500'000u);

  const TMidiSong chord = TTune::Chord({67, 71, 74}, {1, 4, 16}, 60).Song();
  const std::vector<TMidiEvent> together = {
      {0, 0xC0, 0, 0},           {0, 0x90, 67, 80},         {0, 0x90, 71, 80},
      {0, 0x90, 74, 80},         {2'000'000, 0x80, 67, 64}, {2'000'000, 0x80, 71, 64},
      {2'000'000, 0x80, 74, 64},
  };
  EXPECT_EQ(chord.Events, together) << "struck together, held two beats";
}

TEST(TuneTest, WhatSoundsFollowsEachNoteFromItsStartToItsRelease) {
  const TTune tune = TTune::Scale(kGMajor, 120);
  // Walk the tune from change to change: just after each, exactly the notes whose time
  // holds it sound, and nothing between two notes or after the last.
  uint64_t t = 0, next = 0;
  int changes = 0;
  TTune::TSounding atStart = tune.SoundingAt(0);
  EXPECT_EQ(atStart.StaffNotes, 1u);
  EXPECT_TRUE(atStart.HasKey(67));
  while (tune.NextChange(t, next)) {
    ASSERT_GT(next, t);
    t = next;
    ++changes;
    const TTune::TSounding sounding = tune.SoundingAt(t);
    uint32_t expected = 0;
    for (size_t i = 0; i < tune.Notes().size(); ++i) {
      const TTuneNote& n = tune.Notes()[i];
      const bool on = n.StartUs <= t && t < n.EndUs;
      if (on) expected |= 1u << i;
      EXPECT_EQ(sounding.HasKey(n.Key), on) << "key " << n.Key << " at " << t;
    }
    EXPECT_EQ(sounding.StaffNotes, expected) << "at " << t;
    EXPECT_FALSE(tune.SoundingAt(t - 1) == sounding) << "something changed at " << t;
  }
  EXPECT_EQ(changes, 15) << "seven releases, each followed by the next start, and the last";
  EXPECT_EQ(t, tune.Notes().back().EndUs);
  EXPECT_TRUE(tune.SoundingAt(t) == TTune::TSounding{}) << "silence after the last";

  const TTune chord = TTune::Chord({67, 71, 74}, {1 | 128, 4, 16}, 120);
  const TTune::TSounding all = chord.SoundingAt(10);
  EXPECT_EQ(all.StaffNotes, 1u | 128 | 4 | 16);
  for (const int key : {67, 71, 74}) EXPECT_TRUE(all.HasKey(key));
  EXPECT_FALSE(all.HasKey(69));
}

TEST(TuneTest, ATuneRefusesWhatMidiCannotCarryAndAsksOfNoKeyOutsideIt) {
  // A key beyond MIDI's would have sounded as another note (200 as 72); a tempo of none
  // divided by zero.
  const struct {
    const char* what;
    std::vector<int> keys;
    int bpm;
  } refused[] = {
      {"a key above 127", {60, 200}, 120},
      {"a key below 0", {-1}, 120},
      {"no tempo", {60}, 0},
      {"a tempo below none", {60}, -60},
  };
  for (const auto& c : refused) {
    EXPECT_THROW(TTune::Scale(c.keys, c.bpm), Exception) << c.what;
    EXPECT_THROW(TTune::Chord(c.keys, {}, c.bpm), Exception) << c.what;
  }
  EXPECT_NO_THROW(TTune::Scale({0, 127}, 1)) << "the ends of the ranges";

  const TTune::TSounding all = TTune::Chord({0, 63, 64, 127}, {}, 120).SoundingAt(0);
  for (const int key : {0, 63, 64, 127}) EXPECT_TRUE(all.HasKey(key)) << key;
  for (const int key : {-1, -64, 128, 191, 1000}) EXPECT_FALSE(all.HasKey(key)) << key;

  // The staff's notes are lit by bits of a 32-bit mask: a longer tune lights its first 32.
  const TTune longTune = TTune::Scale(std::vector<int>(40, 60), 120);
  for (size_t i = 0; i < longTune.Notes().size(); ++i)
    EXPECT_EQ(longTune.Notes()[i].StaffNotes, i < 32 ? 1u << i : 0u) << "note " << i;
}

TEST(TuneTest, TheCoresMajorAndNaturalMinorScalesHoldTheScaleFilesEvents) {
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path();
  for (size_t i = 0; i < kKeyTable.size(); ++i) {
    const TKeyRow& row = kKeyTable[i];
    const TKey key = CircleOfFifths()[i];
    for (const auto& [kind, file] : {std::pair{TScaleKind::Major, row.MajorFile},
                                     std::pair{TScaleKind::NaturalMinor, row.MinorFile}}) {
      SCOPED_TRACE(std::string(file));
      std::vector<int> keys;
      for (const TPitch& p : ScaleOverOctave(ScaleTonic(key, kind), kind)) keys.push_back(p.Midi());
      const TMidiSong made = TTune::Scale(keys, kScaleTempo).Song();
      const TMidiSong read = LoadMidiFile((folder / file).string());
      EXPECT_EQ(made.Events, read.Events);
      EXPECT_EQ(made.DurationUs, read.DurationUs);
    }
  }
}

}  // namespace
