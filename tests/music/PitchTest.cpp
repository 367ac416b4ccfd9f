// Spelled pitches sound where a piano has them, whatever their spelling, and intervals
// keep their letters.
#include <gtest/gtest.h>

#include <string>

#include "music/Pitch.h"
#include "platform/classes/Exceptions.h"

namespace {

TEST(PitchTest, MidiNumbersFollowTheLettersOctavesAndAlterations) {
  struct TCase {
    TPitch Pitch;
    int Midi;
  };
  const TCase cases[] = {
      {{TLetter::C, kNatural, 4}, 60},      // middle C
      {{TLetter::A, kNatural, 4}, 69},      // the tuning A
      {{TLetter::C, kFlat, 4}, 59},         // the octave counts by letter: the B below
      {{TLetter::B, kSharp, 3}, 60},        // and B sharp 3 is middle C again
      {{TLetter::C, kDoubleSharp, 4}, 62},  // C double sharp sounds as D
      {{TLetter::B, kDoubleFlat, 4}, 69},   // B double flat as A
      {{TLetter::C, kNatural, -1}, 0},      // the lowest MIDI note
  };
  for (const TCase& c : cases) EXPECT_EQ(c.Pitch.Midi(), c.Midi);
}

TEST(PitchTest, EveryLetterAndAlterationSoundsOneSemitoneFromItsNeighbours) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const TPitch natural{static_cast<TLetter>(letter), kNatural, 4};
    for (int alteration = kDoubleFlat; alteration <= kDoubleSharp; ++alteration) {
      const TPitch altered{natural.Letter, alteration, 4};
      EXPECT_EQ(altered.Midi() - natural.Midi(), alteration);
      EXPECT_EQ(altered.PitchClass(), (altered.Midi() % 12 + 12) % 12);
      EXPECT_EQ(altered.DiatonicIndex(), natural.DiatonicIndex());
    }
  }
}

TEST(PitchTest, IntervalsAboveAndBelowKeepTheirLetters) {
  struct TCase {
    TPitch From;
    int Letters, Semitones;
    TPitch To;
  };
  const TCase cases[] = {
      {{TLetter::E, kNatural, 4}, 2, 4, {TLetter::G, kSharp, 4}},       // major third
      {{TLetter::B, kNatural, 4}, 1, 2, {TLetter::C, kSharp, 5}},       // across the octave
      {{TLetter::D, kSharp, 4}, 6, 11, {TLetter::C, kDoubleSharp, 5}},  // leading note
      {{TLetter::C, kFlat, 4}, 5, 9, {TLetter::A, kFlat, 4}},           // relative minor
      {{TLetter::C, kNatural, 4}, -1, -1, {TLetter::B, kNatural, 3}},   // downwards
      {{TLetter::F, kNatural, 4}, 3, 5, {TLetter::B, kFlat, 4}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(PitchAbove(c.From, c.Letters, c.Semitones), c.To);
    EXPECT_EQ(PitchAbove(c.To, -c.Letters, -c.Semitones), c.From);
  }
}

TEST(PitchTest, ANoteBeyondADoubleSharpOrFlatIsRefused) {
  // Made directly: the alteration every name table and staff reads is held where the
  // pitch is made.
  for (int alteration = -4; alteration <= 4; ++alteration) {
    const bool written = alteration >= kDoubleFlat && alteration <= kDoubleSharp;
    if (written) {
      EXPECT_EQ(TPitch(TLetter::G, alteration, 3).Alteration(), alteration);
      continue;
    }
    try {
      TPitch(TLetter::G, alteration, 3);
      ADD_FAILURE() << "an alteration of " << alteration << " was taken";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find("double sharp or a double flat"), std::string::npos)
          << e.what();
    }
  }
  // Made by an interval.
  const TPitch cSharp{TLetter::C, kDoubleSharp, 4};
  EXPECT_THROW(PitchAbove(cSharp, 0, 1), Exception);
  EXPECT_THROW(PitchAbove({TLetter::F, kFlat, 4}, 0, -2), Exception);
  EXPECT_EQ(LetterPlus(TLetter::C, -1), TLetter::B);
  EXPECT_EQ(LetterPlus(TLetter::B, 15), TLetter::C);
}

}  // namespace
