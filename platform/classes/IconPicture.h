// One picture of a window's icon, square, at one of the sizes the desktop shows icons at.
#pragma once

#include <vector>

#include "platform/classes/Types.h"

struct TIconPicture {
  int Size = 0;                // pixels across and down
  std::vector<TPixel> Pixels;  // 0xAARRGGBB, top row first; alpha 0 is transparent
};
