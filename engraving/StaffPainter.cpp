/*
 * Turns a staff layout into filled rectangles and blended glyph coverage on a canvas. PaintStaff
 * draws lines first, then bars, then glyphs on top, and takes every height from StepCentre64, in
 * 64ths of a surface pixel, so that glyphs and lines of one step share a centre until rounding.
 */
#include "engraving/StaffPainter.h"

#include <algorithm>
#include <cmath>

namespace {
int Round(double v) {
  return static_cast<int>(std::lround(v));
}
// Rounds down below zero too: -1 gives -1, where plain division would give 0.
int FloorDiv64(int v) {
  return v >= 0 ? v / 64 : -((-v + 63) / 64);
}
}  // namespace

int LinePixels(double thickness, int deviceSpace) {
  return std::max(1, Round(thickness * deviceSpace));
}

// With the staff's top at 3 spaces and 10 pixels a space, the top line is one row thick and its
// centre is 3 * 640 + 32 = 1952, the middle of row 30.
int StepCentre64(const TStaffLayout& layout, TClef staff, int step, int deviceSpace) {
  const int staffLine = LinePixels(kStaffLineThickness, deviceSpace);
  // Steps are half-spaces: 32 64ths of a space each.
  return layout.StaffTop(staff) * deviceSpace * 64 + (kTopLineStep - step) * deviceSpace * 32 +
         (staffLine % 2) * 32;
}

void PaintStaff(TCanvas& canvas, const TStaffLayout& layout, TPoint origin, int staffSpace,
                const TStaffColors& colors, TMusicFont& font) {
  font.Boxes(staffSpace);  // the font's faults show before any ink
  const int scale = canvas.Scale();
  const int space = staffSpace * scale;
  const int left = origin.X * scale, top = origin.Y * scale;
  auto x = [&](double spaces) { return left + Round(spaces * space); };

  for (const THorizontalLine& line : layout.Lines) {
    const int rows = LinePixels(line.Thickness, space);
    const int centre64 = StepCentre64(layout, line.Staff, line.Step, space);
    const int y = top + FloorDiv64(centre64 - rows * 32 + 32);
    canvas.FillDeviceRect({x(line.Left), y, x(line.Right), y + rows},
                          line.Lit ? colors.Lit : colors.Ink);
  }
  // Bar lines run from the top of the treble's top line to the foot of the bass's bottom line.
  const int staffLine = LinePixels(kStaffLineThickness, space);
  const int barTop = top + FloorDiv64(StepCentre64(layout, TClef::Treble, kTopLineStep, space) -
                                      staffLine * 32 + 32);
  const int barBottom =
      top + FloorDiv64(StepCentre64(layout, TClef::Bass, 0, space) - staffLine * 32 + 32) +
      staffLine;
  for (const TBarLine& bar : layout.BarLines) {
    const int l = x(bar.Left);
    canvas.FillDeviceRect({l, barTop, l + LinePixels(bar.Thickness, space), barBottom}, colors.Ink);
  }
  for (const TPlacedGlyph& placed : layout.Glyphs) {
    const int centre64 = StepCentre64(layout, placed.Staff, placed.Step, space);
    // Lines snap to whole rows, but a glyph keeps the remainder: 1952 splits into row 30 and a
    // shift of 32, half a pixel that Render moves the outline down by.
    const int row = FloorDiv64(centre64);
    const TGlyph& g = font.Render(placed.Glyph, staffSpace, space, centre64 - row * 64);
    canvas.BlendDeviceCoverage(x(placed.X) + g.Left, top + row - g.Top, g.Width, g.Rows,
                               g.Coverage.data(), placed.Lit ? colors.Lit : colors.Ink);
  }
}
