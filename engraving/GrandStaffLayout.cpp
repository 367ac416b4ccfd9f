#include "engraving/GrandStaffLayout.h"

#include <algorithm>

#include "engraving/Accidentals.h"

namespace {
// Horizontal distances in staff spaces.
constexpr double kBraceGap = 0.25;    // the brace to the opening line
constexpr double kClefIndent = 0.75;  // the opening line to the clef
constexpr double kAfterClef = 1.0;    // the clef to the key signature
constexpr double kBetweenSignatureSigns = 0.1;
constexpr double kBeforeNotes = 1.5;        // the signature (or clef) to the first column
constexpr double kAccidentalPadding = 0.3;  // an accidental to its notehead
constexpr double kBetweenColumns = 1.4;     // one notehead to the next column's room
constexpr double kLedgerExtension = 0.35;   // a ledger line past each side of its notehead
constexpr double kFinalBarSeparation = 0.4;

constexpr TClef kStaves[] = {TClef::Treble, TClef::Bass};

const TGlyphBox& Box(const TGlyphBoxes& boxes, TMusicGlyph glyph) {
  return boxes[static_cast<size_t>(glyph)];
}

// The step on which each clef's origin stands: the G clef on the G line, the F clef on
// the F line.
int ClefStep(TClef staff) {
  return staff == TClef::Treble ? 2 : 6;
}
}  // namespace

int StaffTop(TClef staff) {
  return staff == TClef::Treble ? kRoomAboveStaves
                                : kRoomAboveStaves + kStaffHeight + kGapBetweenStaves;
}

double StaffY(TClef staff, double step) {
  return StaffTop(staff) + (kTopLineStep - step) / 2.0;
}

static_assert(kBraceSpaces == 2 * kStaffHeight + kGapBetweenStaves);

TStaffLayout LayOutGrandStaff(const TGrandStaffMusic& music, const TGlyphBoxes& boxes) {
  TStaffLayout layout;
  // The brace, centred between the treble's top line and the bass's bottom line.
  const TGlyphBox& brace = Box(boxes, TMusicGlyph::Brace);
  const double start = brace.Width() + kBraceGap;
  layout.Glyphs.push_back(
      {TMusicGlyph::Brace, start - kBraceGap - brace.Right, TClef::Treble, -kStaffHeight - 2});
  layout.BarLines.push_back({start, kThinBarThickness});

  const TGlyphBox& treble = Box(boxes, TMusicGlyph::TrebleClef);
  const TGlyphBox& bass = Box(boxes, TMusicGlyph::BassClef);
  for (TClef staff : kStaves) {
    const TMusicGlyph clef =
        staff == TClef::Treble ? TMusicGlyph::TrebleClef : TMusicGlyph::BassClef;
    layout.Glyphs.push_back(
        {clef, start + kClefIndent - Box(boxes, clef).Left, staff, ClefStep(staff)});
  }
  double x = start + kClefIndent + std::max(treble.Width(), bass.Width()) + kAfterClef;

  const TKeySignature& signature = music.Signature;
  const TMusicGlyph sign = signature.Sign() == kFlat ? TMusicGlyph::Flat : TMusicGlyph::Sharp;
  const TGlyphBox& signBox = Box(boxes, sign);
  for (int i = 0; i < signature.Count(); ++i) {
    for (TClef staff : kStaves)
      layout.Glyphs.push_back(
          {sign, x - signBox.Left, staff, SignatureSteps(staff, signature.Sign())[i]});
    x += signBox.Width() + kBetweenSignatureSigns;
  }
  x += kBeforeNotes - (signature.Count() > 0 ? kBetweenSignatureSigns : 0);

  const std::vector<std::optional<int>> accidentals = AccidentalsToWrite(signature, music.Notes);
  double room = 0;
  for (const std::optional<int>& a : accidentals)
    if (a) room = std::max(room, Box(boxes, AccidentalGlyph(*a)).Width() + kAccidentalPadding);
  const TMusicGlyph head =
      music.Notehead == TNotehead::Whole ? TMusicGlyph::WholeNote : TMusicGlyph::BlackNote;
  const TGlyphBox& headBox = Box(boxes, head);
  const double column = room + headBox.Width() + kBetweenColumns;

  for (size_t i = 0; i < music.Notes.size(); ++i) {
    const TStaffNote& note = music.Notes[i];
    const int step = StaffStep(note.Pitch, note.Staff);
    TNotePlace place;
    place.HeadLeft = x + room;
    place.HeadRight = place.HeadLeft + headBox.Width();
    place.Left = place.HeadLeft;
    place.Staff = note.Staff;
    place.Step = step;
    place.Accidental = accidentals[i];
    layout.Glyphs.push_back({head, place.HeadLeft - headBox.Left, note.Staff, step, note.Lit});
    if (place.Accidental) {
      const TMusicGlyph glyph = AccidentalGlyph(*place.Accidental);
      const TGlyphBox& box = Box(boxes, glyph);
      place.Left = place.HeadLeft - kAccidentalPadding - box.Width();
      layout.Glyphs.push_back({glyph, place.Left - box.Left, note.Staff, step, note.Lit});
    }
    for (int ledger : LedgerSteps(step))
      layout.Lines.push_back({place.HeadLeft - kLedgerExtension, place.HeadRight + kLedgerExtension,
                              note.Staff, ledger, kLedgerLineThickness, note.Lit});
    layout.Notes.push_back(place);
    x += column;
  }

  layout.BarLines.push_back({x, kThinBarThickness});
  x += kThinBarThickness + kFinalBarSeparation;
  layout.BarLines.push_back({x, kThickBarThickness});
  layout.Width = x + kThickBarThickness;
  for (TClef staff : kStaves)
    for (int line = 0; line < kStaffLines; ++line)
      layout.Lines.push_back({start, layout.Width, staff, 2 * line, kStaffLineThickness, false});
  return layout;
}
