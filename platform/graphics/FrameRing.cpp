/*
 * Draws a one-pixel ring as four filled strips with the canvas's own brush, which stays solid and
 * in the bottomRight colour afterwards.
 */
#include "platform/graphics/FrameRing.h"

void FrameRing(TCanvas& canvas, TRect& r, TColor topLeft, TColor bottomRight) {
  if (r.IsEmpty()) return;
  TBrush& brush = *canvas.Brush();
  brush.SetStyle(bsSolid);
  brush.SetColor(topLeft);
  // Stopping at Right - 1 leaves the corner to the right strip: for {0, 0, 10, 10} this covers x 0
  // to 8.
  canvas.FillRect({r.Left, r.Top, r.Right - 1, r.Top + 1});
  canvas.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom - 1});
  brush.SetColor(bottomRight);
  canvas.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom});
  canvas.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom});
  r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
}
