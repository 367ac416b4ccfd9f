/*
 * Holds music laid out for one staff space and converts between the layout's units, staff spaces,
 * and canvas pixels. The constructor and SetLit build the layout, and measuring and drawing read
 * it.
 */
#include "engraving/GrandStaff.h"

#include <algorithm>
#include <cmath>

#include "engraving/StaffPositions.h"
#include "platform/graphics/Canvas.h"

TGrandStaff::TGrandStaff(TGrandStaffMusic music, int staffSpace, TMusicFont& font)
    : music_(std::move(music)), staffSpace_(std::max(staffSpace, 2)), font_(font) {
  // Uses the clamped staffSpace_, not the argument, so the boxes match the scale used later.
  layout_ = LayOutGrandStaff(music_, font_.Boxes(staffSpace_));
}

int TGrandStaff::Width() const {
  return static_cast<int>(std::ceil(layout_.Width * staffSpace_));
}

void TGrandStaff::SetLit(size_t note, bool lit) {
  if (note >= music_.Notes.size() || music_.Notes[note].Lit == lit) return;
  music_.Notes[note].Lit = lit;
  // The layout copies each note's Lit flag into its glyphs and ledger lines, so it is built again;
  // no position depends on the flag.
  layout_ = LayOutGrandStaff(music_, font_.Boxes(staffSpace_));
}

TRect TGrandStaff::NoteRect(size_t note) const {
  if (note >= layout_.Notes.size()) return {};
  const TNotePlace& place = layout_.Notes[note];
  const TGlyphBoxes& boxes = font_.Boxes(staffSpace_);
  const TMusicGlyph head =
      music_.Notehead == TNotehead::Whole ? TMusicGlyph::WholeNote : TMusicGlyph::BlackNote;
  double top = boxes[static_cast<size_t>(head)].Top;
  double bottom = boxes[static_cast<size_t>(head)].Bottom;
  if (place.Accidental) {
    const TGlyphBox& box = boxes[static_cast<size_t>(AccidentalGlyph(*place.Accidental))];
    top = std::max(top, box.Top);
    bottom = std::min(bottom, box.Bottom);
  }
  const double y = layout_.StaffY(place.Staff, place.Step);
  // Box heights count upwards from the note's step but y counts downwards, hence the subtraction:
  // y 5 with top 0.5 and bottom -0.5 gives 4.5 to 5.5.
  double inkTop = y - top, inkBottom = y - bottom;
  double left = place.Left, right = place.HeadRight;
  for (const int ledger : LedgerSteps(place.Step)) {
    const double ledgerY = layout_.StaffY(place.Staff, ledger);
    inkTop = std::min(inkTop, ledgerY - kLedgerLineThickness / 2);
    inkBottom = std::max(inkBottom, ledgerY + kLedgerLineThickness / 2);
    left = std::min(left, place.LedgerLeft);
    right = std::max(right, place.LedgerRight);
  }
  const double s = staffSpace_;
  // Rounded outwards so that no part of the ink is lost: at 10 pixels a space, 4.53 to 5.47
  // becomes 45 to 55.
  return {static_cast<int>(std::floor(left * s)), static_cast<int>(std::floor(inkTop * s)),
          static_cast<int>(std::ceil(right * s)), static_cast<int>(std::ceil(inkBottom * s))};
}

void TGrandStaff::Draw(TCanvas& canvas, TPoint origin, const TStaffColors& colors) const {
  PaintStaff(canvas, layout_, origin, staffSpace_, colors, font_);
}
