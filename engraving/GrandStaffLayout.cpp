#include "engraving/GrandStaffLayout.h"

#include <algorithm>
#include <cmath>

#include "engraving/Accidentals.h"

namespace {
// Horizontal distances in staff spaces.
constexpr double kBraceGap = 0.25;    // the brace to the opening line
constexpr double kClefIndent = 0.75;  // the opening line to the clef
constexpr double kAfterClef = 1.0;    // the clef to the key signature
constexpr double kBetweenSignatureSigns = 0.1;
constexpr double kBeforeNotes = 1.2;  // the signature (or clef) to the first note
// Noteheads of equal value stand evenly, this far apart. An accidental takes its room
// out of that space, keeping clear of the note before, which a sharp or a double sharp
// always can beside a notehead: only a wider sign, or a ledger line before it, moves its
// note on.
constexpr double kBetweenNotes = 1.6;
constexpr double kAccidentalPadding = 0.15;    // an accidental to its notehead
constexpr double kAccidentalClearance = 0.25;  // the note before, or its ledger line, to it
constexpr double kLedgerExtension = 0.35;      // a ledger line past each side of its notehead
constexpr double kShortLedgerExtension = 0.1;  // ... past the side of an accidental
constexpr double kBeforeFinalBar = 1.2;
constexpr double kFinalBarSeparation = 0.4;
// The least paper kept between the frame's edge and any ink.
constexpr double kFrameMargin = 0.1;

constexpr TClef kStaves[] = {TClef::Treble, TClef::Bass};

const TGlyphBox& Box(const TGlyphBoxes& boxes, TMusicGlyph glyph) {
  return boxes[static_cast<size_t>(glyph)];
}

// The step on which each clef's origin stands: the G clef on the G line, the F clef on
// the F line.
int ClefStep(TClef staff) {
  return staff == TClef::Treble ? 2 : 6;
}

// Gives the frame the room above and below the staves that its ink needs.
void FitFrame(TStaffLayout& layout, const TGlyphBoxes& boxes) {
  layout.RoomAbove = 0;
  double top = 0, bottom = 0;  // the ink's reach above the treble's top line, below the bass's
  const double bassBottom = layout.StaffY(TClef::Bass, 0);
  auto reach = [&](TClef staff, double step, double above, double below) {
    const double y = layout.StaffY(staff, step);
    top = std::max(top, above - y);
    bottom = std::max(bottom, y + below - bassBottom);
  };
  for (const TPlacedGlyph& g : layout.Glyphs) {
    const TGlyphBox& box = Box(boxes, g.Glyph);
    reach(g.Staff, g.Step, box.Top, -box.Bottom);
  }
  for (const THorizontalLine& line : layout.Lines)
    reach(line.Staff, line.Step, line.Thickness / 2, line.Thickness / 2);
  layout.RoomAbove = std::max(kLeastRoomAbove, static_cast<int>(std::ceil(top + kFrameMargin)));
  const int roomBelow =
      std::max(kLeastRoomBelow, static_cast<int>(std::ceil(bottom + kFrameMargin)));
  layout.Height = layout.RoomAbove + 2 * kStaffHeight + kGapBetweenStaves + roomBelow;
}
}  // namespace

int TStaffLayout::StaffTop(TClef staff) const {
  return staff == TClef::Treble ? RoomAbove : RoomAbove + kStaffHeight + kGapBetweenStaves;
}

double TStaffLayout::StaffY(TClef staff, double step) const {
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
  const TMusicGlyph head =
      music.Notehead == TNotehead::Whole ? TMusicGlyph::WholeNote : TMusicGlyph::BlackNote;
  const TGlyphBox& headBox = Box(boxes, head);
  double headLeft = x;
  double reach = x;  // the right end of the last note's ink, its ledger lines' or its head's
  for (size_t i = 0; i < music.Notes.size(); ++i) {
    const TStaffNote& note = music.Notes[i];
    TNotePlace place;
    place.Staff = note.Staff;
    place.Step = StaffStep(note.Pitch, note.Staff);
    place.Accidental = accidentals[i];
    const std::vector<int> ledgers = LedgerSteps(place.Step);
    // Beside an accidental a ledger line is shortened, and the sign stands clear of it.
    const double ledgerLeft = place.Accidental ? kShortLedgerExtension : kLedgerExtension;
    double room = 0;
    if (place.Accidental)
      room = Box(boxes, AccidentalGlyph(*place.Accidental)).Width() + kAccidentalPadding +
             (ledgers.empty() ? 0 : kShortLedgerExtension);
    const double clearance = i == 0 ? 0 : kAccidentalClearance;
    headLeft = std::max(headLeft, reach + clearance + room);
    place.HeadLeft = headLeft;
    place.HeadRight = headLeft + headBox.Width();
    place.Left = headLeft - room;
    place.LedgerLeft = place.HeadLeft - ledgerLeft;
    place.LedgerRight = place.HeadRight + kLedgerExtension;
    layout.Glyphs.push_back(
        {head, place.HeadLeft - headBox.Left, note.Staff, place.Step, note.Lit});
    if (place.Accidental) {
      const TMusicGlyph glyph = AccidentalGlyph(*place.Accidental);
      layout.Glyphs.push_back(
          {glyph, place.Left - Box(boxes, glyph).Left, note.Staff, place.Step, note.Lit});
    }
    for (int ledger : ledgers)
      layout.Lines.push_back({place.LedgerLeft, place.LedgerRight, note.Staff, ledger,
                              kLedgerLineThickness, note.Lit});
    layout.Notes.push_back(place);
    reach = ledgers.empty() ? place.HeadRight : place.LedgerRight;
    headLeft = place.HeadRight + kBetweenNotes;
    x = place.HeadRight + kBeforeFinalBar;
  }

  layout.BarLines.push_back({x, kThinBarThickness});
  x += kThinBarThickness + kFinalBarSeparation;
  layout.BarLines.push_back({x, kThickBarThickness});
  layout.Width = x + kThickBarThickness;
  for (TClef staff : kStaves)
    for (int line = 0; line < kStaffLines; ++line)
      layout.Lines.push_back({start, layout.Width, staff, 2 * line, kStaffLineThickness, false});
  FitFrame(layout, boxes);
  return layout;
}
