// Reading checks every size and offset against the data before it touches a byte, and
// caps the picture's size, so corrupt or hostile data fails with a message instead of
// reading out of bounds or allocating without limit.
#include "platform/graphics/Bmp.h"

#include <bit>
#include <string>
#include <unordered_map>

#include "platform/classes/Exceptions.h"

namespace {

constexpr int kMaxSide = 16384;
// A full side of 16384 leaves room for 4096 in the other direction, as their product is exactly
// 2^26. At 32 bits per pixel that is 2^28 bytes, so the sizes EncodeBmp writes fit their 32-bit
// fields.
constexpr int64_t kMaxPixels = int64_t{1} << 26;
constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;

[[noreturn]] void Fail(const std::string& what) {
  throw EInvalidGraphic(what);
}

// U16 and U32 take the low byte first and do not check the range, so callers must have compared
// the data's length beforehand.
uint16_t U16(std::span<const uint8_t> d, size_t at) {
  return static_cast<uint16_t>(d[at] | d[at + 1] << 8);
}

uint32_t U32(std::span<const uint8_t> d, size_t at) {
  // The last byte is widened to unsigned before the shift, because 0x80 or more would otherwise
  // reach the sign bit of an int.
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

// Rounds a row up to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 gives 4
// units, so 16 bytes, one of them padding.
int64_t RowBytes(int64_t width, int bits) {
  return (width * bits + 31) / 32 * 4;
}

std::string BitsPerPixelText(int bits) {
  return std::to_string(bits) + (bits == 1 ? " bit per pixel" : " bits per pixel");
}

bool ValidBits(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

// Why a picture stored with this compression cannot be read, and what to do instead.
std::string CompressionRefusal(uint32_t compression) {
  switch (compression) {
    case 1:
      return "compressed BMP (RLE8) is not supported; save the picture uncompressed";
    case 2:
      return "compressed BMP (RLE4) is not supported; save the picture uncompressed";
    case 4:
      return "BMP holding a JPEG picture is not supported; save it as an uncompressed BMP";
    case 5:
      return "BMP holding a PNG picture is not supported; save it as an uncompressed BMP";
    case 6:
      return "BMP with colour masks that include alpha is not supported; save the picture "
             "uncompressed";
    default:
      return "BMP compression type " + std::to_string(compression) +
             " is unknown; save the picture uncompressed";
  }
}

// What the headers say, checked against the data's length.
struct TLayout {
  int Width = 0;
  int Height = 0;
  bool TopDown = false;
  int Bits = 0;
  int Shifts[3] = {16, 8, 0};  // where red, green and blue lie in a 32-bit pixel
  size_t PaletteOffset = 0;
  int PaletteEntrySize = 4;
  // Stays 0 for 24 and 32 bits, where a pixel holds its colour itself.
  int PaletteCount = 0;
  size_t PixelOffset = 0;
  size_t Stride = 0;
};

// The shift that brings a channel's mask down to 0xFF, or -1 when the mask is not
// 8 adjacent bits.
int ChannelShift(uint32_t mask) {
  // countr_zero gives 32 for an empty mask, and shifting a 32-bit value that far is undefined.
  if (mask == 0) return -1;
  const int shift = std::countr_zero(mask);
  // 0x00FF0000 gives shift 16 and leaves 0xFF, so it passes; 0x7C00 gives shift 10 but leaves
  // 0x1F, so it is refused.
  return mask >> shift == 0xFF ? shift : -1;
}

// Masks of 8 adjacent bits each, in any order, read exactly; other widths would need
// scaling, so they are refused.
void ReadMasks(std::span<const uint8_t> data, size_t at, TLayout& l) {
  if (data.size() < at + 12) Fail("BMP data ends inside the colour masks");
  const uint32_t masks[3] = {U32(data, at), U32(data, at + 4), U32(data, at + 8)};
  bool usable = true;
  for (int c = 0; c < 3; ++c) {
    l.Shifts[c] = ChannelShift(masks[c]);
    usable = usable && l.Shifts[c] >= 0;
  }
  if (usable) return;
  // The bit counts only choose the message: three masks of 8 bits that still failed must include
  // one with a gap, such as 0x1F7.
  const int bits[3] = {std::popcount(masks[0]), std::popcount(masks[1]), std::popcount(masks[2])};
  if (bits[0] == 8 && bits[1] == 8 && bits[2] == 8)
    Fail("BMP colour masks have gaps in them; only masks of 8 adjacent bits are supported");
  Fail("BMP colour masks of " + std::to_string(bits[0]) + ", " + std::to_string(bits[1]) + " and " +
       std::to_string(bits[2]) +
       " bits for red, green and blue are not supported; only 8 bits each");
}

// Takes 64-bit values so that a negated height of -2^31 and the product both fit. The sides are
// checked before the product: 8192 x 16384 passes the side limit but is 2^27 pixels and fails.
void CheckSize(int64_t width, int64_t height) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (width <= 0 || height <= 0) Fail("BMP size " + size + " is not positive");
  if (width > kMaxSide || height > kMaxSide)
    Fail("BMP size " + size + " is larger than " + std::to_string(kMaxSide) + " pixels a side");
  if (width * height > kMaxPixels)
    Fail("BMP size " + size + " has more than " + std::to_string(kMaxPixels) + " pixels");
}

// The order of the checks matters, because later reads and unsigned subtractions rely on earlier
// tests, and DecodeBmp indexes the data without testing ranges again.
TLayout ReadLayout(std::span<const uint8_t> data) {
  if (data.size() < kFileHeaderSize) Fail("BMP data ends inside the file header");
  if (data[0] != 'B' || data[1] != 'M') Fail("not a BMP picture: the data does not start with BM");
  if (data.size() < kFileHeaderSize + 4) Fail("BMP data ends inside the bitmap header");
  const uint32_t headerSize = U32(data, kFileHeaderSize);
  if (headerSize != kCoreHeaderSize && headerSize != 40 && headerSize != 52 && headerSize != 56 &&
      headerSize != 108 && headerSize != 124)
    Fail("BMP bitmap header of " + std::to_string(headerSize) +
         " bytes is not supported (12, 40, 52, 56, 108 or 124)");
  if (data.size() < kFileHeaderSize + headerSize) Fail("BMP data ends inside the bitmap header");

  TLayout l;
  const size_t h = kFileHeaderSize;
  int64_t width, height;
  int planes;
  uint32_t compression = kBiRgb, colorsUsed = 0;
  // The 12-byte header has unsigned 16-bit sides and neither compression nor colour count, so
  // those two keep 0 and its rows are never top-down.
  if (headerSize == kCoreHeaderSize) {
    width = U16(data, h + 4);
    height = U16(data, h + 6);
    planes = U16(data, h + 8);
    l.Bits = U16(data, h + 10);
    l.PaletteEntrySize = 3;
  } else {
    // The sign matters: a negative height marks rows stored from the top, while a negative width
    // is rejected by CheckSize.
    width = static_cast<int32_t>(U32(data, h + 4));
    height = static_cast<int32_t>(U32(data, h + 8));
    planes = U16(data, h + 12);
    l.Bits = U16(data, h + 14);
    compression = U32(data, h + 16);
    colorsUsed = U32(data, h + 32);
  }
  if (planes != 1) Fail("BMP with " + std::to_string(planes) + " colour planes is not supported");
  // A compressed picture's bit count may be 0, so its compression is the cause to name.
  if (compression != kBiRgb && compression != kBiBitfields) Fail(CompressionRefusal(compression));
  if (!ValidBits(l.Bits))
    Fail("BMP with " + BitsPerPixelText(l.Bits) + " is not supported (1, 4, 8, 24 or 32)");
  l.PaletteOffset = h + headerSize;
  if (compression == kBiBitfields) {
    if (l.Bits != 32)
      Fail("BMP colour masks (bit fields) with " + BitsPerPixelText(l.Bits) +
           " are not supported; save the picture uncompressed");
    // A 40-byte header is followed by the three masks; larger headers hold them.
    ReadMasks(data, h + kInfoHeaderSize, l);
    // The table then starts at 14 + 40 + 12 = 66, the same place as after a 52-byte header that
    // holds the masks.
    if (headerSize == kInfoHeaderSize) l.PaletteOffset += 12;
  }
  l.TopDown = height < 0;
  CheckSize(width, l.TopDown ? -height : height);
  l.Width = static_cast<int>(width);
  l.Height = static_cast<int>(l.TopDown ? -height : height);

  l.PixelOffset = U32(data, 10);
  // Also keeps the unsigned subtraction for room from wrapping round.
  if (l.PixelOffset < l.PaletteOffset)
    Fail("BMP pixel data offset " + std::to_string(l.PixelOffset) + " points inside the headers");
  if (l.Bits <= 8) {
    const uint32_t full = 1u << l.Bits;
    if (colorsUsed > full)
      Fail("BMP colour table of " + std::to_string(colorsUsed) + " entries is too large for " +
           BitsPerPixelText(l.Bits));
    // A count of 0 stands for the full table of 2, 16 or 256 entries.
    l.PaletteCount = static_cast<int>(colorsUsed == 0 ? full : colorsUsed);
    // Where the size is only implied by the depth, writers often store fewer entries and
    // start the pixels right after them; the pixel offset then tells how many there are.
    const size_t room = (l.PixelOffset - l.PaletteOffset) / l.PaletteEntrySize;
    // For 8 bits with a 40-byte header and pixels at 118, room is (118 - 54) / 4 = 16, so 16
    // entries are read instead of 256.
    if (colorsUsed == 0 && room < full) {
      if (room == 0) Fail("BMP with " + BitsPerPixelText(l.Bits) + " has no colour table");
      l.PaletteCount = static_cast<int>(room);
    }
  }
  const size_t paletteEnd =
      l.PaletteOffset + static_cast<size_t>(l.PaletteCount) * l.PaletteEntrySize;
  if (paletteEnd > data.size()) Fail("BMP data ends inside the colour table");
  if (l.PixelOffset < paletteEnd)
    Fail("BMP pixel data offset " + std::to_string(l.PixelOffset) +
         " points inside the colour table of " + std::to_string(l.PaletteCount) + " entries");
  // Needed before the subtraction below, which would wrap for an offset past the end; an offset
  // exactly at the end gives 0 rows and fails there.
  if (l.PixelOffset > data.size())
    Fail("BMP pixel data offset " + std::to_string(l.PixelOffset) + " lies past the end of the " +
         std::to_string(data.size()) + " bytes of data");
  l.Stride = static_cast<size_t>(RowBytes(l.Width, l.Bits));
  // Counts whole strides, so the last row needs its padding as well. For 2 x 3 pixels of 24 bits
  // the stride is 8, and 20 bytes left make 2 rows, which fails at row 3.
  const size_t rows = (data.size() - l.PixelOffset) / l.Stride;
  if (rows < static_cast<size_t>(l.Height))
    Fail("BMP data ends inside the pixel data, at row " + std::to_string(rows + 1) + " of " +
         std::to_string(l.Height));
  return l;
}

// The leftmost pixel sits in the highest bits of its byte: at 1 bit, x = 10 is bit 5 of byte 1; at
// 4 bits, x = 3 is the low half of byte 1.
int PaletteIndex(const uint8_t* row, int x, int bits) {
  switch (bits) {
    case 1:
      return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4:
      return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
    default:
      return row[x];
  }
}

}  // namespace

// ReadLayout does the range checks before the picture is allocated, so the loops only have to test
// palette indices, which depend on the pixel data itself.
TBmpImage DecodeBmp(std::span<const uint8_t> data) {
  const TLayout l = ReadLayout(data);
  TBmpImage image;
  image.Width = l.Width;
  image.Height = l.Height;
  image.BitsPerPixel = l.Bits;
  std::vector<TPixel> palettePixels;
  for (int i = 0; i < l.PaletteCount; ++i) {
    // Entries are stored blue, green, red; a fourth byte, if there is one, is skipped by the entry
    // size.
    const uint8_t* e = &data[l.PaletteOffset + static_cast<size_t>(i) * l.PaletteEntrySize];
    image.Palette.push_back(RGB(e[2], e[1], e[0]));
    palettePixels.push_back(ColorToPixel(image.Palette.back()));
  }

  image.Pixels.resize(static_cast<size_t>(l.Width) * l.Height);
  for (int r = 0; r < l.Height; ++r) {
    const uint8_t* row = &data[l.PixelOffset + static_cast<size_t>(r) * l.Stride];
    // Rows normally come bottom first: with a height of 3, stored row 0 becomes y = 2.
    const int y = l.TopDown ? r : l.Height - 1 - r;
    TPixel* out = &image.Pixels[static_cast<size_t>(y) * l.Width];
    for (int x = 0; x < l.Width; ++x) {
      if (l.Bits <= 8) {
        const int index = PaletteIndex(row, x, l.Bits);
        // An index past a short colour table has no colour; guessing one would hide the fault.
        if (index >= l.PaletteCount)
          Fail("BMP pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") uses colour " +
               std::to_string(index) + " of a colour table with " + std::to_string(l.PaletteCount) +
               " entries");
        out[x] = palettePixels[index];
      } else {
        const uint8_t* p = row + static_cast<size_t>(x) * (l.Bits / 8);
        if (l.Bits == 32) {
          const uint32_t v = p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
          // Moves each channel from its mask's place to the fixed order of a pixel. The top byte
          // is set to 0xFF whatever the file holds, so stored alpha is dropped.
          out[x] = 0xFF000000u | (v >> l.Shifts[0] & 0xFF) << 16 | (v >> l.Shifts[1] & 0xFF) << 8 |
                   (v >> l.Shifts[2] & 0xFF);
        } else {
          out[x] = 0xFF000000u | p[0] | p[1] << 8 | p[2] << 16;
        }
      }
    }
  }
  return image;
}

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// The square root is left out because only comparisons matter; the largest sum, 3 x 255 x 255 =
// 195075, fits an int.
int SquaredDistance(TColor a, TColor b) {
  int sum = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int d = ((a >> shift) & 0xFF) - ((b >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

// The colour table a palette picture is written with: its own, or the colours its
// pixels use in order of first appearance.
std::vector<TColor> WrittenPalette(const TBmpImage& image) {
  const size_t capacity = size_t{1} << image.BitsPerPixel;
  std::vector<TColor> palette;
  if (!image.Palette.empty()) {
    if (image.Palette.size() > capacity)
      Fail("a colour table of " + std::to_string(image.Palette.size()) + " entries does not fit " +
           BitsPerPixelText(image.BitsPerPixel));
    for (TColor c : image.Palette) palette.push_back(ColorToRGB(c));
    return palette;
  }
  std::unordered_map<TPixel, bool> seen;
  for (TPixel p : image.Pixels) {
    if (!seen.emplace(p, true).second) continue;
    // Tested only for a colour not seen before, so at 4 bits 16 colours fit and the 17th throws.
    if (palette.size() == capacity)
      Fail("the picture has more than " + std::to_string(capacity) + " colours, too many for " +
           BitsPerPixelText(image.BitsPerPixel));
    palette.push_back(PixelToColor(p));
  }
  return palette;
}

// Palette indices of the pixels: the exact colour where the table has it, else the nearest.
std::vector<uint8_t> PaletteIndices(const TBmpImage& image, const std::vector<TColor>& palette) {
  std::unordered_map<TPixel, uint8_t> cache;
  std::vector<uint8_t> indices;
  indices.reserve(image.Pixels.size());
  for (TPixel p : image.Pixels) {
    auto it = cache.find(p);
    if (it == cache.end()) {
      const TColor c = PixelToColor(p);
      size_t best = 0;
      // Starts from entry 0 and stops at an exact match; the strict comparison lets the lowest
      // index win a tie. The table cannot be empty here, because EncodeBmp has made sure of at
      // least one pixel.
      for (size_t i = 1; i < palette.size() && palette[best] != c; ++i)
        if (SquaredDistance(palette[i], c) < SquaredDistance(palette[best], c)) best = i;
      // The index fits a byte because WrittenPalette allows at most 256 entries.
      it = cache.emplace(p, static_cast<uint8_t>(best)).first;
    }
    indices.push_back(it->second);
  }
  return indices;
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const TBmpImage& image) {
  const int bits = image.BitsPerPixel;
  if (!ValidBits(bits))
    Fail("cannot write BMP with " + BitsPerPixelText(bits) + " (1, 4, 8, 24 or 32)");
  CheckSize(image.Width, image.Height);
  const size_t count = static_cast<size_t>(image.Width) * image.Height;
  if (image.Pixels.size() != count)
    Fail("cannot write BMP: the picture holds " + std::to_string(image.Pixels.size()) +
         " pixels instead of " + std::to_string(count));

  std::vector<TColor> palette;
  std::vector<uint8_t> indices;
  if (bits <= 8) {
    palette = WrittenPalette(image);
    indices = PaletteIndices(image, palette);
  }
  const size_t stride = static_cast<size_t>(RowBytes(image.Width, bits));
  // For 3 x 2 pixels of 4 bits with 5 colours, the stride is 4, the pixels start at 14 + 40 + 20 =
  // 74 and the total is 82 bytes.
  const size_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + palette.size() * 4;
  const size_t total = pixelOffset + stride * image.Height;

  std::vector<uint8_t> out;
  out.reserve(total);
  out.push_back('B');
  out.push_back('M');
  Put32(out, static_cast<uint32_t>(total));
  Put32(out, 0);
  Put32(out, static_cast<uint32_t>(pixelOffset));
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<uint32_t>(image.Width));
  Put32(out, static_cast<uint32_t>(image.Height));
  Put16(out, 1);
  Put16(out, static_cast<uint32_t>(bits));
  Put32(out, kBiRgb);
  Put32(out, static_cast<uint32_t>(stride * image.Height));
  Put32(out, 3780);  // 96 pixels per inch
  Put32(out, 3780);
  // The actual count, never 0 for a palette format, so a reader does not assume a full table.
  Put32(out, static_cast<uint32_t>(palette.size()));
  Put32(out, 0);
  for (TColor c : palette) {
    // A TColor has red in its low byte, so the bytes go out from the high end to give blue, green,
    // red, as DecodeBmp expects.
    out.push_back(static_cast<uint8_t>(c >> 16));
    out.push_back(static_cast<uint8_t>(c >> 8));
    out.push_back(static_cast<uint8_t>(c));
    out.push_back(0);
  }

  for (int y = image.Height - 1; y >= 0; --y) {
    const size_t rowStart = out.size();
    // The zeros fill the padding and give the 1-bit and 4-bit cases, which only set bits with |=,
    // a blank start.
    out.resize(rowStart + stride, 0);
    uint8_t* row = &out[rowStart];
    const size_t first = static_cast<size_t>(y) * image.Width;
    for (int x = 0; x < image.Width; ++x) {
      const TPixel p = image.Pixels[first + x];
      switch (bits) {
        case 1:
          row[x >> 3] |= static_cast<uint8_t>(indices[first + x] << (7 - (x & 7)));
          break;
        case 4:
          row[x >> 1] |= static_cast<uint8_t>(indices[first + x] << ((x & 1) ? 0 : 4));
          break;
        case 8:
          row[x] = indices[first + x];
          break;
        default: {
          uint8_t* q = row + static_cast<size_t>(x) * (bits / 8);
          q[0] = static_cast<uint8_t>(p);
          q[1] = static_cast<uint8_t>(p >> 8);
          q[2] = static_cast<uint8_t>(p >> 16);
          if (bits == 32) q[3] = static_cast<uint8_t>(p >> 24);
        }
      }
    }
  }
  return out;
}
