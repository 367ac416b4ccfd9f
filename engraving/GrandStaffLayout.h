// The engraving of a grand staff: where every glyph and line stands, in staff spaces and
// staff steps, before any pixel. The treble staff stands above the bass staff, both
// joined by a brace and opened by one line, each by its clef and the key signature, then
// the notes in evenly spaced columns, and a final double bar.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engraving/MusicGlyph.h"
#include "engraving/StaffNote.h"
#include "music/KeySignature.h"

enum class TNotehead : uint8_t { Whole, Black };

struct TGrandStaffMusic {
  TKeySignature Signature;
  std::vector<TStaffNote> Notes;
  TNotehead Notehead = TNotehead::Whole;
};

// Line thicknesses in staff spaces, as engravers set them: staff lines lighter than
// ledger lines and thin bar lines, the final bar heavy.
inline constexpr double kStaffLineThickness = 0.13;
inline constexpr double kLedgerLineThickness = 0.16;
inline constexpr double kThinBarThickness = 0.16;
inline constexpr double kThickBarThickness = 0.5;

// The vertical frame, in staff spaces: room above the treble staff and below the bass
// staff for two ledger lines and the clefs, and between the staves for middle C.
inline constexpr int kRoomAboveStaves = 4;
inline constexpr int kStaffHeight = 4;
inline constexpr int kGapBetweenStaves = 6;
inline constexpr int kGrandStaffHeight =
    2 * kRoomAboveStaves + 2 * kStaffHeight + kGapBetweenStaves;

// Staff spaces from the top of the frame down to the top line of the staff.
int StaffTop(TClef staff);
// Staff spaces from the top of the frame down to a step of the staff.
double StaffY(TClef staff, double step);

struct TPlacedGlyph {
  TMusicGlyph Glyph = TMusicGlyph::WholeNote;
  double X = 0;  // the origin, staff spaces from the frame's left edge
  TClef Staff = TClef::Treble;
  int Step = 0;  // the origin's height
  bool Lit = false;
};

// A staff line or a ledger line.
struct THorizontalLine {
  double Left = 0, Right = 0;
  TClef Staff = TClef::Treble;
  int Step = 0;
  double Thickness = kStaffLineThickness;
  bool Lit = false;
};

// A bar line through both staves, from the treble's top line to the bass's bottom line.
struct TBarLine {
  double Left = 0;
  double Thickness = kThinBarThickness;
};

struct TNotePlace {
  double Left = 0;  // the accidental's left edge, or the notehead's
  double HeadLeft = 0, HeadRight = 0;
  TClef Staff = TClef::Treble;
  int Step = 0;
  std::optional<int> Accidental;  // the alteration written before the note
};

struct TStaffLayout {
  std::vector<TPlacedGlyph> Glyphs;
  std::vector<THorizontalLine> Lines;
  std::vector<TBarLine> BarLines;
  std::vector<TNotePlace> Notes;  // one for each of the music's notes, in order
  double Width = 0;               // staff spaces, from the brace to the final bar
};

// Lays the music out with the glyphs' boxes of the font that will draw it.
TStaffLayout LayOutGrandStaff(const TGrandStaffMusic& music, const TGlyphBoxes& boxes);
