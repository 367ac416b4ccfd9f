// The raised face of a push button, an arrow or a thumb, sunken while pressed: the face
// colour inside a two-pixel 3-D frame.
#pragma once

#include "platform/graphics/Canvas.h"

// Draws the face into r; returns the inside of its frame.
TRect DrawButtonFace(TCanvas& canvas, const TRect& r, bool pressed);
