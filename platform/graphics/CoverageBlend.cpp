/*
 * Mixes one colour into a surface through a coverage map, skipping clear pixels, storing full ones
 * outright and blending the rest channel by channel.
 */
#include "platform/graphics/CoverageBlend.h"

void BlendCoverage(const TSurface& surface, const TRect& clip, int left, int top, int width,
                   int rows, const uint8_t* coverage, TPixel color) {
  // Clipping leaves left and top as they were, so line[x - left] still finds the matching coverage
  // byte.
  const TRect box = Bounds(left, top, width, rows).Intersect(clip).Intersect(surface.Rect());
  for (int y = box.Top; y < box.Bottom; ++y) {
    const uint8_t* line = coverage + static_cast<size_t>(y - top) * width;
    TPixel* row = &surface.At(0, y);
    for (int x = box.Left; x < box.Right; ++x) {
      const uint32_t a = line[x - left];
      if (a == 0) continue;
      if (a == 255) {
        row[x] = color;
        continue;
      }
      uint32_t mixed = 0xFF000000u;
      for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t fg = (color >> shift) & 0xFF, bg = (row[x] >> shift) & 0xFF;
        // Adding 127 rounds to nearest: 200 over 100 at coverage 64 gives 32027 / 255 = 125.
        mixed |= ((fg * a + bg * (255 - a) + 127) / 255) << shift;
      }
      row[x] = mixed;
    }
  }
}
