/*
 * Turns the colour values used by fonts and canvases into surface pixels and back. System colours
 * resolve through one constant table, so the same value gives the same RGB on every call.
 * ColorToPixel goes through ColorToRGB first and so accepts both kinds of colour; PixelToColor
 * yields only plain RGB. The name table serves properties that store colours by name, such as the
 * font's.
 */
#include "platform/graphics/Color.h"

#include <array>

namespace {
// The classic grey desktop scheme, by system colour index.
constexpr std::array<TColor, 21> kScheme = {
    RGB(192, 192, 192),  //  0 scroll bar
    RGB(0, 128, 128),    //  1 desktop background
    RGB(0, 0, 128),      //  2 active caption
    RGB(128, 128, 128),  //  3 inactive caption
    RGB(192, 192, 192),  //  4 menu
    RGB(255, 255, 255),  //  5 window
    RGB(0, 0, 0),        //  6 window frame
    RGB(0, 0, 0),        //  7 menu text
    RGB(0, 0, 0),        //  8 window text
    RGB(255, 255, 255),  //  9 caption text
    RGB(192, 192, 192),  // 10 active border
    RGB(192, 192, 192),  // 11 inactive border
    RGB(128, 128, 128),  // 12 application workspace
    RGB(0, 0, 128),      // 13 highlight
    RGB(255, 255, 255),  // 14 highlight text
    RGB(192, 192, 192),  // 15 button face
    RGB(128, 128, 128),  // 16 button shadow
    RGB(128, 128, 128),  // 17 grey text
    RGB(0, 0, 0),        // 18 button text
    RGB(192, 192, 192),  // 19 inactive caption text
    RGB(255, 255, 255),  // 20 button highlight
};
}  // namespace

TColor ColorToRGB(TColor color) {
  // A non-negative value is already RGB; the mask drops any bits above blue.
  if (color >= 0) return color & 0xFFFFFF;
  // The encoding is undone to index the scheme: clBtnFace, -16, gives 15. A value below
  // clBtnHighlight, such as -22, gives 21, past the table's end, and becomes black.
  const int index = -1 - color;
  return index < static_cast<int>(kScheme.size()) ? kScheme[index] : clBlack;
}

TPixel ColorToPixel(TColor color) {
  const uint32_t c = static_cast<uint32_t>(ColorToRGB(color));
  // TColor keeps red in the low byte and the pixel keeps blue there, so the two swap and alpha is
  // set to opaque: clNavy, 0x800000, becomes 0xFF000080.
  return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

TColor PixelToColor(TPixel p) {
  // Alpha is dropped, and a system colour that was drawn comes back as its RGB value.
  return RGB(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p));
}

const TNamedConstants& ColorConstants() {
  // Built once and kept, because TFont's class information is given its address.
  static const TNamedConstants names = {
      {"clScrollBar", clScrollBar},
      {"clBackground", clBackground},
      {"clActiveCaption", clActiveCaption},
      {"clInactiveCaption", clInactiveCaption},
      {"clMenu", clMenu},
      {"clWindow", clWindow},
      {"clWindowFrame", clWindowFrame},
      {"clMenuText", clMenuText},
      {"clWindowText", clWindowText},
      {"clCaptionText", clCaptionText},
      {"clActiveBorder", clActiveBorder},
      {"clInactiveBorder", clInactiveBorder},
      {"clAppWorkSpace", clAppWorkSpace},
      {"clHighlight", clHighlight},
      {"clHighlightText", clHighlightText},
      {"clBtnFace", clBtnFace},
      {"clBtnShadow", clBtnShadow},
      {"clGrayText", clGrayText},
      {"clBtnText", clBtnText},
      {"clInactiveCaptionText", clInactiveCaptionText},
      {"clBtnHighlight", clBtnHighlight},
      {"clBlack", clBlack},
      {"clMaroon", clMaroon},
      {"clGreen", clGreen},
      {"clOlive", clOlive},
      {"clNavy", clNavy},
      {"clPurple", clPurple},
      {"clTeal", clTeal},
      {"clGray", clGray},
      {"clSilver", clSilver},
      {"clRed", clRed},
      {"clLime", clLime},
      {"clYellow", clYellow},
      {"clBlue", clBlue},
      {"clFuchsia", clFuchsia},
      {"clAqua", clAqua},
      {"clWhite", clWhite},
  };
  return names;
}
