// The thirty scale files written beside the program at build time: each, read back with
// the program's own reader, is an ascending scale of its name on a piano, at a steady
// pace with its last note held longer.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/key_table.h"
#include "platform/audio/MediaFile.h"

namespace {

// The MIDI note numbers each file must play, worked out by hand from its scale text: the
// tonic's letter in the octave from middle C (60) to B (71), so "Cb" is B below middle C,
// and every further note the next pitch up of its letter and accidental.
const std::map<std::string, std::vector<int>> kExpected = {
    {"cmaj.mid", {60, 62, 64, 65, 67, 69, 71, 72}},
    {"amin.mid", {69, 71, 72, 74, 76, 77, 79, 81}},
    {"gmaj.mid", {67, 69, 71, 72, 74, 76, 78, 79}},
    {"emin.mid", {64, 66, 67, 69, 71, 72, 74, 76}},
    {"dmaj.mid", {62, 64, 66, 67, 69, 71, 73, 74}},
    {"bmin.mid", {71, 73, 74, 76, 78, 79, 81, 83}},
    {"amaj.mid", {69, 71, 73, 74, 76, 78, 80, 81}},
    {"f#min.mid", {66, 68, 69, 71, 73, 74, 76, 78}},
    {"emaj.mid", {64, 66, 68, 69, 71, 73, 75, 76}},
    {"c#min.mid", {61, 63, 64, 66, 68, 69, 71, 73}},
    {"bmaj.mid", {71, 73, 75, 76, 78, 80, 82, 83}},
    {"g#min.mid", {68, 70, 71, 73, 75, 76, 78, 80}},
    {"f#maj.mid", {66, 68, 70, 71, 73, 75, 77, 78}},
    {"d#min.mid", {63, 65, 66, 68, 70, 71, 73, 75}},
    {"c#maj.mid", {61, 63, 65, 66, 68, 70, 72, 73}},
    {"a#min.mid", {70, 72, 73, 75, 77, 78, 80, 82}},
    {"fmaj.mid", {65, 67, 69, 70, 72, 74, 76, 77}},
    {"dmin.mid", {62, 64, 65, 67, 69, 70, 72, 74}},
    {"Bbmaj.mid", {70, 72, 74, 75, 77, 79, 81, 82}},
    {"gmin.mid", {67, 69, 70, 72, 74, 75, 77, 79}},
    {"ebmaj.mid", {63, 65, 67, 68, 70, 72, 74, 75}},
    {"cmin.mid", {60, 62, 63, 65, 67, 68, 70, 72}},
    {"abmaj.mid", {68, 70, 72, 73, 75, 77, 79, 80}},
    {"fmin.mid", {65, 67, 68, 70, 72, 73, 75, 77}},
    {"dbmaj.mid", {61, 63, 65, 66, 68, 70, 72, 73}},
    {"Bbmin.mid", {70, 72, 73, 75, 77, 78, 80, 82}},
    {"gbmaj.mid", {66, 68, 70, 71, 73, 75, 77, 78}},
    {"ebmin.mid", {63, 65, 66, 68, 70, 71, 73, 75}},
    {"cbmaj.mid", {59, 61, 63, 64, 66, 68, 70, 71}},
    {"abmin.mid", {68, 70, 71, 73, 75, 76, 78, 80}},
};

struct TNote {
  int Key = 0;
  uint64_t OnUs = 0;
  uint64_t OffUs = 0;
};

// The notes of a song, each from its note-on to its note-off, all on channel 1; the
// song's first message chooses the acoustic grand piano.
std::vector<TNote> Notes(const TMidiSong& song) {
  std::vector<TNote> notes;
  EXPECT_FALSE(song.Events.empty());
  if (song.Events.empty()) return notes;
  EXPECT_EQ(song.Events.front().Status, 0xC0);
  EXPECT_EQ(song.Events.front().Data1, 0);
  for (const TMidiEvent& e : song.Events) {
    if (e.Status == 0x90) {
      EXPECT_GE(e.Data2, 40) << "a note loud enough to hear";
      notes.push_back({e.Data1, e.TimeUs, 0});
    } else if (e.Status == 0x80) {
      EXPECT_TRUE(!notes.empty() && notes.back().Key == e.Data1 && notes.back().OffUs == 0)
          << "each note ends before the next starts";
      if (!notes.empty()) notes.back().OffUs = e.TimeUs;
    } else {
      EXPECT_EQ(&e, &song.Events.front()) << "no other message";
    }
  }
  return notes;
}

TEST(ScaleFiles, EachPlaysItsScaleUpwardsOnAPiano) {
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::vector<std::pair<std::string_view, std::string_view>> files;
  for (const TKeyRow& row : kKeyTable) {
    files.emplace_back(row.MajorFile, row.MajorScale);
    files.emplace_back(row.MinorFile, row.MinorScale);
  }
  ASSERT_EQ(files.size(), kExpected.size());
  for (const auto& [name, scale] : files) {
    SCOPED_TRACE(std::string(name) + ": " + std::string(scale));
    const auto expected = kExpected.find(std::string(name));
    ASSERT_NE(expected, kExpected.end());
    // The exact name, its letter case too: the path is taken as given.
    const TMidiSong song = LoadMidiFile((folder / name).string());
    const std::vector<TNote> notes = Notes(song);
    std::vector<int> keys;
    for (const TNote& note : notes) keys.push_back(note.Key);
    EXPECT_EQ(keys, expected->second);
    ASSERT_EQ(notes.size(), 8u);
    EXPECT_GE(keys.front(), 59);
    EXPECT_LE(keys.front(), 71);
    const uint64_t beat = notes[1].OnUs - notes[0].OnUs;
    EXPECT_GE(beat, 400000u) << "a pace a learner can follow";
    EXPECT_LE(beat, 750000u);
    for (size_t i = 0; i < notes.size(); ++i) {
      EXPECT_EQ(notes[i].OnUs, notes[0].OnUs + i * beat) << "a steady pace";
      EXPECT_GT(notes[i].OffUs, notes[i].OnUs);
      if (i + 1 < notes.size()) {
        EXPECT_LE(notes[i].OffUs, notes[i + 1].OnUs);
      }
    }
    EXPECT_GT(notes[7].OffUs - notes[7].OnUs, beat) << "the last note held longer";
    EXPECT_EQ(song.DurationUs, notes[7].OffUs);
  }
}

}  // namespace
