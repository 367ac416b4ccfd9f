#include "platform/media/MediaButtons.h"

#include <array>
#include <string_view>

#include "platform/graphics/ButtonFace.h"

namespace {

// A glyph, top row first: 'x' is ink, '.' is the face.
using TGlyph = std::array<std::string_view, 9>;

// Each picture stands in a 9 × 9 cell, the commands' usual signs: play, pause, stop,
// to the end, to the start, one step on, one step back, record and eject.
constexpr std::array<TGlyph, kMediaButtonCount> kGlyphs = {{
    {"..x......", "..xx.....", "..xxx....", "..xxxx...", "..xxxxx..", "..xxxx...", "..xxx....",
     "..xx.....", "..x......"},
    {".........", ".xxx.xxx.", ".xxx.xxx.", ".xxx.xxx.", ".xxx.xxx.", ".xxx.xxx.", ".xxx.xxx.",
     ".xxx.xxx.", "........."},
    {".........", ".xxxxxxx.", ".xxxxxxx.", ".xxxxxxx.", ".xxxxxxx.", ".xxxxxxx.", ".xxxxxxx.",
     ".xxxxxxx.", "........."},
    {".........", "x...x...x", "xx..xx..x", "xxx.xxx.x", "xxxxxxxxx", "xxx.xxx.x", "xx..xx..x",
     "x...x...x", "........."},
    {".........", "x...x...x", "x..xx..xx", "x.xxx.xxx", "xxxxxxxxx", "x.xxx.xxx", "x..xx..xx",
     "x...x...x", "........."},
    {".........", "..x...x..", "..xx..x..", "..xxx.x..", "..xxxxx..", "..xxx.x..", "..xx..x..",
     "..x...x..", "........."},
    {".........", "..x...x..", "..x..xx..", "..x.xxx..", "..xxxxx..", "..x.xxx..", "..x..xx..",
     "..x...x..", "........."},
    {".........", "...xxx...", "..xxxxx..", ".xxxxxxx.", ".xxxxxxx.", ".xxxxxxx.", "..xxxxx..",
     "...xxx...", "........."},
    {"....x....", "...xxx...", "..xxxxx..", ".xxxxxxx.", "xxxxxxxxx", ".........", "xxxxxxxxx",
     "xxxxxxxxx", "........."},
}};

void DrawGlyph(TCanvas& canvas, const TGlyph& glyph, int left, int top, TColor ink) {
  for (int y = 0; y < static_cast<int>(glyph.size()); ++y)
    for (int x = 0; x < static_cast<int>(glyph[y].size()); ++x)
      if (glyph[y][x] == 'x') canvas.SetPixel(left + x, top + y, ink);
}

}  // namespace

const std::vector<std::string>& MediaButtonNames() {
  static const std::vector<std::string> names = {
      "btPlay", "btPause", "btStop", "btNext", "btPrev", "btStep", "btBack", "btRecord", "btEject"};
  return names;
}

void DrawMediaButton(TCanvas& canvas, const TRect& r, TMPBtnType button, bool works, bool pushed) {
  const TRect inside = DrawButtonFace(canvas, r, pushed);
  const TGlyph& glyph = kGlyphs[button];
  // A pushed face moves its glyph one pixel right and down, as if pressed in.
  const int left = inside.Left + (inside.Width() - static_cast<int>(glyph[0].size())) / 2 + pushed;
  const int top = inside.Top + (inside.Height() - static_cast<int>(glyph.size())) / 2 + pushed;
  if (works) {
    DrawGlyph(canvas, glyph, left, top, button == btRecord ? clRed : clBtnText);
  } else {
    DrawGlyph(canvas, glyph, left + 1, top + 1, clBtnHighlight);
    DrawGlyph(canvas, glyph, left, top, clBtnShadow);
  }
}
