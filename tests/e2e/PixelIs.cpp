/*
 * Passes only on an exact colour match, with no tolerance; a point off the screen fails with its
 * own message.
 */
#include "tests/e2e/PixelIs.h"

::testing::AssertionResult PixelIs(const TScreenshot& shot, int x, int y, uint32_t rgb) {
  // Comes before the read, so a point outside the shot is never looked up.
  if (!shot.Contains(x, y))
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is off the "
                                         << shot.Width << " x " << shot.Height << " screen";
  const uint32_t got = shot.Pixel(x, y);
  if (got == rgb) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << HexColor(got)
                                       << ", expected " << HexColor(rgb);
}
