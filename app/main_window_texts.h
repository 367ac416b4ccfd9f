// What the main window shows and says of each key, and the texts of its layout in the
// program's language. With English texts and English note names every one is the key
// table's or the layout's own, to the character; otherwise the music core names the
// keys in the program's note names and language, in the forms of the table: the
// signature's count, sign and altered notes, and each scale's eight names.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/key_table.h"

struct TKeyTexts {
  std::string DiscLabel;
  std::string SpokenName;  // what a screen reader calls the disc: "G major"
  std::string Signature;
  std::string MajorScale;
  std::string MinorScale;
  // The fields in words a speech engine says right, from the music core in the
  // program's note names and language: "one sharp, F sharp", "G, A, B, C, D, E, F
  // sharp, G", and the relative minor's name, "E minor", with its scale.
  std::string SpokenSignature;
  std::string SpokenMajorScale;
  std::string SpokenMinorKey;
  std::string SpokenMinorScale;
};

// Whether the window shows the key table's own texts: English, with English note names.
bool ShowsKeyTableTexts();

// The key of `row`, named as the window names it.
TKeyTexts KeyTextsOf(const TKeyRow& row);

// What a screen reader says once a key is chosen: "G major: one sharp, F sharp. Major
// scale: G, A, B, C, D, E, F sharp, G. Relative minor, E minor: E, F sharp, G, A, B, C,
// D, E."
std::string ChosenKeySentence(const TKeyTexts& texts);

// A component of the layout whose text a translation gives: its name and the English
// text, a key for Translation::Text that the layout holds as it stands.
struct TLayoutText {
  std::string_view Component;
  const char* Text;
};
// Every text of the layout but the discs' names, which KeyTextsOf gives, and the title.
std::span<const TLayoutText> MainWindowLayoutTexts();

// The cover's names for a screen reader, down over the circle and lifted off it.
const char* CoverName();
const char* LiftedCoverName();
