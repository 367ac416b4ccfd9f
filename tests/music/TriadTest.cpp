// The seven triads of every scale of the circle stack thirds from the scale's own notes,
// and their qualities and numerals are those the theory books give each form.
#include <gtest/gtest.h>

#include <algorithm>

#include "music/MusicText.h"
#include "music/Triad.h"
#include "platform/classes/Exceptions.h"
#include "tests/music/MusicCases.h"

namespace {

// Checks triads in two layers over the circle's scales: first that each is built of thirds from
// scale notes, then that its numeral shows the right degree and quality. The first layer accepts
// either size of third, so the numerals are what tell major, minor, diminished and augmented
// apart. The last tests cover refused input and the printed names.
const TNoteNaming kEnglish = TNoteNaming::English();

// Capitals mark major and augmented triads, small letters minor and diminished; + and the degree
// sign mark the altered fifths. Raising the seventh degree turns III into III+: in A minor, C E G
// becomes C E G sharp.
std::vector<std::string> FormNumerals(TScaleKind kind) {
  switch (kind) {
    case TScaleKind::Major:
      return {"I", "ii", "iii", "IV", "V", "vi", "vii\u00B0"};
    case TScaleKind::NaturalMinor:
      return {"i", "ii\u00B0", "III", "iv", "v", "VI", "VII"};
    case TScaleKind::HarmonicMinor:
      return {"i", "ii\u00B0", "III+", "iv", "V", "VI", "vii\u00B0"};
    case TScaleKind::MelodicMinor:
      break;
  }
  return {"i", "ii", "III+", "IV", "V", "vi\u00B0", "vii\u00B0"};
}

TEST(TriadTest, EveryTriadStacksTwoThirdsOfTheScalesOwnNotes) {
  for (const TScaleCase& c : EveryScaleOfTheCircle()) {
    SCOPED_TRACE(Trace(c));
    const TOctaveScale scale = RisingScale(c.Tonic, c.Kind);
    const auto triads = DiatonicTriads(c.Tonic, c.Kind);
    for (int i = 0; i < kScaleDegrees; ++i) {
      const TTriad& t = triads[i];
      EXPECT_EQ(t.Degree, i + 1);
      EXPECT_EQ(t.Root(), scale[i]);
      for (int n = 1; n < 3; ++n) {
        // A third up: two letters, three or four semitones.
        EXPECT_EQ(t.Notes[n].DiatonicIndex(), t.Notes[n - 1].DiatonicIndex() + 2);
        const int semitones = t.Notes[n].Midi() - t.Notes[n - 1].Midi();
        EXPECT_TRUE(semitones == 3 || semitones == 4) << kEnglish.Written(t.Notes[n]);
      }
      for (const TPitch& note : t.Notes)
        EXPECT_TRUE(std::any_of(scale.begin(), scale.end(),
                                [&](const TPitch& s) { return s.SameNameAs(note); }))
            << kEnglish.Written(note) << " is not in the scale";
    }
  }
}

TEST(TriadTest, QualitiesAndNumeralsAreThoseOfEachForm) {
  for (const TScaleCase& c : EveryScaleOfTheCircle()) {
    SCOPED_TRACE(Trace(c));
    const auto triads = DiatonicTriads(c.Tonic, c.Kind);
    const std::vector<std::string> numerals = FormNumerals(c.Kind);
    for (int i = 0; i < kScaleDegrees; ++i) {
      const TTriad& t = triads[i];
      EXPECT_EQ(t.Numeral(), numerals[i]);
    }
  }
}

TEST(TriadTest, NoDegreeOutsideTheScaleHasANumeral) {
  // Degree 0 read before the figures, and 8 wrapped round to "I".
  for (const int degree : {0, -1, 8, 15}) {
    TTriad t;
    // 8 and 15 are both 1 modulo 7, so a wrapped index would give them the tonic's numeral.
    t.Degree = degree;
    EXPECT_THROW(t.Numeral(), Exception) << "degree " << degree;
  }
}

TEST(TriadTest, TriadNamesAreTheRootAndTheQualitysMark) {
  std::string names;
  for (const TTriad& t : DiatonicTriads(MajorKeyWithFifths(1).Tonic, TScaleKind::Major))
    names += TriadName(t, kEnglish) + " ";
  EXPECT_EQ(names, "G Am Bm C D Em F#\u00B0 ");
  // Six sharps lead to D sharp minor, whose raised seventh is C double sharp. Index 2 is F# A#
  // C##, 4 + 4 semitones, augmented; index 6 is C## E# G#, 3 + 3, diminished.
  const TPitch dSharp = ScaleTonic(MajorKeyWithFifths(6), TScaleKind::HarmonicMinor);
  const auto harmonic = DiatonicTriads(dSharp, TScaleKind::HarmonicMinor);
  EXPECT_EQ(TriadName(harmonic[2], kEnglish), "F#+");
  EXPECT_EQ(TriadName(harmonic[6], kEnglish), "C##\u00B0");
  EXPECT_EQ(TriadName(harmonic[6], TNoteNaming::German()), "Cisis\u00B0");
  // C D G has gaps of 2 and 5 semitones, so it fits no quality.
  EXPECT_THROW(TriadQuality({TLetter::C, 0, 4}, {TLetter::D, 0, 4}, {TLetter::G, 0, 4}), Exception);
}

}  // namespace
