/*
 * Saves a screenshot as a binary PPM image and words colours and pixel mismatches for test
 * messages.
 */
#include "tests/e2e/Screenshot.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

void TScreenshot::SavePpm(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << Width << ' ' << Height << "\n255\n";
  for (const uint32_t p : Pixels) {
    // Red goes first and the top byte is dropped: 0xE0A020 becomes the bytes E0 A0 20.
    const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8),
                         static_cast<char>(p)};
    out.write(rgb, 3);
  }
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string HexColor(uint32_t rgb) {
  // Holds '#', six digits and the closing null; the mask below keeps it to six.
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFFu);
  return text;
}

::testing::AssertionResult PixelIs(const TScreenshot& shot, int x, int y, uint32_t rgb) {
  // Pixel does not check its indices, so this must come first.
  if (!shot.Contains(x, y))
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is off the "
                                         << shot.Width << " x " << shot.Height << " screen";
  const uint32_t got = shot.Pixel(x, y);
  if (got == rgb) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << HexColor(got)
                                       << ", expected " << HexColor(rgb);
}
