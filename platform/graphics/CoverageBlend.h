// Mixing a colour into a surface by grey-scale coverage, as glyphs are drawn.
#pragma once

#include <cstdint>

#include "platform/classes/Surface.h"
#include "platform/classes/Types.h"

// Coverage of `width` × `rows` bytes (0 none, 255 full), its first byte landing on the
// surface pixel (left, top); only pixels inside `clip` (surface coordinates) change.
void BlendCoverage(const TSurface& surface, const TRect& clip, int left, int top, int width,
                   int rows, const uint8_t* coverage, TPixel color);
