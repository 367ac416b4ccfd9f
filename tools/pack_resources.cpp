// pack_resources: packs the program's named resources into a C++ source at build time.
//
//   pack_resources <manifest> <output.cpp>   writes the source that registers the resources
//   pack_resources --hex <picture> [palette] prints a picture's BMP bytes as hexadecimal
//                                            lines, for pasting into a layout description;
//                                            with a palette (below), written in its bits
//                                            per pixel and colour table
//
// Errors name the file and line; the exit status is then 1 (2 for a wrong command line).
//
// The manifest
// ------------
// One resource a line, "NAME TYPE path"; '#' starts a comment, blank lines are skipped.
// The path is relative to the manifest's folder and holds no blanks. NAME may hold
// letters, digits, '_', '.' and '-' and is compared without regard to case.
//
//   CHECKED   BITMAP  glyphs/checked.pic
//   MAINICON  ICON    icon.pic
//   TMAINFORM LAYOUT  MainForm.layout
//
//   BITMAP, ICON  a text picture (.pic, below), packed as BMP data, or a .bmp taken as is
//   LAYOUT        a text file (a layout description) taken as is
//
// The text picture (.pic)
// -----------------------
// A header, a legend of one letter a colour, then the rows of letters, one a pixel:
//
//   # The glyph of a ticked box.
//   size 4 3                  width and height, 1 to 4096
//   bits 4                    bits per pixel of the BMP: 1, 4, 8 or 24
//   palette standard16        the BMP's colour table; none for 24 bits
//   . = 255 255 255           a letter and its red, green and blue, each 0 to 255
//   x = 0 0 0
//   pixels                    the rows follow, top row first
//   x..x
//   .xx.
//   x..x
//
// Header lines come in any order before "pixels", each once. A letter is any printable
// character but a blank and '#'. Every row has exactly `width` letters and there are
// exactly `height` rows; comments and blank lines may stand between them. In a palette
// picture every legend colour must be one of the palette's.
//
// The palettes, in the order of their entries:
//   mono         black, white
//   standard16   black, maroon (128,0,0), green (0,128,0), olive (128,128,0),
//                navy (0,0,128), purple (128,0,128), teal (0,128,128), silver (192,192,192),
//                grey (128,128,128), red, lime, yellow, blue, fuchsia, aqua, white
//   standard256  the sixteen of standard16; then a 6 x 6 x 6 colour cube over the levels
//                0, 51, 102, 153, 204, 255, red changing slowest and blue fastest (entry
//                16 + 36 r + 6 g + b); then 24 greys 8, 18, ..., 238 (entries 232 to 255)
// A 1-bit picture takes mono, a 4-bit one mono or standard16, an 8-bit one any of them.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/classes/Exceptions.h"
#include "platform/graphics/Bmp.h"
#include "tools/ResourceManifest.h"
#include "tools/ResourceSource.h"
#include "tools/TextPicture.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Exception(file.string() + ": cannot open the file");
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw Exception(file.string() + ": cannot read the file");
  return text;
}

bool HasExtension(const fs::path& file, std::string_view extension) {
  const std::string e = file.extension().string();
  return e.size() == extension.size() &&
         std::equal(e.begin(), e.end(), extension.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

std::vector<uint8_t> PictureBytes(const fs::path& file) {
  if (HasExtension(file, ".pic")) return EncodeBmp(ReadTextPicture(ReadFile(file), file.string()));
  if (!HasExtension(file, ".bmp"))
    throw Exception(file.string() + ": a picture is a text picture (.pic) or a .bmp file");
  std::vector<uint8_t> bmp = Bytes(ReadFile(file));
  try {
    DecodeBmp(bmp);
  } catch (const Exception& e) {
    throw Exception(file.string() + ": " + e.Message());
  }
  return bmp;
}

std::vector<uint8_t> ResourceBytes(const TManifestEntry& entry, const std::string& manifest) {
  try {
    std::vector<uint8_t> data =
        entry.Type == "LAYOUT" ? Bytes(ReadFile(entry.File)) : PictureBytes(entry.File);
    if (data.empty()) throw Exception(entry.File.string() + ": the file is empty");
    return data;
  } catch (const Exception& e) {
    throw Exception(manifest + ":" + std::to_string(entry.Line) + ": " + entry.Type + " " +
                    entry.Name + ": " + e.Message());
  }
}

void WriteFile(const fs::path& file, const std::string& text) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  out.close();
  if (!out) throw Exception(file.string() + ": cannot write the file");
}

void Pack(const fs::path& manifestFile, const fs::path& output) {
  const std::string manifest = manifestFile.string();
  std::vector<TPackedResource> packed;
  for (const TManifestEntry& entry :
       ReadManifest(ReadFile(manifestFile), manifest, manifestFile.parent_path()))
    packed.push_back({entry.Name, entry.Type, ResourceBytes(entry, manifest)});
  WriteFile(output, ResourceSource(packed, manifest));
}

// The picture written with the named palette's colour table, in the fewest bits that
// hold it; every colour of the picture must be one of the palette's.
std::vector<uint8_t> InPalette(const fs::path& picture, std::string_view paletteName) {
  const std::optional<std::vector<TColor>> palette = NamedPalette(paletteName);
  if (!palette)
    throw Exception("unknown palette \"" + std::string(paletteName) +
                    "\" (mono, standard16 or standard256)");
  TBmpImage image = DecodeBmp(PictureBytes(picture));
  for (TPixel p : image.Pixels)
    if (std::find(palette->begin(), palette->end(), PixelToColor(p)) == palette->end())
      throw Exception(picture.string() + ": a colour of the picture is not in palette " +
                      std::string(paletteName));
  image.BitsPerPixel = palette->size() <= 2 ? 1 : palette->size() <= 16 ? 4 : 8;
  image.Palette = *palette;
  return EncodeBmp(image);
}

void PrintHex(const std::vector<uint8_t>& bmp) {
  constexpr size_t kPerLine = 32;
  for (size_t i = 0; i < bmp.size(); ++i) {
    std::printf("%02x", bmp[i]);
    if (i % kPerLine == kPerLine - 1 || i + 1 == bmp.size()) std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool hex = argc > 1 && std::string_view(argv[1]) == "--hex";
  if (argc != 3 && !(hex && argc == 4)) {
    std::cerr << "usage: pack_resources <manifest> <output.cpp>\n"
                 "       pack_resources --hex <picture.pic> [mono|standard16|standard256]\n";
    return 2;
  }
  try {
    if (hex)
      PrintHex(argc == 4 ? InPalette(argv[2], argv[3]) : PictureBytes(argv[2]));
    else
      Pack(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "pack_resources: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
