// TScreenshot: what an X server's screen showed, as 0xRRGGBB pixels, and how to save it
// for a person to look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TScreenshot {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;  // 0xRRGGBB, row by row

  uint32_t Pixel(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
  // Writes a binary PPM (viewable with most image tools); throws std::runtime_error.
  void SavePpm(const std::string& path) const;
};

// "#RRGGBB", as a check says what it found.
std::string HexColor(uint32_t rgb);
