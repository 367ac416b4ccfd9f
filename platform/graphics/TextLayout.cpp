/*
 * Takes accelerator marks out of text and splits text into measured lines. BreakLines cuts at line
 * feeds and hands each paragraph to BreakParagraph, which wraps at spaces by measuring ever longer
 * runs with the caller's function. Lines are offsets into the text passed in, so the caller needs
 * that same text to read them.
 */
#include "platform/graphics/TextLayout.h"

#include <algorithm>

TPrefixedText ParsePrefix(std::u32string_view text) {
  TPrefixedText out;
  out.Chars.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != U'&') {
      out.Chars.push_back(text[i]);
      continue;
    }
    if (++i == text.size()) break;
    // Taken before the character is added, the size is the index it will get: "E&xit" gives "Exit"
    // with Underline 1.
    if (text[i] != U'&' && out.Underline < 0) out.Underline = static_cast<int>(out.Chars.size());
    out.Chars.push_back(text[i]);
  }
  return out;
}

namespace {

// Breaks one paragraph (no "\n" inside) that starts at `offset` of the whole text.
void BreakParagraph(std::u32string_view text, size_t offset, size_t end, int maxWidth,
                    bool wordBreak, const TTextMeasure& measure, std::vector<TTextLine>& lines) {
  auto line = [&](size_t start, size_t stop) {
    return TTextLine{start, stop - start, measure(text.substr(start, stop - start))};
  };
  if (!wordBreak) {
    lines.push_back(line(offset, end));
    return;
  }
  size_t start = offset;
  do {
    // The longest run up to a space (or the end) that fits; the first run when none does.
    TTextLine best;
    bool found = false;
    // With room for 7 characters, "aaa bbb cc" tries "aaa", then "aaa bbb", and stops at the whole
    // text, which is too wide; the next line starts at 8.
    for (size_t stop = start + 1; stop <= end; ++stop) {
      if (stop < end && text[stop] != U' ') continue;
      TTextLine candidate = line(start, stop);
      if (found && candidate.Width > maxWidth) break;
      best = candidate;
      found = true;
      if (candidate.Width > maxWidth) break;
    }
    // Only an empty paragraph gets here with nothing found, since stop otherwise reaches end; it
    // yields one line of length 0.
    if (!found) best = line(start, end);
    lines.push_back(best);
    start = best.Start + best.Length + 1;
  } while (start < end);
}

}  // namespace

std::vector<TTextLine> BreakLines(std::u32string_view text, int maxWidth, bool wordBreak,
                                  bool singleLine, const TTextMeasure& measure) {
  std::vector<TTextLine> lines;
  if (text.empty()) return lines;
  if (singleLine) {
    lines.push_back({0, text.size(), measure(text)});
    return lines;
  }
  size_t start = 0;
  while (true) {
    // Without a further line feed, find gives npos, which becomes the text's size. Text that ends
    // in a line feed gets a last empty line: "a\n" makes two.
    const size_t newline = std::min(text.find(U'\n', start), text.size());
    size_t end = newline;
    if (end > start && text[end - 1] == U'\r' && newline < text.size()) --end;
    BreakParagraph(text, start, end, maxWidth, wordBreak, measure, lines);
    if (newline == text.size()) break;
    start = newline + 1;
  }
  return lines;
}
