#include "music/TranslatedMusic.h"

#include <string_view>

#include "platform/classes/Translation.h"

namespace {

std::optional<TNoteNameSystem> gChosenSystem;

// Alterations from double flat to double sharp, as TAlterationTexts holds them.
constexpr size_t kDoubleFlatIndex = 0;
constexpr size_t kFlatIndex = 1;
constexpr size_t kSharpIndex = 3;
constexpr size_t kDoubleSharpIndex = 4;

TNoteNaming TranslatedGerman() {
  TNoteNaming naming = TNoteNaming::German();
  // Translators: the letter systems of German and Dutch differ only in B: the Dutch
  // catalogue gives "B" here, and "Bes" for the German "B" (B flat).
  naming.Letters[static_cast<size_t>(TLetter::B)] = C_("German note name of B", "H");
  for (TNoteNameException& name : naming.Exceptions) {
    if (name.Letter == TLetter::B && name.Alteration == kFlat)
      name.Written = C_("German note name of B flat", "B");
    else if (name.Letter == TLetter::E && name.Alteration == kFlat)
      name.Written = C_("German note name of E flat", "Es");
    else if (name.Letter == TLetter::E && name.Alteration == kDoubleFlat)
      name.Written = C_("German note name of E double flat", "Eses");
    else if (name.Letter == TLetter::A && name.Alteration == kFlat)
      name.Written = C_("German note name of A flat", "As");
    else if (name.Letter == TLetter::A && name.Alteration == kDoubleFlat)
      name.Written = C_("German note name of A double flat", "Asas");
    name.Spoken = name.Written;
  }
  return naming;
}

TNoteNaming TranslatedFixedDo() {
  TNoteNaming naming = TNoteNaming::FixedDo();
  // Translators: the syllables of fixed do as your language writes them, as in "Ré" or
  // "Dó".
  naming.Letters = {C_("fixed-do syllable", "Do"),  C_("fixed-do syllable", "Re"),
                    C_("fixed-do syllable", "Mi"),  C_("fixed-do syllable", "Fa"),
                    C_("fixed-do syllable", "Sol"), C_("fixed-do syllable", "La"),
                    C_("fixed-do syllable", "Si")};
  // Translators: said after a fixed-do syllable, as in "Fa sharp" or "Si flat".
  naming.Words[kDoubleFlatIndex] = C_("said after a syllable", "double flat");
  naming.Words[kFlatIndex] = C_("said after a syllable", "flat");
  naming.Words[kSharpIndex] = C_("said after a syllable", "sharp");
  naming.Words[kDoubleSharpIndex] = C_("said after a syllable", "double sharp");
  return naming;
}

}  // namespace

TNoteNaming TranslatedNaming(TNoteNameSystem system) {
  if (Translation::Language().empty()) return TNoteNaming::Of(system);
  switch (system) {
    case TNoteNameSystem::German:
      return TranslatedGerman();
    case TNoteNameSystem::FixedDo:
      return TranslatedFixedDo();
    case TNoteNameSystem::English:
      break;
  }
  // The English letters are said in English whatever the language: a user who asks for
  // them asks for "F sharp".
  return TNoteNaming::English();
}

TMusicWords TranslatedMusicWords() {
  TMusicWords words;
  if (Translation::Language().empty()) return words;
  // Translators: a key named by its tonic, as "G major"; German writes "{tonic}-Dur".
  words.MajorKey = C_("key name", "{tonic} major");
  // Translators: German and Dutch names come in lower case here, as "e-Moll".
  words.MinorKey = C_("key name", "{tonic} minor");
  words.Sharps = {
      C_("signature in words", "no sharps or flats"), C_("signature in words", "one sharp"),
      C_("signature in words", "two sharps"),         C_("signature in words", "three sharps"),
      C_("signature in words", "four sharps"),        C_("signature in words", "five sharps"),
      C_("signature in words", "six sharps"),         C_("signature in words", "seven sharps")};
  words.Flats = {
      C_("signature in words", "no sharps or flats"), C_("signature in words", "one flat"),
      C_("signature in words", "two flats"),          C_("signature in words", "three flats"),
      C_("signature in words", "four flats"),         C_("signature in words", "five flats"),
      C_("signature in words", "six flats"),          C_("signature in words", "seven flats")};
  // Translators: the main window's short signature: the count, "#" or "b", then the
  // altered notes, as "2# f,c". It must fit a field 157 pixels wide.
  words.SignatureShort = C_("short signature", "{count}{sign} {notes}");
  // Translators: the main window's signature of C major, in a field 157 pixels wide.
  words.NoneShort = C_("short signature", "no # or b");
  return words;
}

TNoteNameSystem LanguageNoteNameSystem() {
  // Translators: the note names the schools of your language teach: "english" (C D E F G
  // A B), "german" (C D E F G A H, Fis, Es: German and Dutch) or "solfege" (Do Re Mi: the
  // Romance languages). Write one of these three words as it stands.
  const std::string_view system = C_("note names of the language", "english");
  if (system == "german") return TNoteNameSystem::German;
  if (system == "solfege") return TNoteNameSystem::FixedDo;
  return TNoteNameSystem::English;
}

void UseNoteNameSystem(std::optional<TNoteNameSystem> chosen) {
  gChosenSystem = chosen;
}

TNoteNameSystem ProgramNoteNameSystem() {
  return gChosenSystem.value_or(LanguageNoteNameSystem());
}

TNoteNaming ProgramNoteNaming() {
  return TranslatedNaming(ProgramNoteNameSystem());
}
