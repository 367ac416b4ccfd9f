/*
 * Checks the two steps that prepare text for drawing: ParsePrefix takes the ampersands out and
 * reports which character to underline, and BreakLines cuts text into lines for a given width.
 * Both work on decoded characters, so the helpers here convert from UTF-8 and back. Since Measure
 * makes each character 10 pixels wide, a width of 50 holds five characters.
 */
#include "platform/graphics/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classes/Utf8.h"

namespace {

// Cuts each character to one byte, so it suits ASCII cases only.
std::string Narrow(std::u32string_view s) {
  return std::string(s.begin(), s.end());
}

// Every character 10 pixels wide, so the widths in the cases are easy to follow.
int Measure(std::u32string_view s) {
  return static_cast<int>(s.size()) * 10;
}

// Returns the text of the lines, and checks on the way that each reported width is that of its own
// part.
std::vector<std::string> Lines(const std::string& text, int maxWidth, bool wordBreak,
                               bool singleLine = false) {
  const std::u32string chars = DecodeUtf8(text);
  std::vector<std::string> out;
  for (const TTextLine& line : BreakLines(chars, maxWidth, wordBreak, singleLine, Measure)) {
    const std::u32string_view part = std::u32string_view(chars).substr(line.Start, line.Length);
    EXPECT_EQ(line.Width, Measure(part)) << Narrow(part);
    out.push_back(Narrow(part));
  }
  return out;
}

}  // namespace

TEST(TextLayout, ParsesAcceleratorPrefixes) {
  // Underline is an index into the stripped text, or -1 for none. In "&&&x" the first two give a
  // literal "&" and the third marks x, now at index 1. In "&a&b" the first mark wins.
  const struct {
    const char* Text;
    const char* Chars;
    int Underline;
  } cases[] = {
      {"&File", "File", 0}, {"a&&b", "a&b", -1}, {"ends&", "ends", -1}, {"&&&x", "&x", 1},
      {"E&xit", "Exit", 1}, {"&a&b", "ab", 0},   {"&", "", -1},         {"", "", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const TPrefixedText parsed = ParsePrefix(DecodeUtf8(c.Text));
    EXPECT_EQ(Narrow(parsed.Chars), c.Chars);
    EXPECT_EQ(parsed.Underline, c.Underline);
  }
}

TEST(TextLayout, BreaksLines) {
  using L = std::vector<std::string>;
  const struct {
    const char* Name;
    const char* Text;
    int MaxWidth;
    bool WordBreak;
    bool SingleLine;
    L Expected;
  } cases[] = {
      {"fits", "2# f,c", 60, true, false, {"2# f,c"}},
      {"leading space kept", " 2# f,c", 40, true, false, {" 2#", "f,c"}},
      {"leading space kept when it fits", " 2# f,c", 70, true, false, {" 2# f,c"}},
      {"breaks at the last space that fits", "G A B C D", 50, true, false, {"G A B", "C D"}},
      {"long word alone", "abc defgh ij", 40, true, false, {"abc", "defgh", "ij"}},
      {"long first word alone", "abcdefgh ij", 40, true, false, {"abcdefgh", "ij"}},
      {"trailing space counts", "ab ", 30, true, false, {"ab "}},
      {"trailing break space dropped", "ab ", 20, true, false, {"ab"}},
      {"only the break space dropped", "a  b", 20, true, false, {"a ", "b"}},
      {"no word break", "abc defgh ij", 40, false, false, {"abc defgh ij"}},
      {"newline", "a\nb c", 100, false, false, {"a", "b c"}},
      {"carriage return and newline", "a\r\nb", 100, true, false, {"a", "b"}},
      {"empty lines", "\n\n", 100, true, false, {"", "", ""}},
      {"single line ignores newlines", "a\nb c", 10, true, true, {"a\nb c"}},
      {"empty text", "", 100, true, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Lines(c.Text, c.MaxWidth, c.WordBreak, c.SingleLine), c.Expected);
  }
}
