/*
 * Draws two nested rings whose light and dark colours swap when pressed, then fills what they
 * leave of the rectangle and returns it.
 */
#include "platform/graphics/ButtonFace.h"

#include "platform/graphics/FrameRing.h"

TRect DrawButtonFace(TCanvas& canvas, const TRect& r, bool pressed) {
  TRect inside = r;
  if (pressed) {
    FrameRing(canvas, inside, clWindowFrame, clBtnHighlight);
    FrameRing(canvas, inside, clBtnShadow, clBtnFace);
  } else {
    FrameRing(canvas, inside, clBtnHighlight, clWindowFrame);
    FrameRing(canvas, inside, clBtnFace, clBtnShadow);
  }
  // The caller's brush keeps this style and colour afterwards.
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(clBtnFace);
  canvas.FillRect(inside);
  return inside;
}
