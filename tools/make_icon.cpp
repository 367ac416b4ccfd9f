// make_icon: writes the program's icon as a PNG file of one size for the desktop's icon
// theme, from its text picture (see pack_resources.cpp for the picture's format).
//
//   make_icon <picture.pic> <size> <output.png>
//
// The size is 1 to 1024 pixels a side. The exit status is 1 when the picture cannot be
// read or the file cannot be written, 2 for a wrong command line.
#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/graphics/IconImage.h"
#include "tools/PngEncoder.h"
#include "tools/TextPicture.h"

namespace {

constexpr int kMaxSize = 1024;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

int main(int argc, char** argv) {
  int size = 0;
  const std::string_view sizeText = argc == 4 ? argv[2] : "";
  const auto [end, error] =
      std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
  if (argc != 4 || error != std::errc() || end != sizeText.data() + sizeText.size() || size < 1 ||
      size > kMaxSize) {
    std::cerr << "usage: make_icon <picture.pic> <size 1 to " << kMaxSize << "> <output.png>\n";
    return 2;
  }
  try {
    const TBmpImage picture = ReadTextPicture(ReadFile(argv[1]), argv[1]);
    TIconPicture icon = IconImage(picture, size);
    const std::vector<uint8_t> png = EncodePng({icon.Size, icon.Size, std::move(icon.Pixels)});
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[3]);
  } catch (const std::exception& e) {
    std::cerr << "make_icon: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
