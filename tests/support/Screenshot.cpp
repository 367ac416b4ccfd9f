/*
 * Turns 0xRRGGBB pixels into a binary PPM file and a single colour into text.
 */
#include "tests/support/Screenshot.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

void TScreenshot::SavePpm(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << Width << ' ' << Height << "\n255\n";
  for (const uint32_t p : Pixels) {
    const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8),
                         static_cast<char>(p)};
    out.write(rgb, 3);
  }
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string HexColor(uint32_t rgb) {
  char text[8];
  // The mask and the zero padding keep it to six digits: 0xFF000080 gives "#000080".
  std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFFu);
  return text;
}
