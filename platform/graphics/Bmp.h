// The Windows BMP file format: reading and writing 1, 4, 8, 24 and 32 bits per pixel.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/Color.h"

struct TBmpImage {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 24;
  std::vector<TColor> Palette;  // for 1, 4 and 8 bits
  std::vector<TPixel> Pixels;   // top row first
};

// Throws EInvalidGraphic, naming what is wrong, for data that is not a valid BMP.
TBmpImage DecodeBmp(std::span<const uint8_t> data);
// Writes with the image's bits per pixel; a palette format maps each pixel to its
// nearest palette entry.
std::vector<uint8_t> EncodeBmp(const TBmpImage& image);
