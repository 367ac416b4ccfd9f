// The words of a language for keys and signatures, as data, so a translation replaces
// them without touching the rules that put them together. Patterns name their blanks:
// "{tonic}", "{count}", "{sign}", "{notes}".
#pragma once

#include <array>
#include <string>

#include "music/KeySignature.h"

struct TMusicWords {
  // A key from its tonic's name: "G major", "E minor".
  std::string MajorKey = "{tonic} major";
  std::string MinorKey = "{tonic} minor";
  // The count of a signature in words; the first of each is the signature of none.
  std::array<std::string, kMostAccidentals + 1> Sharps = {
      "no sharps or flats", "one sharp",   "two sharps", "three sharps",
      "four sharps",        "five sharps", "six sharps", "seven sharps"};
  std::array<std::string, kMostAccidentals + 1> Flats = {
      "no sharps or flats", "one flat",   "two flats", "three flats",
      "four flats",         "five flats", "six flats", "seven flats"};
  // Between the items of a list said in words: "one sharp, F sharp".
  std::string ListSeparator = ", ";
  // The main window's short form of a signature: "1# f,c", "2b B,e", "no # or b".
  std::string SignatureShort = "{count}{sign} {notes}";
  std::string SharpSign = "#";
  std::string FlatSign = "b";
  std::string NoneShort = "no # or b";
  // Written after a triad's root: G, Am, F#°, C+.
  std::string MajorTriad;
  std::string MinorTriad = "m";
  std::string DiminishedTriad = "\u00B0";
  std::string AugmentedTriad = "+";
};
