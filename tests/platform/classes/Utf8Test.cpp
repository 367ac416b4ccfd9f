/*
 * Checks that DecodeUtf8 gives the code points of well-formed UTF-8 and carries on past bytes it
 * cannot decode.
 */
#include "platform/classes/Utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, DecodesWellFormedAndReplacesMalformedBytes) {
  // Each malformed byte gives its own U+FFFD, not one for the whole sequence: the surrogate's ED
  // A0 80 becomes three.
  const struct {
    const char* Name;
    std::string Bytes;
    std::u32string Chars;
  } cases[] = {
      {"ascii", "G A", U"G A"},
      {"two bytes", "\xC3\xA9", U"\u00E9"},
      {"three bytes", "\xE2\x99\xAF", U"\u266F"},
      {"four bytes", "\xF0\x9D\x84\x9E", U"\U0001D11E"},
      {"cut short", "a\xE2\x99", U"a\uFFFD\uFFFD"},
      {"overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"stray continuation", "\x80x", U"\uFFFDx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(DecodeUtf8(c.Bytes), c.Chars);
  }
}
