// Note-name systems: how a country writes and says the notes. A system is data (the
// letters or syllables, the signs and words of the alterations, the names that break
// the rule), so a translation gives its own words without touching the rules here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "music/Pitch.h"

enum class TNoteNameSystem : uint8_t { English, German, FixedDo };

// Indexed by alteration from double flat (0) to double sharp (4).
inline constexpr int kAlterationCount = 5;
using TAlterationTexts = std::array<std::string, kAlterationCount>;

// A name that the system's rule does not give: German "B" for B flat, "Es", "As".
struct TNoteNameException {
  TLetter Letter = TLetter::C;
  int Alteration = kNatural;
  std::string Written;
  std::string Spoken;
};

struct TNoteNaming {
  TNoteNameSystem System = TNoteNameSystem::English;
  // The unaltered notes in letter order from C: "C" .. "B", "C" .. "H", "Do" .. "Si".
  std::array<std::string, kLetterCount> Letters;
  // Written after the letter: "bb", "b", "", "#", "##" as the main window writes them.
  TAlterationTexts Signs;
  // Said after the letter, with WordSeparator between: "flat", "double sharp".
  TAlterationTexts Words;
  std::string WordSeparator;
  std::vector<TNoteNameException> Exceptions;
  // Whether a signature in the main window's short form names its notes whole ("fis,cis")
  // or by their letters alone, the sign given once before them ("f,c").
  bool SignatureNamesNotes = false;
  // Whether a minor key's tonic is written with a small first letter, as German does
  // ("e-Moll", "fis-Moll") to tell it from the major key ("E-Dur").
  bool MinorTonicInLowerCase = false;

  // "F#", "Bb", "C##"; German "Fis", "B", "H"; fixed do "Fa#", "Sib".
  std::string Written(const TPitch& pitch) const;
  // "F sharp", "B flat", "F double sharp"; German "Fis"; fixed do "Fa sharp".
  std::string Spoken(const TPitch& pitch) const;
  // The unaltered letter's name: "F" for F sharp, "H" for German B.
  const std::string& LetterName(TLetter letter) const { return Letters[static_cast<int>(letter)]; }

  // The three systems with English words, as they stand when nothing is translated.
  static TNoteNaming English();
  // C D E F G A H; "is" for a sharp and "es" for a flat, as in Fis, Des, Cisis; B for B
  // flat, Es, As, Eses, Asas; Heses for B double flat; minor tonics in lower case.
  static TNoteNaming German();
  // Do Re Mi Fa Sol La Si with the English signs and words.
  static TNoteNaming FixedDo();
  static TNoteNaming Of(TNoteNameSystem system);
};
