// Every key of the circle and its relative minor carry the signature a musician gives
// them: as many sharps or flats as the circle counts, added a fifth apart, on exactly
// the letters its major scale alters.
#include <gtest/gtest.h>

#include <set>

#include "music/Key.h"
#include "music/NoteNaming.h"
#include "music/Scale.h"
#include "platform/classes/Exceptions.h"

namespace {

const TNoteNaming kEnglish = TNoteNaming::English();

TEST(KeySignatureTest, TheCircleGoesUpAFifthPerSharpAndDownAFifthPerFlat) {
  const auto circle = CircleOfFifths();
  EXPECT_EQ(circle[0].Tonic, (TPitch{TLetter::C, kNatural, 4}));
  std::set<std::string> names;
  for (int fifths = -kMostAccidentals; fifths <= kMostAccidentals; ++fifths) {
    const TKey key = MajorKeyWithFifths(fifths);
    SCOPED_TRACE(kEnglish.Written(key.Tonic));
    EXPECT_EQ(key.Mode, TMode::Major);
    EXPECT_EQ(key.Signature().Fifths(), fifths);
    EXPECT_EQ(key.Tonic.Octave, 4);
    names.insert(kEnglish.Written(key.Tonic));
    if (fifths == kMostAccidentals) continue;
    const TKey next = MajorKeyWithFifths(fifths + 1);
    // A perfect fifth: four letters up, seven semitones (modulo the octave).
    EXPECT_EQ(next.Tonic.Letter, LetterPlus(key.Tonic.Letter, 4));
    EXPECT_EQ(((next.Tonic.PitchClass() - key.Tonic.PitchClass()) % 12 + 12) % 12, 7);
  }
  EXPECT_EQ(names.size(), 15u);
  // Sharps clockwise from C, then flats anticlockwise from F.
  for (int i = 0; i < kCircleKeys; ++i)
    EXPECT_EQ(circle[i].Signature().Fifths(), i <= kMostAccidentals ? i : kMostAccidentals - i);
}

TEST(KeySignatureTest, SharpsAndFlatsAreAddedAFifthApartFromFAndFromB) {
  for (const TKey& key : CircleOfFifths()) {
    const TKeySignature sig = key.Signature();
    SCOPED_TRACE(kEnglish.Written(key.Tonic));
    const std::vector<TLetter> letters = sig.Letters();
    ASSERT_EQ(static_cast<int>(letters.size()), sig.Count());
    if (letters.empty()) continue;
    EXPECT_EQ(letters.front(), sig.Sign() == kSharp ? TLetter::F : TLetter::B);
    for (size_t i = 1; i < letters.size(); ++i) {
      // Each sharp a fifth above the last (four letters up), each flat a fifth below.
      const TPitch last{letters[i - 1], sig.Sign(), 4}, here{letters[i], sig.Sign(), 4};
      const int semitones = ((here.PitchClass() - last.PitchClass()) % 12 + 12) % 12;
      EXPECT_EQ(here.Letter, LetterPlus(last.Letter, sig.Sign() * 4));
      EXPECT_EQ(semitones, sig.Sign() == kSharp ? 7 : 5);
    }
  }
}

TEST(KeySignatureTest, TheSignatureAltersExactlyTheLettersTheMajorScaleAlters) {
  for (const TKey& key : CircleOfFifths()) {
    SCOPED_TRACE(kEnglish.Written(key.Tonic));
    const TKeySignature sig = key.Signature();
    for (const TPitch& note : RisingScale(key.Tonic, TScaleKind::Major))
      EXPECT_EQ(note.Alteration(), sig.AlterationOf(note.Letter)) << kEnglish.Written(note);
  }
}

TEST(KeySignatureTest, TheRelativeMinorSharesTheSignatureAMinorThirdBelow) {
  for (const TKey& major : CircleOfFifths()) {
    SCOPED_TRACE(kEnglish.Written(major.Tonic));
    const TKey minor = major.Relative();
    EXPECT_EQ(minor.Mode, TMode::Minor);
    EXPECT_EQ(minor.Signature(), major.Signature());
    EXPECT_EQ(minor.Tonic.Letter, LetterPlus(major.Tonic.Letter, -2));
    EXPECT_EQ(((major.Tonic.PitchClass() - minor.Tonic.PitchClass()) % 12 + 12) % 12, 3);
    EXPECT_EQ(minor.Tonic.Octave, 4);
    EXPECT_EQ(minor.Relative(), major);
  }
}

TEST(KeySignatureTest, KeysFarRoundTheCircleAreSpelledAsMusiciansSpellThem) {
  // C flat major is seven flats, not B major; the enharmonic pairs at the bottom of the
  // circle sound alike but are spelled apart.
  EXPECT_EQ(kEnglish.Written(MajorKeyWithFifths(-7).Tonic), "Cb");
  EXPECT_EQ(kEnglish.Written(MajorKeyWithFifths(7).Relative().Tonic), "A#");
  EXPECT_EQ(kEnglish.Written(MajorKeyWithFifths(6).Relative().Tonic), "D#");
  for (int n = 5; n <= kMostAccidentals; ++n)
    EXPECT_EQ(MajorKeyWithFifths(n).Tonic.PitchClass(),
              MajorKeyWithFifths(n - 12).Tonic.PitchClass());
}

TEST(KeySignatureTest, NoSignatureHoldsMoreThanSevenSharpsOrFlats) {
  // Their signatures would alter a letter twice (G sharp major's F double sharp), which
  // a signature of one sign per letter cannot write.
  const TKey beyond[] = {{{TLetter::G, kSharp, 4}, TMode::Major},
                         {{TLetter::F, kFlat, 4}, TMode::Major},
                         {{TLetter::D, kFlat, 4}, TMode::Minor},
                         {{TLetter::E, kSharp, 4}, TMode::Minor}};
  for (const TKey& key : beyond)
    EXPECT_THROW(key.Signature(), Exception) << kEnglish.Written(key.Tonic);
  for (int fifths : {8, -8, 12}) {
    EXPECT_THROW(TKeySignature{fifths}, Exception) << fifths;
    EXPECT_THROW(MajorKeyWithFifths(fifths), Exception) << fifths;
  }
  EXPECT_EQ(TKeySignature{-7}.Count(), 7);
  EXPECT_EQ((TKey{{TLetter::A, kSharp, 4}, TMode::Minor}.Signature().Fifths()), 7);
}

}  // namespace
