// A view of 32-bit pixels that a canvas draws on: a bitmap's or a window's framebuffer.
#pragma once

#include "platform/classes/Types.h"

struct TSurface {
  TPixel* Pixels = nullptr;
  int Width = 0;
  int Height = 0;
  int Stride = 0;  // pixels from one row to the next

  TPixel& At(int x, int y) const { return Pixels[y * Stride + x]; }
  TRect Rect() const { return {0, 0, Width, Height}; }
};
