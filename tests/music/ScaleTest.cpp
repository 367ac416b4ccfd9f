// Every scale of every key of the circle, in each of the four forms, by the rules a
// musician checks them by: each letter once, the form's tones and semitones, the notes
// the signature gives and those the form raises.
#include <gtest/gtest.h>

#include <set>

#include "music/Scale.h"
#include "tests/music/MusicCases.h"

namespace {

const TNoteNaming kEnglish = TNoteNaming::English();

// The degrees (1 to 7) a minor form raises a semitone above the key's signature.
std::set<int> RaisedDegrees(TScaleKind kind) {
  if (kind == TScaleKind::HarmonicMinor) return {7};
  if (kind == TScaleKind::MelodicMinor) return {6, 7};
  return {};
}

// Each form's steps are pinned down by the next test, which holds every note to the
// signature and the degrees the form raises; this one holds the scales to the steps.
TEST(ScaleTest, EveryScaleRisesThroughEachLetterOnceByItsFormsSteps) {
  for (const TScaleCase& c : EveryScaleOfTheCircle()) {
    SCOPED_TRACE(Trace(c));
    const TOctaveScale scale = RisingScale(c.Tonic, c.Kind);
    EXPECT_EQ(scale.front(), c.Tonic);
    EXPECT_TRUE(scale.back().SameNameAs(c.Tonic));
    EXPECT_EQ(scale.back().Midi(), c.Tonic.Midi() + 12);
    std::set<TLetter> letters;
    for (int i = 0; i < kScaleDegrees; ++i) {
      letters.insert(scale[i].Letter);
      EXPECT_EQ(scale[i + 1].DiatonicIndex(), scale[i].DiatonicIndex() + 1);
      EXPECT_EQ(scale[i + 1].Midi() - scale[i].Midi(), ScaleSteps(c.Kind)[i])
          << kEnglish.Written(scale[i]) << " to " << kEnglish.Written(scale[i + 1]);
    }
    EXPECT_EQ(letters.size(), 7u);
  }
}

TEST(ScaleTest, TheSignatureGivesEveryNoteButThoseTheMinorFormsRaise) {
  for (const TScaleCase& c : EveryScaleOfTheCircle()) {
    SCOPED_TRACE(Trace(c));
    const TKeySignature sig = c.MajorKey.Signature();
    const TOctaveScale scale = RisingScale(c.Tonic, c.Kind);
    const std::set<int> raised = RaisedDegrees(c.Kind);
    for (int degree = 1; degree <= kScaleDegrees + 1; ++degree) {
      const TPitch& note = scale[degree - 1];
      const int expected = sig.AlterationOf(note.Letter) + (raised.count(degree) ? 1 : 0);
      EXPECT_EQ(note.Alteration(), expected) << "degree " << degree << ", " << kEnglish.Written(note);
    }
  }
}

TEST(ScaleTest, TheMelodicMinorFallsAsTheNaturalMinorAndTheOthersRetraceTheirSteps) {
  for (const TScaleCase& c : EveryScaleOfTheCircle()) {
    SCOPED_TRACE(Trace(c));
    const TOctaveScale rising = RisingScale(c.Tonic, c.Kind);
    const TOctaveScale falling = FallingScale(c.Tonic, c.Kind);
    const TOctaveScale natural = RisingScale(c.Tonic, TScaleKind::NaturalMinor);
    const std::vector<TPitch> shown = ScaleOverOctave(c.Tonic, c.Kind);
    for (int i = 0; i <= kScaleDegrees; ++i) {
      const TPitch& expected = c.Kind == TScaleKind::MelodicMinor ? natural[kScaleDegrees - i]
                                                                  : rising[kScaleDegrees - i];
      EXPECT_EQ(falling[i], expected);
    }
    ASSERT_EQ(shown.size(), c.Kind == TScaleKind::MelodicMinor ? 15u : 8u);
    EXPECT_TRUE(std::equal(rising.begin(), rising.end(), shown.begin()));
    if (c.Kind == TScaleKind::MelodicMinor) {
      EXPECT_TRUE(std::equal(falling.begin(), falling.end(), shown.begin() + kScaleDegrees));
    }
  }
}

TEST(ScaleTest, TheSharpestMinorsRiseThroughDoubleSharps) {
  // D sharp minor and A sharp minor raise a sharp letter again: C double sharp and G
  // double sharp, never D and A.
  struct TCase {
    int Fifths;
    TScaleKind Kind;
    const char* Scale;
  };
  const TCase cases[] = {
      {6, TScaleKind::HarmonicMinor, "D# E# F# G# A# B C## D#"},
      {7, TScaleKind::HarmonicMinor, "A# B# C# D# E# F# G## A#"},
      {7, TScaleKind::MelodicMinor, "A# B# C# D# E# F## G## A#"},
      {-7, TScaleKind::HarmonicMinor, "Ab Bb Cb Db Eb Fb G Ab"},
      {1, TScaleKind::MelodicMinor, "E F# G A B C# D# E"},
  };
  for (const TCase& c : cases) {
    std::string text;
    for (const TPitch& p : RisingScale(ScaleTonic(MajorKeyWithFifths(c.Fifths), c.Kind), c.Kind))
      text += (text.empty() ? "" : " ") + kEnglish.Written(p);
    EXPECT_EQ(text, c.Scale);
  }
}

}  // namespace
