/*
 * Parses a text picture into a bitmap and holds the table of named palettes. SourceLines supplies
 * the lines, and TPictureReader takes them in three stages: header and legend lines up to
 * "pixels", then checks across the whole header, then the rows. Each stage relies on the one
 * before, since rows are looked up in the legend and measured against the size. The first error
 * throws through FailAt with a line number, so a picture is returned complete or not at all.
 */
#include "tools/TextPicture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "tools/SourceLines.h"

namespace {

constexpr int kMaxSide = 4096;

// The order is the order of the BMP's colour table, and Standard256 starts with these same
// entries.
std::vector<TColor> Standard16() {
  return {clBlack, clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clSilver,
          clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
}

// The sixteen, a 6 x 6 x 6 colour cube (red slowest, blue fastest), then 24 greys.
std::vector<TColor> Standard256() {
  std::vector<TColor> palette = Standard16();
  constexpr std::array<uint8_t, 6> levels{0, 51, 102, 153, 204, 255};
  for (uint8_t r : levels)
    for (uint8_t g : levels)
      for (uint8_t b : levels) palette.push_back(RGB(r, g, b));
  // The greys run from 8 to 8 + 10 * 23 = 238 and bring the total to 16 + 216 + 24 = 256.
  for (int i = 0; i < 24; ++i) {
    const auto v = static_cast<uint8_t>(8 + 10 * i);
    palette.push_back(RGB(v, v, v));
  }
  return palette;
}

// Holds a function instead of the colours, so a palette is built afresh for each caller, who then
// owns it.
struct TNamedPalette {
  std::string_view Name;
  std::vector<TColor> (*Colors)();
};

const std::array<TNamedPalette, 3> kPalettes{{
    {"mono",
     [] {
       return std::vector<TColor>{clBlack, clWhite};
     }},
    {"standard16", Standard16},
    {"standard256", Standard256},
}};

// Writes a colour as the legend does, red first. Red is the lowest byte of a TColor, so 0x0000FF
// reads "255 0 0".
std::string ColorText(TColor c) {
  return std::to_string(c & 0xFF) + " " + std::to_string((c >> 8) & 0xFF) + " " +
         std::to_string((c >> 16) & 0xFF);
}

// Reads one picture per object: Read moves the image out at the end, and the legend and line
// markers are not reset.
class TPictureReader {
 public:
  explicit TPictureReader(const std::string& fileName) : file_(fileName) {}

  TBmpImage Read(std::string_view text) {
    const std::vector<TSourceLine> lines = SourceLines(text);
    size_t i = 0;
    // Fields[0] exists because SourceLines drops lines without fields.
    for (; i < lines.size() && lines[i].Fields[0] != "pixels"; ++i) Header(lines[i]);
    if (i == lines.size())
      FailAt(file_, lines.empty() ? 1 : lines.back().Number, "missing \"pixels\" line");
    if (lines[i].Fields.size() != 1)
      FailAt(file_, lines[i].Number, "\"pixels\" stands alone on its line");
    CheckHeader(lines[i].Number);
    Rows(lines, i + 1);
    return std::move(image_);
  }

 private:
  void Header(const TSourceLine& line) {
    const std::string_view key = line.Fields[0];
    // This test comes before the keywords, so "size = 1 2 3" is refused as a legend entry with too
    // long a letter, not read as a size.
    if (line.Fields.size() >= 2 && line.Fields[1] == "=") return Legend(line);
    if (key == "size") {
      Once(sizeLine_, line);
      Count(line, 3);
      image_.Width = Number(line, 1, 1, kMaxSide);
      image_.Height = Number(line, 2, 1, kMaxSide);
    } else if (key == "bits") {
      Once(bitsLine_, line);
      Count(line, 2);
      image_.BitsPerPixel = Number(line, 1, 1, 24);
      // Number has only limited the range, so values between the allowed ones, such as 16, are
      // caught here.
      if (image_.BitsPerPixel != 1 && image_.BitsPerPixel != 4 && image_.BitsPerPixel != 8 &&
          image_.BitsPerPixel != 24)
        FailAt(file_, line.Number, "bits must be 1, 4, 8 or 24");
    } else if (key == "palette") {
      Once(paletteLine_, line);
      Count(line, 2);
      const auto named =
          std::find_if(kPalettes.begin(), kPalettes.end(),
                       [&](const TNamedPalette& p) { return p.Name == line.Fields[1]; });
      if (named == kPalettes.end())
        FailAt(file_, line.Number,
               "unknown palette \"" + std::string(line.Fields[1]) +
                   "\" (mono, standard16 or standard256)");
      paletteName_ = named->Name;
      image_.Palette = named->Colors();
    } else {
      FailAt(file_, line.Number,
             "unknown line \"" + std::string(key) +
                 "\"; expected size, bits, palette, a legend entry \"x = red green blue\" or "
                 "pixels");
    }
  }

  void Legend(const TSourceLine& line) {
    const std::string_view letter = line.Fields[0];
    if (letter.size() != 1)
      FailAt(file_, line.Number,
             "a legend entry names one letter, not \"" + std::string(letter) + "\"");
    if (line.Fields.size() != 5)
      FailAt(file_, line.Number, "a legend entry reads \"x = red green blue\"");
    // A letter may have only one colour, but two letters may share the same colour.
    for (const TLegendEntry& e : legend_)
      if (e.Letter == letter[0])
        FailAt(file_, line.Number,
               "letter '" + std::string(letter) + "' is already given on line " +
                   std::to_string(e.Line));
    const TColor color = RGB(static_cast<uint8_t>(Number(line, 2, 0, 255)),
                             static_cast<uint8_t>(Number(line, 3, 0, 255)),
                             static_cast<uint8_t>(Number(line, 4, 0, 255)));
    legend_.push_back({letter[0], color, line.Number});
  }

  // The palette must be known before the legend's colours can be checked against it, and
  // the header lines may come in any order, so the checks wait for the "pixels" line.
  void CheckHeader(int pixelsLine) {
    if (!sizeLine_) FailAt(file_, pixelsLine, "missing \"size width height\" line");
    if (!bitsLine_) FailAt(file_, pixelsLine, "missing \"bits\" line (1, 4, 8 or 24)");
    if (image_.BitsPerPixel == 24) {
      if (paletteLine_) FailAt(file_, *paletteLine_, "a 24-bit picture has no palette");
    } else {
      if (!paletteLine_)
        FailAt(file_, pixelsLine, "missing \"palette\" line (mono, standard16 or standard256)");
      // A palette may be smaller than the bits allow, but not larger: standard16 just fits 4 bits
      // (1 << 4 = 16), while standard256 does not.
      if (image_.Palette.size() > (size_t{1} << image_.BitsPerPixel))
        FailAt(file_, *paletteLine_,
               "palette " + std::string(paletteName_) + " has " +
                   std::to_string(image_.Palette.size()) + " colours, too many for " +
                   std::to_string(image_.BitsPerPixel) + " bits per pixel");
      // Pixels get their colours only from the legend, so checking its entries covers every pixel.
      // An entry that no row uses must still be in the palette.
      for (const TLegendEntry& e : legend_)
        if (std::find(image_.Palette.begin(), image_.Palette.end(), e.Color) ==
            image_.Palette.end())
          FailAt(file_, e.Line,
                 "colour " + ColorText(e.Color) + " of '" + std::string(1, e.Letter) +
                     "' is not in palette " + std::string(paletteName_));
    }
    if (legend_.empty()) FailAt(file_, pixelsLine, "no legend entries before \"pixels\"");
  }

  // Takes every line after "pixels" as a row, so nothing else may follow the picture. `row` counts
  // finished rows, which is why the messages add 1.
  void Rows(const std::vector<TSourceLine>& lines, size_t first) {
    image_.Pixels.reserve(static_cast<size_t>(image_.Width) * image_.Height);
    int row = 0;
    for (size_t i = first; i < lines.size(); ++i, ++row) {
      const TSourceLine& line = lines[i];
      // Checked before the row is read, so Pixels never grows past width times height.
      if (row == image_.Height)
        FailAt(file_, line.Number,
               "more rows than the picture's height of " + std::to_string(image_.Height));
      if (line.Fields.size() != 1) FailAt(file_, line.Number, "a row holds no blanks");
      const std::string_view letters = line.Fields[0];
      if (letters.size() != static_cast<size_t>(image_.Width))
        FailAt(file_, line.Number,
               "row " + std::to_string(row + 1) + " has " + std::to_string(letters.size()) +
                   " letters, expected " + std::to_string(image_.Width));
      for (size_t x = 0; x < letters.size(); ++x) {
        const auto e = std::find_if(legend_.begin(), legend_.end(),
                                    [&](const TLegendEntry& l) { return l.Letter == letters[x]; });
        if (e == legend_.end())
          FailAt(file_, line.Number,
                 "unknown letter '" + std::string(1, letters[x]) + "' in column " +
                     std::to_string(x + 1));
        image_.Pixels.push_back(ColorToPixel(e->Color));
      }
    }
    // lines.back() is the last row, or the "pixels" line itself when no rows follow.
    if (row < image_.Height)
      FailAt(file_, lines.back().Number,
             "the picture ends after " + std::to_string(row) + " of " +
                 std::to_string(image_.Height) + " rows");
  }

  // Keeps the line number as well as the fact that the line was seen: CheckHeader points to it
  // when the palette does not suit the bits.
  void Once(std::optional<int>& seenAt, const TSourceLine& line) {
    if (seenAt) FailAt(file_, line.Number, "a second \"" + std::string(line.Fields[0]) + "\" line");
    seenAt = line.Number;
  }

  // `fields` includes the keyword, so "size 4 3" counts as 3, and the message subtracts it again.
  void Count(const TSourceLine& line, size_t fields) {
    if (line.Fields.size() != fields)
      FailAt(file_, line.Number,
             "\"" + std::string(line.Fields[0]) + "\" takes " + std::to_string(fields - 1) +
                 " values, found " + std::to_string(line.Fields.size() - 1));
  }

  // The caller must have checked that `field` exists. The whole field has to be the number: "12x"
  // stops early and fails on `end`, "+5" is refused by from_chars, and a value too large for an
  // int sets `error`.
  int Number(const TSourceLine& line, size_t field, int min, int max) {
    const std::string_view text = line.Fields[field];
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max)
      FailAt(file_, line.Number,
             "\"" + std::string(text) + "\" is not a number from " + std::to_string(min) + " to " +
                 std::to_string(max));
    return value;
  }

  struct TLegendEntry {
    char Letter = 0;
    TColor Color = 0;
    int Line = 0;
  };

  // A reference, so the caller's string must outlive the reader.
  const std::string& file_;
  TBmpImage image_;
  std::vector<TLegendEntry> legend_;
  // These three stay empty until their header line is seen, and then hold its number.
  std::optional<int> sizeLine_;
  std::optional<int> bitsLine_;
  std::optional<int> paletteLine_;
  // Views a literal in kPalettes, not the picture's text.
  std::string_view paletteName_;
};

}  // namespace

TBmpImage ReadTextPicture(std::string_view text, const std::string& fileName) {
  return TPictureReader(fileName).Read(text);
}

// The match is exact, including case. The caller gets its own copy of the colours.
std::optional<std::vector<TColor>> NamedPalette(std::string_view name) {
  for (const TNamedPalette& p : kPalettes)
    if (p.Name == name) return p.Colors();
  return std::nullopt;
}
