// One ring of a classic 3-D frame; raised and sunken faces are built from such rings.
#pragma once

#include "platform/graphics/Canvas.h"

// Draws the top and left edges of r in `topLeft` and the bottom and right edges (with
// the corners they share with the others) in `bottomRight`, then shrinks r by one pixel
// on every side.
void FrameRing(TCanvas& canvas, TRect& r, TColor topLeft, TColor bottomRight);
