// The raised face of the help viewer's buttons and scroll-bar parts, sunken while held.
#pragma once

#include "platform/graphics/Canvas.h"

// Fills r with the face colour inside a two-pixel 3-D frame; returns the inside.
TRect DrawButtonFace(TCanvas& canvas, const TRect& r, bool pressed);
