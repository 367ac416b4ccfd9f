// Drawing an engraved grand staff: the only step that knows pixels. Every line and glyph
// is placed at the surface's own resolution, the staff space a whole number of surface
// pixels and every staff line on whole rows, so the staff is as sharp at 2x as at 1x and
// each glyph stands centred on the line it belongs to.
#pragma once

#include "engraving/GrandStaffLayout.h"
#include "engraving/MusicFont.h"
#include "platform/classes/Types.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Color.h"

struct TStaffColors {
  TColor Ink = clBlack;
  TColor Lit = RGB(0, 102, 204);  // a sounding note
};

// Draws `layout` with its frame's top-left at `origin` (canvas pixels), `staffSpace`
// canvas pixels a space. Throws EMusicFontMissing before drawing anything when the font
// cannot draw.
void PaintStaff(TCanvas& canvas, const TStaffLayout& layout, TPoint origin, int staffSpace,
                const TStaffColors& colors, TMusicFont& font);

// The surface row, from the frame's top, on which a step's glyphs and lines are
// centred, in 64ths of a pixel: staff lines lie on whole rows, so a line's centre is
// half a row down when it is an odd number of rows thick.
int StepCentre64(const TStaffLayout& layout, TClef staff, int step, int deviceSpace);
// Surface pixels a line of `thickness` staff spaces covers: at least one.
int LinePixels(double thickness, int deviceSpace);
