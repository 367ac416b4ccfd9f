/*
 * Splits text into numbered lines of fields without copying characters: the fields are views into
 * the caller's text, which must outlive them.
 */
#include "tools/SourceLines.h"

#include "platform/classes/Exceptions.h"

namespace {

// Counting '\r' as a blank lets files with CRLF line ends read the same.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

}  // namespace

std::vector<TSourceLine> SourceLines(std::string_view text) {
  std::vector<TSourceLine> lines;
  int number = 0;
  while (!text.empty()) {
    // Skipped lines are counted too, so the numbers match those in the file.
    ++number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // A '#' cuts the line even in the middle of a field.
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> fields = Fields(line);
    if (!fields.empty()) lines.push_back({number, std::move(fields)});
  }
  return lines;
}

void FailAt(const std::string& file, int line, const std::string& message) {
  throw Exception(file + ":" + std::to_string(line) + ": " + message);
}
