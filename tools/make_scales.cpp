// make_scales: writes the thirty scale files of the key table into a folder at build
// time, each under the file name its row gives, holding the scale its text shows. A file
// that already holds the right bytes is left alone, so the build can run this every time.
//
//   make_scales <folder>
//
// The exit status is 1 when a scale text cannot be read or a file cannot be written,
// 2 for a wrong command line.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/key_table.h"
#include "tools/ScaleMidiFile.h"
#include "tools/ScalePitches.h"

namespace {

void WriteScale(const std::filesystem::path& folder, std::string_view fileName,
                std::string_view scaleText) {
  std::string_view title = scaleText;
  while (!title.empty() && title.back() == ' ') title.remove_suffix(1);
  const std::vector<uint8_t> bytes = ScaleMidiFile(ScalePitches(scaleText), title);
  const std::filesystem::path path = folder / fileName;
  std::ifstream in(path, std::ios::binary);
  if (std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}) == bytes) return;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_scales <folder>\n";
    return 2;
  }
  try {
    for (const TKeyRow& row : kKeyTable) {
      WriteScale(argv[1], row.MajorFile, row.MajorScale);
      WriteScale(argv[1], row.MinorFile, row.MinorScale);
    }
  } catch (const std::exception& e) {
    std::cerr << "make_scales: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
