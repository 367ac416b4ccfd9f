// The font-independent part of drawing text: accelerator prefixes and line breaking.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Text with its accelerator prefixes taken out: "&x" leaves x and marks it underlined
// (the first such character; later ones are not underlined), "&&" leaves one "&" and a
// lone trailing "&" leaves nothing.
struct TPrefixedText {
  std::u32string Chars;
  int Underline = -1;  // index into Chars, -1 for none
};
TPrefixedText ParsePrefix(std::u32string_view text);

// One line of laid-out text: Chars[Start, Start + Length) and its width in pixels.
struct TTextLine {
  size_t Start = 0;
  size_t Length = 0;
  int Width = 0;
};

using TTextMeasure = std::function<int(std::u32string_view)>;

// Splits text into lines. Unless singleLine, every "\n" ends a line (a "\r" before it is
// dropped). With wordBreak a line also ends at the last space where it still fits
// maxWidth; that space is dropped, every other space counts. A word wider than maxWidth
// stands alone on its line. Empty text has no lines.
std::vector<TTextLine> BreakLines(std::u32string_view text, int maxWidth, bool wordBreak,
                                  bool singleLine, const TTextMeasure& measure);
