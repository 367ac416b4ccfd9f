// The whole of a file, byte for byte: what a test gave a program or found that it wrote.
// A file that cannot be read gives an empty text, which the test's checks then report.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
