// The line-oriented text that pack_resources reads: '#' starts a comment that runs to the
// end of the line, and fields are separated by blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TSourceLine {
  int Number = 0;  // counted from 1
  std::vector<std::string_view> Fields;
};

// The lines that hold something, comments and blank lines left out.
std::vector<TSourceLine> SourceLines(std::string_view text);

// Throws Exception("<file>:<line>: <message>").
[[noreturn]] void FailAt(const std::string& file, int line, const std::string& message);
