// A reader of the staff, knowing the signature and the rule of the bar (an accidental
// holds on its line or space to the bar's end), reads every note of every scale of the
// circle as the core spelled it; and no accidental is written that the reader could do
// without.
#include <gtest/gtest.h>

#include <map>

#include "engraving/Accidentals.h"
#include "music/NoteNaming.h"
#include "tests/music/MusicCases.h"

namespace {

std::vector<TStaffNote> OnTheTreble(const std::vector<TPitch>& pitches) {
  std::vector<TStaffNote> notes;
  for (const TPitch& p : pitches) notes.push_back({p, TClef::Treble, false});
  return notes;
}

// What a musician reads for each note from the signature and the written accidentals.
std::vector<int> Read(const TKeySignature& signature, const std::vector<TStaffNote>& notes,
                      const std::vector<std::optional<int>>& written) {
  std::map<std::pair<TClef, int>, int> held;
  std::vector<int> read;
  for (size_t i = 0; i < notes.size(); ++i) {
    const auto place = std::make_pair(notes[i].Staff, notes[i].Pitch.DiatonicIndex());
    if (written[i]) held[place] = *written[i];
    read.push_back(held.count(place) ? held[place] : signature.AlterationOf(notes[i].Pitch.Letter));
  }
  return read;
}

TEST(AccidentalsTest, EveryScaleReadsAsSpelledWithNoAccidentalToSpare) {
  for (const TScaleCase& c : EveryScaleOfTheCircle()) {
    SCOPED_TRACE(Trace(c));
    const TKeySignature sig = c.MajorKey.Signature();
    const std::vector<TStaffNote> notes = OnTheTreble(ScaleOverOctave(c.Tonic, c.Kind));
    const auto written = AccidentalsToWrite(sig, notes);
    ASSERT_EQ(written.size(), notes.size());
    const std::vector<int> read = Read(sig, notes, written);
    for (size_t i = 0; i < notes.size(); ++i) {
      EXPECT_EQ(read[i], notes[i].Pitch.Alteration()) << "note " << i;
      if (!written[i]) continue;
      auto without = written;
      without[i].reset();
      EXPECT_NE(Read(sig, notes, without)[i], notes[i].Pitch.Alteration())
          << "note " << i << " needs no accidental";
    }
  }
}

TEST(AccidentalsTest, TheMinorFormsWriteWhatTheyRaiseAndTakeItBack) {
  const TNoteNaming english = TNoteNaming::English();
  struct TCase {
    int Fifths;
    TScaleKind Kind;
    const char* Written;  // each written accidental with its note
  };
  const TCase cases[] = {
      {1, TScaleKind::HarmonicMinor, "D#"},
      {6, TScaleKind::HarmonicMinor, "C##"},
      {7, TScaleKind::HarmonicMinor, "G##"},
      {-7, TScaleKind::HarmonicMinor, "G"},  // a natural takes the signature's G flat back
      {1, TScaleKind::MelodicMinor, "C# D# D C"},
      {0, TScaleKind::Major, ""},
      {-7, TScaleKind::NaturalMinor, ""},
  };
  for (const TCase& c : cases) {
    const TPitch tonic = ScaleTonic(MajorKeyWithFifths(c.Fifths), c.Kind);
    const std::vector<TStaffNote> notes = OnTheTreble(ScaleOverOctave(tonic, c.Kind));
    const auto written = AccidentalsToWrite(MajorKeyWithFifths(c.Fifths).Signature(), notes);
    std::string text;
    for (size_t i = 0; i < notes.size(); ++i)
      if (written[i]) {
        EXPECT_EQ(*written[i], notes[i].Pitch.Alteration());
        text += (text.empty() ? "" : " ") + english.Written(notes[i].Pitch);
      }
    EXPECT_EQ(text, c.Written) << english.Written(tonic);
  }
}

TEST(AccidentalsTest, AnAccidentalHoldsOnlyOnItsOwnLineAndStaff) {
  // F sharp 4 on the treble does not carry to F 5 or to the bass's F 3.
  const std::vector<TStaffNote> notes = {{{TLetter::F, kSharp, 4}, TClef::Treble},
                                         {{TLetter::F, kSharp, 4}, TClef::Treble},
                                         {{TLetter::F, kSharp, 5}, TClef::Treble},
                                         {{TLetter::F, kSharp, 3}, TClef::Bass}};
  const auto written = AccidentalsToWrite({0}, notes);
  EXPECT_EQ(written[0], kSharp);
  EXPECT_EQ(written[1], std::nullopt);
  EXPECT_EQ(written[2], kSharp);
  EXPECT_EQ(written[3], kSharp);
}

}  // namespace
