/*
 * Draws two nested rings, each FrameRing call shrinking `inside` by a pixel, then fills the rest;
 * pressing swaps the two colours of each ring. For {0, 0, 80, 24} it returns {2, 2, 78, 22}.
 */
#include "platform/help/HelpButtonFace.h"

#include "platform/graphics/FrameRing.h"

TRect DrawButtonFace(TCanvas& canvas, const TRect& r, bool pressed) {
  TRect inside = r;
  if (pressed) {
    FrameRing(canvas, inside, clBlack, clBtnHighlight);
    FrameRing(canvas, inside, clBtnShadow, clBtnFace);
  } else {
    FrameRing(canvas, inside, clBtnHighlight, clBlack);
    FrameRing(canvas, inside, clBtnFace, clBtnShadow);
  }
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(clBtnFace);
  canvas.FillRect(inside);
  return inside;
}
