// Writes PNG files of 8-bit RGBA pictures. The image data goes into deflate's stored
// (uncompressed) blocks, so no compression library is needed: the program's icons are
// small, and a PNG reader must read stored blocks like any other.
#pragma once

#include <cstdint>
#include <vector>

struct TRgbaImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;  // 0xAARRGGBB, top row first
};

// Throws std::invalid_argument when the pixels do not fill the size, or the size is not
// 1 to 65535 on each side.
std::vector<uint8_t> EncodePng(const TRgbaImage& image);
