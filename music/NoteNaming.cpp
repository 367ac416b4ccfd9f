/*
 * Names a pitch from tables: the letter's name followed by the text for its alteration, unless the
 * naming lists that letter and alteration as an exception. Written and Spoken follow the same
 * path, but Spoken reads the words and puts a separator before them. The factory functions fill
 * these tables, and Of picks a factory by system.
 */
#include "music/NoteNaming.h"

namespace {
// The result points into naming.Exceptions, so it is valid only while that vector lives unchanged.
// Null means that the general rule applies.
const TNoteNameException* ExceptionFor(const TNoteNaming& naming, const TPitch& pitch) {
  for (const TNoteNameException& e : naming.Exceptions)
    if (e.Letter == pitch.Letter && e.Alteration == pitch.Alteration()) return &e;
  return nullptr;
}

size_t AlterationIndex(const TPitch& pitch) {
  // Shifts -2..2 to 0..4, so a flat (-1) reads entry 1. TPitch's constructor refuses other
  // alterations, which keeps the index inside the tables.
  return static_cast<size_t>(pitch.Alteration() - kDoubleFlat);
}

const TAlterationTexts kEnglishSigns = {"bb", "b", "", "#", "##"};
const TAlterationTexts kEnglishWords = {"double flat", "flat", "", "sharp", "double sharp"};

// The systems that take the English signs and words: English and fixed do.
TNoteNaming WithEnglishAlterations(TNoteNameSystem system,
                                   std::array<std::string, kLetterCount> letters) {
  return {.System = system,
          .Letters = std::move(letters),
          .Signs = kEnglishSigns,
          .Words = kEnglishWords,
          .WordSeparator = " "};
}
}  // namespace

std::string TNoteNaming::Written(const TPitch& pitch) const {
  if (const TNoteNameException* e = ExceptionFor(*this, pitch)) return e->Written;
  return LetterName(pitch.Letter) + Signs[AlterationIndex(pitch)];
}

std::string TNoteNaming::Spoken(const TPitch& pitch) const {
  if (const TNoteNameException* e = ExceptionFor(*this, pitch)) return e->Spoken;
  const std::string& word = Words[AlterationIndex(pitch)];
  // A natural has no word, and joining the separator regardless would turn the English "F" into "F
  // " with a trailing space.
  return word.empty() ? LetterName(pitch.Letter) : LetterName(pitch.Letter) + WordSeparator + word;
}

TNoteNaming TNoteNaming::English() {
  return WithEnglishAlterations(TNoteNameSystem::English, {"C", "D", "E", "F", "G", "A", "B"});
}

TNoteNaming TNoteNaming::German() {
  // WordSeparator is left empty, so Spoken joins "F" and "is" straight into "Fis".
  TNoteNaming n;
  n.System = TNoteNameSystem::German;
  n.Letters = {"C", "D", "E", "F", "G", "A", "H"};
  n.Signs = {"eses", "es", "", "is", "isis"};
  // German says the names as it writes them.
  n.Words = n.Signs;
  // By rule these flats would come out as "Hes", "Ees" and "Aes". B double flat needs no entry,
  // because the rule already gives "Heses".
  n.Exceptions = {
      {TLetter::B, kFlat, "B", "B"},
      {TLetter::E, kFlat, "Es", "Es"},
      {TLetter::E, kDoubleFlat, "Eses", "Eses"},
      {TLetter::A, kFlat, "As", "As"},
      {TLetter::A, kDoubleFlat, "Asas", "Asas"},
  };
  n.SignatureNamesNotes = true;
  n.MinorTonicInLowerCase = true;
  return n;
}

TNoteNaming TNoteNaming::FixedDo() {
  return WithEnglishAlterations(TNoteNameSystem::FixedDo,
                                {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"});
}

TNoteNaming TNoteNaming::Of(TNoteNameSystem system) {
  switch (system) {
    case TNoteNameSystem::German:
      return German();
    case TNoteNameSystem::FixedDo:
      return FixedDo();
    case TNoteNameSystem::English:
      break;
  }
  return English();
}
