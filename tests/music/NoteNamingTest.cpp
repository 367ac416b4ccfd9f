// Note names in the three systems, written and said, and the texts built from them.
#include <gtest/gtest.h>

#include <set>

#include "music/MusicText.h"
#include "music/NoteNaming.h"
#include "tests/music/MusicCases.h"

namespace {

// Pins the exact strings that the namings and the text builders give, by comparing them with
// literals. The three shared namings are const, so a test that needs other syllables changes its
// own copy. Single notes are checked first, then the same namings go through key names, signatures
// and scales, with default or translated words, so a changed note name can fail in several tests.
const TNoteNaming kEnglish = TNoteNaming::English();
const TNoteNaming kGerman = TNoteNaming::German();
const TNoteNaming kFixedDo = TNoteNaming::FixedDo();

TPitch P(TLetter letter, int alteration) {
  return {letter, alteration, 4};
}

TEST(NoteNamingTest, EachSystemWritesAndSaysTheNotesAsItsCountryTeachesThem) {
  struct TCase {
    TPitch Pitch;
    const char *English, *EnglishSpoken, *German, *FixedDo, *FixedDoSpoken;
  };
  // German names are not simply a letter plus an ending: B natural is H and B flat is B, yet B
  // double flat is Heses. E and A take a bare s (Es, As) where D takes es (Des).
  const TCase cases[] = {
      {P(TLetter::C, kNatural), "C", "C", "C", "Do", "Do"},
      {P(TLetter::F, kSharp), "F#", "F sharp", "Fis", "Fa#", "Fa sharp"},
      {P(TLetter::B, kFlat), "Bb", "B flat", "B", "Sib", "Si flat"},
      {P(TLetter::B, kNatural), "B", "B", "H", "Si", "Si"},
      {P(TLetter::B, kSharp), "B#", "B sharp", "His", "Si#", "Si sharp"},
      {P(TLetter::B, kDoubleFlat), "Bbb", "B double flat", "Heses", "Sibb", "Si double flat"},
      {P(TLetter::E, kFlat), "Eb", "E flat", "Es", "Mib", "Mi flat"},
      {P(TLetter::E, kDoubleFlat), "Ebb", "E double flat", "Eses", "Mibb", "Mi double flat"},
      {P(TLetter::A, kFlat), "Ab", "A flat", "As", "Lab", "La flat"},
      {P(TLetter::A, kDoubleFlat), "Abb", "A double flat", "Asas", "Labb", "La double flat"},
      {P(TLetter::D, kFlat), "Db", "D flat", "Des", "Reb", "Re flat"},
      {P(TLetter::F, kDoubleSharp), "F##", "F double sharp", "Fisis", "Fa##", "Fa double sharp"},
      {P(TLetter::C, kDoubleSharp), "C##", "C double sharp", "Cisis", "Do##", "Do double sharp"},
      {P(TLetter::G, kNatural), "G", "G", "G", "Sol", "Sol"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.English);
    EXPECT_EQ(kEnglish.Written(c.Pitch), c.English);
    EXPECT_EQ(kEnglish.Spoken(c.Pitch), c.EnglishSpoken);
    EXPECT_EQ(kGerman.Written(c.Pitch), c.German);
    // German has one column for both forms, since Fis is said as it is written; the other systems
    // write a sign and say a word.
    EXPECT_EQ(kGerman.Spoken(c.Pitch), c.German);
    EXPECT_EQ(kFixedDo.Written(c.Pitch), c.FixedDo);
    EXPECT_EQ(kFixedDo.Spoken(c.Pitch), c.FixedDoSpoken);
  }
}

TEST(NoteNamingTest, NoSystemGivesTwoNotesOneName) {
  for (TNoteNameSystem system :
       {TNoteNameSystem::English, TNoteNameSystem::German, TNoteNameSystem::FixedDo}) {
    const TNoteNaming naming = TNoteNaming::Of(system);
    EXPECT_EQ(naming.System, system);
    std::set<std::string> written, spoken;
    // The cast walks the letters by number, so TLetter must run from 0 without gaps.
    for (int letter = 0; letter < kLetterCount; ++letter)
      for (int alteration = kDoubleFlat; alteration <= kDoubleSharp; ++alteration) {
        written.insert(naming.Written(P(static_cast<TLetter>(letter), alteration)));
        spoken.insert(naming.Spoken(P(static_cast<TLetter>(letter), alteration)));
      }
    // Seven letters by five alterations, -2 to 2, make 35 names. A set drops repeats, so two notes
    // sharing a name would leave fewer.
    EXPECT_EQ(written.size(), 35u);
    EXPECT_EQ(spoken.size(), 35u);
  }
}

TEST(NoteNamingTest, KeysAndSignaturesInWords) {
  struct TCase {
    int Fifths;
    const char *Key, *Signature, *GermanKey, *GermanSignature;
  };
  // Negative fifths count flats. The German columns change the note names but keep the default
  // words, so -2 gives "B major": the tonic is B flat, written B, beside an English "major".
  const TCase cases[] = {
      {0, "C major", "no sharps or flats", "C major", "no sharps or flats"},
      {1, "G major", "one sharp, F sharp", "G major", "one sharp, Fis"},
      {-2, "Bb major", "two flats, B flat, E flat", "B major", "two flats, B, Es"},
      {-7, "Cb major", "seven flats, B flat, E flat, A flat, D flat, G flat, C flat, F flat",
       "Ces major", "seven flats, B, Es, As, Des, Ges, Ces, Fes"},
      {7, "C# major", "seven sharps, F sharp, C sharp, G sharp, D sharp, A sharp, E sharp, B sharp",
       "Cis major", "seven sharps, Fis, Cis, Gis, Dis, Ais, Eis, His"},
  };
  for (const TCase& c : cases) {
    const TKey key = MajorKeyWithFifths(c.Fifths);
    EXPECT_EQ(KeyName(key, kEnglish), c.Key);
    EXPECT_EQ(SignatureInWords(key.Signature(), kEnglish), c.Signature);
    EXPECT_EQ(KeyName(key, kGerman), c.GermanKey);
    EXPECT_EQ(SignatureInWords(key.Signature(), kGerman), c.GermanSignature);
  }
  EXPECT_EQ(KeyName(MajorKeyWithFifths(1).Relative(), kEnglish), "E minor");
  // The tonic's name replaces {tonic} in these patterns. Three sharps is A major, whose relative
  // is F sharp minor, so the minor tonic is expected in lower case as fis, while Ges-Dur keeps its
  // capital.
  TMusicWords german;
  german.MajorKey = "{tonic}-Dur";
  german.MinorKey = "{tonic}-Moll";
  EXPECT_EQ(KeyName(MajorKeyWithFifths(3).Relative(), kGerman, german), "fis-Moll");
  EXPECT_EQ(KeyName(MajorKeyWithFifths(-6).Relative(), kGerman, german), "es-Moll");
  EXPECT_EQ(KeyName(MajorKeyWithFifths(-6), kGerman, german), "Ges-Dur");
  // Said, the tonic's alteration is a word, and the lower-case minor tonic stays.
  EXPECT_EQ(SpokenKeyName(MajorKeyWithFifths(-6).Relative(), kEnglish), "E flat minor");
  EXPECT_EQ(SpokenKeyName(MajorKeyWithFifths(7), kEnglish), "C sharp major");
  EXPECT_EQ(SpokenKeyName(MajorKeyWithFifths(3).Relative(), kGerman, german), "fis-Moll");
  EXPECT_EQ(SpokenKeyName(MajorKeyWithFifths(-2), kFixedDo), "Si flat major");
  EXPECT_EQ(SpokenNoteList(ScaleOverOctave({TLetter::G, kNatural, 4}, TScaleKind::Major), kEnglish),
            "G, A, B, C, D, E, F sharp, G");
}

TEST(NoteNamingTest, TranslatedWordsAndSyllablesChangeTheTextsNotTheRules) {
  // As a French catalogue would give them.
  TNoteNaming french = TNoteNaming::FixedDo();
  // Letters count from C at 0, so index 1 is D. Words run from double flat to double sharp: an
  // alteration's word sits at alteration + 2, and the natural's is empty.
  french.Letters[1] = "R\u00E9";
  french.Words = {"double b\u00E9mol", "b\u00E9mol", "", "di\u00E8se", "double di\u00E8se"};
  TMusicWords words;
  words.MajorKey = "{tonic} majeur";
  // Indexed by the number of sharps, so D major, with two, reads this entry.
  words.Sharps[2] = "deux di\u00E8ses";
  words.ListSeparator = ", ";
  const TKey d = MajorKeyWithFifths(2);
  EXPECT_EQ(KeyName(d, french, words), "R\u00E9 majeur");
  EXPECT_EQ(SignatureInWords(d.Signature(), french, words),
            "deux di\u00E8ses, Fa di\u00E8se, Do di\u00E8se");
  // The short text takes the new syllable but keeps the written # instead of the translated word,
  // and a space follows each note, the last included.
  EXPECT_EQ(ScaleShortText(ScaleOverOctave(d.Tonic, TScaleKind::Major), french),
            "R\u00E9 Mi Fa# Sol La Si Do# R\u00E9 ");
}

TEST(NoteNamingTest, ShortSignaturesInOtherSystemsKeepTheMainWindowsForm) {
  EXPECT_EQ(SignatureShortText(MajorKeyWithFifths(1).Signature(), kGerman), "1# fis");
  // The flats are B, E and A: German B keeps its capital while es and as are lowered.
  EXPECT_EQ(SignatureShortText(MajorKeyWithFifths(-3).Signature(), kGerman), "3b B,es,as");
  // Fixed do lists bare syllables here, si and not sib, so only the leading 2b says they are
  // flats.
  EXPECT_EQ(SignatureShortText(MajorKeyWithFifths(-2).Signature(), kFixedDo), "2b si,mi");
  EXPECT_EQ(ScaleShortText(ScaleOverOctave({TLetter::G, kNatural, 4}, TScaleKind::Major), kGerman),
            "G A H C D E Fis G ");
}

}  // namespace
