// Notes and key signatures stand where the clefs put them.
#include <gtest/gtest.h>

#include "engraving/StaffPositions.h"
#include "music/KeySignature.h"
#include "tests/engraving/StaffReading.h"

namespace {

TEST(StaffPositionsTest, TheClefsPlaceTheNotesOnTheirLinesAndSpaces) {
  struct TCase {
    TPitch Pitch;
    TClef Clef;
    int Step;
  };
  const TCase cases[] = {
      {{TLetter::E, 0, 4}, TClef::Treble, 0},   // the treble's bottom line
      {{TLetter::F, 1, 5}, TClef::Treble, 8},   // its top line, whatever the alteration
      {{TLetter::C, 0, 4}, TClef::Treble, -2},  // middle C below the treble
      {{TLetter::C, 0, 4}, TClef::Bass, 10},    // and above the bass
      {{TLetter::G, 0, 2}, TClef::Bass, 0},     {{TLetter::A, 0, 3}, TClef::Bass, 8},
      {{TLetter::C, -1, 4}, TClef::Treble, -2},  // C flat is written as a C
      {{TLetter::B, 1, 3}, TClef::Treble, -3},
  };
  for (const TCase& c : cases) EXPECT_EQ(StaffStep(c.Pitch, c.Clef), c.Step);
}

TEST(StaffPositionsTest, EachSignatureSignStandsOnItsLetterWithinTheStaff) {
  // Seven steps for seven letters: each letter has one place.
  for (TClef clef : {TClef::Treble, TClef::Bass})
    for (int sign : {kSharp, kFlat}) {
      const int lowest = LowestSignatureStep(clef, sign);
      const std::vector<TLetter> letters = TKeySignature{sign * kMostAccidentals}.Letters();
      const auto& steps = SignatureSteps(clef, sign);
      for (int i = 0; i < kMostAccidentals; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(steps[i], lowest);
        EXPECT_LE(steps[i], lowest + 6);
        EXPECT_EQ(LetterOnStep(clef, steps[i]), letters[i]);
      }
    }
}

TEST(StaffPositionsTest, LedgerLinesRunFromTheStaffOutToTheNote) {
  struct TCase {
    int Step;
    std::vector<int> Ledgers;
  };
  const TCase cases[] = {
      {-1, {}},   {0, {}},        {8, {}},    {9, {}},        {-2, {-2}},
      {-3, {-2}}, {-5, {-2, -4}}, {10, {10}}, {13, {10, 12}}, {14, {10, 12, 14}},
  };
  for (const TCase& c : cases) EXPECT_EQ(LedgerSteps(c.Step), c.Ledgers) << c.Step;
}

}  // namespace
