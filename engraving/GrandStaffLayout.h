// The engraving of a grand staff: where every glyph and line stands, in staff spaces and
// staff steps, before any pixel. The treble staff stands above the bass staff, both
// joined by a brace and opened by one line, each by its clef and the key signature, then
// the notes, evenly spaced, each accidental in the room before its note, and a final
// double bar.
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

// The vertical frame, in whole staff spaces so that the staff lines fall on whole pixel
// rows: between the staves room for middle C; above the treble staff at least room for
// the clef and for notes up to two ledger lines, below the bass staff at least room for
// its clef, and more where the music reaches further. A scale over an octave never does,
// so every key and form gets the same frame and the staves keep their place.
inline constexpr int kStaffHeight = 4;
inline constexpr int kGapBetweenStaves = 6;
inline constexpr int kLeastRoomAbove = 3;
inline constexpr int kLeastRoomBelow = 2;
inline constexpr int kLeastGrandStaffHeight =
    kLeastRoomAbove + 2 * kStaffHeight + kGapBetweenStaves + kLeastRoomBelow;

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
  // The ends of its ledger lines, where LedgerSteps(Step) gives it any.
  double LedgerLeft = 0, LedgerRight = 0;
};

struct TStaffLayout {
  std::vector<TPlacedGlyph> Glyphs;
  std::vector<THorizontalLine> Lines;
  std::vector<TBarLine> BarLines;
  std::vector<TNotePlace> Notes;        // one for each of the music's notes, in order
  double Width = 0;                     // staff spaces, from the brace to the final bar
  int RoomAbove = kLeastRoomAbove;      // staff spaces from the frame's top to the treble staff
  int Height = kLeastGrandStaffHeight;  // staff spaces, the frame's

  // Staff spaces from the top of the frame down to the top line of the staff.
  int StaffTop(TClef staff) const;
  // Staff spaces from the top of the frame down to a step of the staff.
  double StaffY(TClef staff, double step) const;
};

// Lays the music out with the glyphs' boxes of the font that will draw it.
TStaffLayout LayOutGrandStaff(const TGrandStaffMusic& music, const TGlyphBoxes& boxes);
