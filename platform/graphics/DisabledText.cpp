/*
 * Draws the text in one or two passes through the canvas's own font, recolouring it for each.
 */
#include "platform/graphics/DisabledText.h"

void DrawDisabledText(TCanvas& canvas, const std::string& text, const TRect& r, uint16_t flags,
                      bool embossed) {
  TFont& font = *canvas.Font();
  const TColor color = font.Color();
  if (embossed) {
    TRect highlight = r.Offset(1, 1);
    font.SetColor(clBtnHighlight);
    canvas.DrawText(text, highlight, flags);
  }
  // DrawText can write to its rectangle, so it gets a copy; grey comes last to lie on top.
  TRect grey = r;
  font.SetColor(clGrayText);
  canvas.DrawText(text, grey, flags);
  font.SetColor(color);
}
