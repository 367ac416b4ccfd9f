// The program's icon for the desktop's icon theme, at one of the theme's sizes, from its
// square picture.
#pragma once

#include "platform/graphics/Bmp.h"
#include "tools/PngEncoder.h"

// `picture` scaled to `size` x `size` pixels by nearest neighbour, so its pixels stay
// sharp squares (or, smaller, every other one is kept). Its background, the colour of its
// top-left pixel as far as it reaches in from the edges, is transparent: the desktop
// draws an icon on its own background, and a square of window grey around a round icon
// looks like a fault. Throws std::invalid_argument for a picture that is not square or
// a size below 1.
TRgbaImage IconImage(const TBmpImage& picture, int size);
