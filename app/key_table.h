// The fifteen major keys of the circle of fifths: where each key's disc sits on the main
// window, the name printed on it, and the texts and MIDI files that choosing it gives.
// Every text is stored exactly as it is shown; nothing is computed from a key.
#pragma once

#include <array>
#include <string_view>

struct TKeyRow {
  std::string_view Disc;  // the name of the disc's panel on the main window
  int Left = 0;           // the disc's position in the window's client area
  int Top = 0;
  std::string_view DiscLabel;
  std::string_view Signature;
  std::string_view MajorScale;
  std::string_view MinorScale;  // the scale of the relative minor
  std::string_view MajorFile;
  std::string_view MinorFile;
};

// Every disc is a square of this side.
inline constexpr int kDiscSize = 33;

// The sharp keys clockwise from the top (Panel1 to Panel8), then the flat keys
// anticlockwise from the top (Panel9 to Panel15).
// The rows of C and the seven sharp keys, which come first.
inline constexpr size_t kSharpKeys = 8;
inline constexpr std::array<TKeyRow, 15> kKeyTable{{
    {"Panel1", 182, 23, "c", "no # or b", "C D E F G A B C ", "A B C D E F G A ", "cmaj.mid",
     "amin.mid"},
    {"Panel2", 249, 43, "g", "1# f", "G A B C D E F# G ", "E F# G A B C D E ", "gmaj.mid",
     "emin.mid"},
    {"Panel3", 302, 89, "d", " 2# f,c", "D E F# G A B C# D ", "B C# D E F# G A B ", "dmaj.mid",
     "bmin.mid"},
    {"Panel4", 338, 151, "a", "3# f,c,g", "A B C# D E F# G# A ", "F# G# A B C# D E F# ", "amaj.mid",
     "f#min.mid"},
    {"Panel5", 337, 224, "e", "4# f,c,g,d", "E F# G# A B C# D# E ", "C# D# E F# G# A B C# ",
     "emaj.mid", "c#min.mid"},
    {"Panel6", 302, 294, "b", "5# f,c,g,d,a", "B C# D# E F# G# A# B ", "G# A# B C# D# E F# G# ",
     "bmaj.mid", "g#min.mid"},
    {"Panel7", 247, 335, "f#", "6# f,c,g,d,a,e", "F# G# A# B C# D# E# F# ",
     "D# E# F# G# A# B C# D# ", "f#maj.mid", "d#min.mid"},
    {"Panel8", 180, 353, "c#", "7# f,c,g,d,a,e,b", "C# D# E# F# G# A# B# C# ",
     "A# B# C# D# E# F# G# A# ", "c#maj.mid", "a#min.mid"},
    {"Panel9", 120, 30, "f", "1b B", "F G A Bb C D E F ", "D E F G A Bb C D ", "fmaj.mid",
     "dmin.mid"},
    {"Panel10", 68, 63, "Bb", "2b B,e", "Bb C D Eb F G A Bb ", "G A Bb C D Eb F G ", "Bbmaj.mid",
     "gmin.mid"},
    {"Panel11", 30, 119, "eb", "3b B,e,a", "Eb F G Ab Bb C D Eb ", "C D Eb F G Ab Bb C ",
     "ebmaj.mid", "cmin.mid"},
    {"Panel12", 9, 185, "ab", "4b B,e,a,d", "Ab Bb C Db Eb F G Ab ", "F G Ab Bb C Db Eb F ",
     "abmaj.mid", "fmin.mid"},
    {"Panel13", 22, 256, "db", "5b B,e,a,d,g", "Db Eb F Gb Ab Bb C Db ", "Bb C Db Eb F Gb Ab Bb ",
     "dbmaj.mid", "Bbmin.mid"},
    {"Panel14", 61, 308, "gb", "6b B,e,a,d,g,c", "Gb Ab Bb Cb Db Eb F Gb ",
     "Eb F Gb Ab Bb Cb Db Eb ", "gbmaj.mid", "ebmin.mid"},
    {"Panel15", 114, 338, "cb", "7b B,e,a,d,g,c,f", "Cb Db Eb Fb Gb Ab Bb Cb ",
     "Ab Bb Cb Db Eb Fb Gb Ab ", "cbmaj.mid", "abmin.mid"},
}};

// The row of the disc whose panel has this name; nullptr for a name that is no disc.
constexpr const TKeyRow* FindKeyRow(std::string_view disc) {
  for (const TKeyRow& row : kKeyTable)
    if (row.Disc == disc) return &row;
  return nullptr;
}

// The same for a disc named in the program's code, checked while compiling: a name that
// is no disc does not build.
consteval const TKeyRow& KeyRowOf(std::string_view disc) {
  for (const TKeyRow& row : kKeyTable)
    if (row.Disc == disc) return row;
  throw "no key disc has this name";
}
