/*
 * Checks EncodeBmp and DecodeBmp against each other and against BMP bytes laid out by hand.
 * Picture makes a synthetic image, which tests either send through both functions and compare with
 * ExpectSame, or encode and then patch at fixed header offsets with Set16 and Set32 to reach
 * variants and malformed input. InfoBmp and CoreBmp start files from nothing, and the caller
 * appends masks, colour table and pixels in file order, so the pixel offset passed in must match
 * what is appended. Failures go through ExpectRefusal, which looks for a piece of the message in
 * the EInvalidGraphic thrown.
 */
#include "platform/graphics/Bmp.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/classes/Exceptions.h"

namespace {

// A picture of odd width, so rows need padding and the last byte of a packed row is
// only partly used.
TBmpImage Picture(int bits, int colours) {
  TBmpImage image;
  image.Width = 13;
  image.Height = 5;
  image.BitsPerPixel = bits;
  // Green is 255 - i, so up to 256 entries are all different. Without that, a colour could match
  // two indexes and re-encoding might not give the same bytes.
  for (int i = 0; i < colours; ++i)
    image.Palette.push_back(RGB(static_cast<uint8_t>(i * 37), static_cast<uint8_t>(255 - i),
                                static_cast<uint8_t>(i * 11)));
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      // Runs from 0 to 12 * 7 + 4 * 3 = 96. Pixels are appended row by row from the top, the order
      // in which the decoder's result is compared.
      const int v = x * 7 + y * 3;
      // With no palette the largest product, 96 * 0x030507 = 0x0121E2A0, spills into the top byte,
      // but OR with 0xFF000000 keeps that byte at 0xFF. No two of the 65 pixels get the same v, so
      // none share a colour.
      image.Pixels.push_back(colours > 0 ? ColorToPixel(image.Palette[v % colours])
                                         : 0xFF000000u | static_cast<uint32_t>(v * 0x030507));
    }
  return image;
}

// The checks are non-fatal, so one run reports every field that differs.
void ExpectSame(const TBmpImage& a, const TBmpImage& b) {
  EXPECT_EQ(a.Width, b.Width);
  EXPECT_EQ(a.Height, b.Height);
  EXPECT_EQ(a.BitsPerPixel, b.BitsPerPixel);
  EXPECT_EQ(a.Palette, b.Palette);
  EXPECT_EQ(a.Pixels, b.Pixels);
}

// Stores the low 16 bits in little-endian order and drops the rest. The vector must already reach
// at + 1, since nothing here grows it.
void Set16(std::vector<uint8_t>& d, size_t at, uint32_t v) {
  d[at] = static_cast<uint8_t>(v);
  d[at + 1] = static_cast<uint8_t>(v >> 8);
}

void Set32(std::vector<uint8_t>& d, size_t at, uint32_t v) {
  Set16(d, at, v & 0xFFFF);
  Set16(d, at + 2, v >> 16);
}

uint32_t Get32(const std::vector<uint8_t>& d, size_t at) {
  // The top byte is widened to unsigned before the shift, because shifting a value of 128 or more
  // by 24 as an int would reach the sign bit.
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

// Offsets of the header fields used below.
constexpr size_t kOffBits = 10, kHeaderSize = 14, kWidth = 18, kHeight = 22, kPlanes = 26,
                 kBitCount = 28, kCompression = 30, kClrUsed = 46, kPalette = 54;

// Inserts `extra` zero bytes after the 40-byte header, making it a larger header.
std::vector<uint8_t> WithLargerHeader(std::vector<uint8_t> bmp, uint32_t headerSize) {
  // headerSize must be at least 40, or the unsigned subtraction wraps to a huge count.
  const uint32_t extra = headerSize - 40;
  // The zeros go in between the first 40 header bytes and the colour table, so whatever followed
  // moves back by `extra` and the pixel offset has to grow by the same amount. For a 52-byte
  // header both move by 12.
  bmp.insert(bmp.begin() + kPalette, extra, 0);
  Set32(bmp, kHeaderSize, headerSize);
  Set32(bmp, kOffBits, Get32(bmp, kOffBits) + extra);
  return bmp;
}

// A hand-built BMP, field by field in little-endian order.
struct TBytes {
  std::vector<uint8_t> Data;
  // Returns the object itself so that calls chain in file order; U16 and U32 both end up here. In
  // a chain on a temporary, Data has to be copied out before the full expression ends.
  TBytes& Bytes(std::initializer_list<uint8_t> bytes) {
    Data.insert(Data.end(), bytes);
    return *this;
  }
  TBytes& U16(uint32_t v) { return Bytes({static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}); }
  TBytes& U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
};

// The file header and an info header of `headerSize` bytes (the fields past the first
// 40 are zero) for a picture whose pixels start at `pixelOffset`.
TBytes InfoBmp(uint32_t pixelOffset, int32_t width, int32_t height, int bits, uint32_t compression,
               uint32_t coloursUsed = 0, uint32_t headerSize = 40) {
  TBytes b;
  // The file header takes 2 + 4 + 4 + 4 = 14 bytes. The size field stays zero, so pictures built
  // here also show that the decoder accepts a zero there.
  b.Bytes({'B', 'M'}).U32(0).U32(0).U32(pixelOffset);
  // A negative height, meaning top-down rows, becomes its two's complement bit pattern through the
  // cast.
  b.U32(headerSize).U32(static_cast<uint32_t>(width)).U32(static_cast<uint32_t>(height));
  b.U16(1).U16(static_cast<uint32_t>(bits)).U32(compression).U32(0).U32(3780).U32(3780);
  b.U32(coloursUsed).U32(0);
  // Adds nothing for a 40-byte header and 84 zero bytes for a 124-byte one. A smaller headerSize
  // would cut off fields already written.
  b.Data.resize(b.Data.size() + headerSize - 40, 0);
  return b;
}

// The same with the 12-byte header of OS/2, whose colour entries are three bytes.
TBytes CoreBmp(uint32_t pixelOffset, int width, int height, int bits) {
  TBytes b;
  // Headers end at 14 + 12 = 26, so a table of n entries puts the pixels at 26 + 3 * n.
  b.Bytes({'B', 'M'}).U32(0).U32(0).U32(pixelOffset);
  b.U32(12).U16(static_cast<uint32_t>(width)).U16(static_cast<uint32_t>(height)).U16(1);
  b.U16(static_cast<uint32_t>(bits));
  return b;
}

// Passes only if DecodeBmp throws EInvalidGraphic with `message` somewhere in its text. Any other
// exception type leaves this function and fails the test in GoogleTest.
void ExpectRefusal(const std::vector<uint8_t>& data, const std::string& message) {
  try {
    DecodeBmp(data);
    ADD_FAILURE() << "decoded without an error";
  } catch (const EInvalidGraphic& e) {
    EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
  }
}

// The colour masks' offset in a V5 header.
constexpr size_t kV5Masks = 54;

}  // namespace

TEST(Bmp, RoundTripsEveryBitDepthExactly) {
  const struct {
    int Bits;
    // The counts 5 and 3 leave a palette only partly filled; it must come back at that length and
    // not padded to 16 or 256 entries.
    int Colours;
  } cases[] = {{1, 2}, {4, 16}, {4, 5}, {8, 256}, {8, 3}, {24, 0}, {32, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Bits) + " bits, " + std::to_string(c.Colours) + " colours");
    const TBmpImage image = Picture(c.Bits, c.Colours);
    const std::vector<uint8_t> bytes = EncodeBmp(image);
    const TBmpImage decoded = DecodeBmp(bytes);
    ExpectSame(decoded, image);
    // Encoding the decoded image again catches differences that the field comparison cannot see,
    // such as in header fields or row padding.
    EXPECT_EQ(EncodeBmp(decoded), bytes);
  }
}

TEST(Bmp, PaletteFormatWithoutPaletteBuildsOneFromThePixels) {
  // Steps of 7 along a row reach all nine remainders modulo 9 within 13 columns, so every palette
  // entry occurs in the pixels and the rebuilt palette must have nine.
  TBmpImage image = Picture(4, 9);
  const auto colours = image.Palette;
  image.Palette.clear();
  const TBmpImage decoded = DecodeBmp(EncodeBmp(image));
  EXPECT_EQ(decoded.Pixels, image.Pixels);
  // Only the size is compared, because the rebuilt palette may list the colours in another order.
  EXPECT_EQ(decoded.Palette.size(), colours.size());
}

TEST(Bmp, PaletteFormatWithTooManyColoursIsRefused) {
  // All 65 pixels differ in colour, far more than the 16 that 4 bits can index, and there is no
  // palette to map them to.
  TBmpImage image = Picture(24, 0);
  image.BitsPerPixel = 4;
  EXPECT_THROW(EncodeBmp(image), EInvalidGraphic);
}

TEST(Bmp, PixelsOutsideThePaletteTakeTheNearestEntry) {
  TBmpImage image;
  image.Width = 3;
  image.Height = 1;
  image.BitsPerPixel = 1;
  image.Palette = {clBlack, clWhite};
  // The first colour is close to black and the second close to white, so each has one clear
  // nearest entry.
  image.Pixels = {ColorToPixel(RGB(20, 30, 10)), ColorToPixel(RGB(200, 220, 250)),
                  ColorToPixel(clWhite)};
  const TBmpImage decoded = DecodeBmp(EncodeBmp(image));
  const std::vector<TPixel> expected = {ColorToPixel(clBlack), ColorToPixel(clWhite),
                                        ColorToPixel(clWhite)};
  EXPECT_EQ(decoded.Pixels, expected);
}

TEST(Bmp, ReadsTopDownRows) {
  const TBmpImage image = Picture(24, 0);
  std::vector<uint8_t> bmp = EncodeBmp(image);
  // Each row is padded to a multiple of four bytes: 13 * 3 = 39 becomes 40.
  const size_t stride = (image.Width * 3 + 3) / 4 * 4;
  std::vector<uint8_t> flipped(bmp.begin(), bmp.begin() + kPalette);
  // EncodeBmp stores the bottom row first, so copying the stored rows from last to first gives
  // top-down order. At 24 bits there is no colour table, so the pixels start right at kPalette.
  for (int r = image.Height - 1; r >= 0; --r)
    flipped.insert(flipped.end(), bmp.begin() + kPalette + r * stride,
                   bmp.begin() + kPalette + (r + 1) * stride);
  // The negative height marks the rows as top-down; the decoded image must still report a height
  // of plus 5.
  Set32(flipped, kHeight, static_cast<uint32_t>(-image.Height));
  TBmpImage decoded = DecodeBmp(flipped);
  ExpectSame(decoded, image);
}

TEST(Bmp, ReadsLargerInfoHeaders) {
  const TBmpImage image = Picture(8, 7);
  for (uint32_t size : {52u, 56u, 108u, 124u}) {
    SCOPED_TRACE(size);
    ExpectSame(DecodeBmp(WithLargerHeader(EncodeBmp(image), size)), image);
  }
}

TEST(Bmp, ReadsStandardBitFieldsAtThirtyTwoBits) {
  const TBmpImage image = Picture(32, 0);
  // The masks of a 40-byte header follow it.
  std::vector<uint8_t> bmp = EncodeBmp(image);
  // Little-endian masks 0x00FF0000, 0x0000FF00 and 0x000000FF for red, green and blue, which match
  // the plain 32-bit layout, so the pixel bytes can stay as encoded.
  const uint8_t masks[] = {0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0};
  bmp.insert(bmp.begin() + kPalette, std::begin(masks), std::end(masks));
  // The three masks take 12 bytes and push the pixels back by as much. The fields patched here lie
  // before the insertion point, so their offsets still hold.
  Set32(bmp, kOffBits, Get32(bmp, kOffBits) + 12);
  Set32(bmp, kCompression, 3);
  ExpectSame(DecodeBmp(bmp), image);
  // A V5 header holds them itself.
  std::vector<uint8_t> v5 = WithLargerHeader(EncodeBmp(image), 124);
  // Here the masks overwrite zeros that WithLargerHeader added inside the header, so nothing moves
  // and the pixel offset needs no further change.
  std::copy(std::begin(masks), std::end(masks), v5.begin() + kPalette);
  Set32(v5, kCompression, 3);
  ExpectSame(DecodeBmp(v5), image);
}

TEST(Bmp, ReadsTheOs2CoreHeader) {
  // 2 x 2 at 1 bit: a 12-byte header, then three-byte colour entries.
  const std::vector<uint8_t> bmp = {
      'B',  'M', 40,  0, 0,    0, 0, 0, 0, 0, 32, 0, 0, 0,  // file header
      12,   0,   0,   0, 2,    0, 2, 0, 1, 0, 1,  0,        // core header
      0,    0,   255, 0, 255,  0,                           // red, green
      0x40, 0,   0,   0, 0x80, 0, 0, 0};                    // bottom row 0 1, top row 1 0
  const TBmpImage decoded = DecodeBmp(bmp);
  // Table entries are stored blue, green, red, so the bytes 0, 0, 255 are red.
  EXPECT_EQ(decoded.Palette, (std::vector<TColor>{clRed, clLime}));
  const std::vector<TPixel> expected = {ColorToPixel(clLime), ColorToPixel(clRed),
                                        ColorToPixel(clRed), ColorToPixel(clLime)};
  EXPECT_EQ(decoded.Pixels, expected);
}

TEST(Bmp, ZeroColoursUsedMeansAFullColourTable) {
  std::vector<uint8_t> bmp = EncodeBmp(Picture(4, 16));
  // Only the count is cleared; the 16 entries stay in the file, and 16 is also what 4 bits can
  // index.
  Set32(bmp, kClrUsed, 0);
  EXPECT_EQ(DecodeBmp(bmp).Palette.size(), 16u);
}

// Pictures that writers commonly store in ways beyond the plainest, each read exactly.
TEST(Bmp, ReadsCommonVariantsExactly) {
  const TPixel c1 = 0xFF112233, c2 = 0xFFA0B0C0;
  // Pixel offsets fix where the data starts: 54 + 12 bytes of masks is 66, and 14 + 124 is 138.
  // Where no count is given, the offset also limits the table: (32 - 26) / 3 is two entries and
  // (66 - 54) / 4 is three. The 0x99 bytes lie outside the masks and must not show in the result.
  const struct {
    const char* Name;
    std::vector<uint8_t> Data;
    std::vector<TColor> Palette;
    std::vector<TPixel> Pixels;  // top row first
  } cases[] = {
      {"32 bits, masks in blue-green-red order",
       InfoBmp(66, 2, 1, 32, 3)
           .U32(0x000000FF)
           .U32(0x0000FF00)
           .U32(0x00FF0000)
           .Bytes({0x11, 0x22, 0x33, 0x99, 0xA0, 0xB0, 0xC0, 0x99})
           .Data,
       {},
       {c1, c2}},
      {"32 bits, masks in the top three bytes",
       InfoBmp(66, 2, 1, 32, 3)
           .U32(0xFF000000)
           .U32(0x00FF0000)
           .U32(0x0000FF00)
           .Bytes({0x99, 0x33, 0x22, 0x11, 0x99, 0xC0, 0xB0, 0xA0})
           .Data,
       {},
       {c1, c2}},
      {"32 bits, masks with an alpha mask in a V5 header",
       [] {
         TBytes b = InfoBmp(138, 1, 2, 32, 3, 0, 124);
         const uint32_t masks[] = {0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF};
         // Fills the zeroed header fields in the order red, green, blue, alpha. The stored bytes
         // 00 11 22 33 read as 0x33221100, so the red mask 0x0000FF00 picks out 0x11.
         for (int i = 0; i < 4; ++i) Set32(b.Data, kV5Masks + 4 * i, masks[i]);
         // The first four bytes are the bottom row, hence the reversed order in the expected
         // pixels. Their alpha byte is 0, yet the result must be opaque.
         return b.Bytes({0x00, 0x11, 0x22, 0x33, 0x00, 0xA0, 0xB0, 0xC0}).Data;
       }(),
       {},
       {0xFFA0B0C0, 0xFF112233}},
      {"OS/2 header, 8 bits, a table of two entries ending at the pixels",
       CoreBmp(32, 3, 1, 8).Bytes({0, 0, 255, 0, 255, 0}).Bytes({1, 0, 1, 0}).Data,
       {clRed, clLime},
       {ColorToPixel(clLime), ColorToPixel(clRed), ColorToPixel(clLime)}},
      {"4 bits, no count, a table of three entries ending at the pixels",
       InfoBmp(66, 3, 1, 4, 0)
           .Bytes({0, 0, 255, 0, 255, 0, 0, 0, 128, 0, 0, 0})
           .Bytes({0x21, 0x00, 0, 0})
           .Data,
       {clRed, clBlue, clNavy},
       {ColorToPixel(clNavy), ColorToPixel(clBlue), ColorToPixel(clRed)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Catching inside the loop reports a refused variant under its trace name and lets the
    // remaining cases run.
    try {
      const TBmpImage image = DecodeBmp(c.Data);
      EXPECT_EQ(image.Palette, c.Palette);
      EXPECT_EQ(image.Pixels, c.Pixels);
    } catch (const EInvalidGraphic& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

// Each refusal names what the picture holds that cannot be read.
TEST(Bmp, RefusalsNameTheCause) {
  // Offsets leave exact room for what follows: 70 is 54 plus four masks. In the last two cases the
  // room is short on purpose: 26 leaves no byte for a table, and 58 leaves four of the eight bytes
  // that two entries need.
  const struct {
    const char* Name;
    std::vector<uint8_t> Data;
    const char* Message;
  } cases[] = {
      {"embedded JPEG", InfoBmp(54, 2, 2, 0, 4).Bytes({0xFF, 0xD8, 0xFF, 0xE0}).Data,
       "BMP holding a JPEG picture is not supported"},
      {"embedded PNG", InfoBmp(54, 2, 2, 0, 5).Bytes({0x89, 'P', 'N', 'G'}).Data,
       "BMP holding a PNG picture is not supported"},
      {"masks with alpha",
       InfoBmp(70, 1, 1, 32, 6).U32(0xFF).U32(0xFF00).U32(0xFF0000).U32(0xFF000000).U32(0).Data,
       "colour masks that include alpha is not supported"},
      {"unknown compression", InfoBmp(54, 1, 1, 24, 9).U32(0).Data,
       "compression type 9 is unknown"},
      {"masks of 10 bits",
       InfoBmp(66, 1, 1, 32, 3).U32(0x3FF00000).U32(0x000FFC00).U32(0x000003FF).U32(0).Data,
       "colour masks of 10, 10 and 10 bits for red, green and blue are not supported"},
      {"masks with gaps",
       InfoBmp(66, 1, 1, 32, 3).U32(0x00FF0000).U32(0x0000F0F0).U32(0x00000F0F).U32(0).Data,
       "colour masks have gaps"},
      {"OS/2 header, no room for a colour table", CoreBmp(26, 1, 1, 1).U32(0).Data,
       "1 bit per pixel has no colour table"},
      {"counted colour table cut by the pixels",
       InfoBmp(58, 1, 1, 8, 0, 2).Bytes({0, 0, 0, 0}).U32(0).Data,
       "offset 58 points inside the colour table of 2 entries"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ExpectRefusal(c.Data, c.Message);
  }
}

// Each case breaks a valid 8-bit picture of 13 x 5 with 7 colours in one way.
TEST(Bmp, RefusesMalformedData) {
  // Its rows are 13 index bytes padded to 16, so `d.size() - 16 + 3` in the last case is the
  // fourth pixel of the last stored row. Dropping just the final padding byte must already count
  // as cut pixel data.
  const std::vector<uint8_t> valid = EncodeBmp(Picture(8, 7));
  using TMutation = void (*)(std::vector<uint8_t>&);
  const struct {
    const char* Name;
    // A plain function pointer is enough because the lambdas capture nothing; their `auto&`
    // parameter is deduced from this type.
    TMutation Mutate;
    const char* Message;
  } cases[] = {
      {"empty", [](auto& d) { d.clear(); }, "ends inside the file header"},
      {"cut in the file header", [](auto& d) { d.resize(10); }, "ends inside the file header"},
      {"bad magic", [](auto& d) { d[1] = 'X'; }, "does not start with BM"},
      {"cut in the info header", [](auto& d) { d.resize(30); }, "ends inside the bitmap header"},
      {"header size 64", [](auto& d) { Set32(d, kHeaderSize, 64); }, "header of 64 bytes"},
      {"header size huge", [](auto& d) { Set32(d, kHeaderSize, 0xFFFFFFFF); }, "not supported"},
      {"width 0", [](auto& d) { Set32(d, kWidth, 0); }, "is not positive"},
      {"width negative", [](auto& d) { Set32(d, kWidth, static_cast<uint32_t>(-13)); },
       "is not positive"},
      {"height 0", [](auto& d) { Set32(d, kHeight, 0); }, "is not positive"},
      {"height most negative", [](auto& d) { Set32(d, kHeight, 0x80000000); }, "larger than"},
      {"width huge", [](auto& d) { Set32(d, kWidth, 20000); }, "larger than 16384"},
      {"height huge top-down", [](auto& d) { Set32(d, kHeight, static_cast<uint32_t>(-20000)); },
       "larger than 16384"},
      {"too many pixels",
       [](auto& d) {
         // Neither side exceeds the 16384 limit, so it is the product, 134217728 pixels, that has
         // to be refused.
         Set32(d, kWidth, 16384);
         Set32(d, kHeight, 8192);
       },
       "pixels"},
      {"two planes", [](auto& d) { Set16(d, kPlanes, 2); }, "colour planes"},
      {"16 bits", [](auto& d) { Set16(d, kBitCount, 16); }, "16 bits per pixel"},
      {"0 bits", [](auto& d) { Set16(d, kBitCount, 0); }, "0 bits per pixel"},
      {"RLE8", [](auto& d) { Set32(d, kCompression, 1); }, "compressed BMP (RLE8)"},
      {"bit fields at 8 bits", [](auto& d) { Set32(d, kCompression, 3); },
       "colour masks (bit fields) with 8 bits per pixel"},
      {"bit fields with odd masks",
       [](auto& d) {
         // The colour table now lies where the masks are read. Its second entry, RGB(37, 254, 11),
         // reads as 0x0025FE0B, whose set bits are not contiguous.
         Set16(d, kBitCount, 32);
         Set32(d, kCompression, 3);
       },
       "colour masks"},
      {"colour table too large", [](auto& d) { Set32(d, kClrUsed, 300); }, "too large"},
      {"cut in the colour table", [](auto& d) { d.resize(kPalette + 10); },
       "ends inside the colour table"},
      {"colour table past the end", [](auto& d) { Set32(d, kClrUsed, 200); },
       "ends inside the colour table"},
      {"pixel offset past the end", [](auto& d) { Set32(d, kOffBits, 100000); }, "past the end"},
      {"pixel offset in the header", [](auto& d) { Set32(d, kOffBits, 20); },
       "offset 20 points inside the headers"},
      {"cut in the pixels", [](auto& d) { d.pop_back(); }, "ends inside the pixel data, at row 5"},
      {"colour index out of range", [](auto& d) { d[d.size() - 16 + 3] = 9; },
       "uses colour 9 of a colour table with 7 entries"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case works on its own copy, so one mutation cannot carry over into the next.
    std::vector<uint8_t> data = valid;
    c.Mutate(data);
    ExpectRefusal(data, c.Message);
  }
}

// Four separate causes: a default-constructed image, a bit depth of 16, a pixel count that does
// not match the size, and a palette too long for the depth.
TEST(Bmp, RefusesToWritePicturesItCouldNotRead) {
  TBmpImage empty;
  EXPECT_THROW(EncodeBmp(empty), EInvalidGraphic);
  TBmpImage odd = Picture(24, 0);
  odd.BitsPerPixel = 16;
  EXPECT_THROW(EncodeBmp(odd), EInvalidGraphic);
  TBmpImage short_ = Picture(24, 0);
  // Leaves 64 pixels for a 13 x 5 picture that needs 65.
  short_.Pixels.pop_back();
  EXPECT_THROW(EncodeBmp(short_), EInvalidGraphic);
  TBmpImage big = Picture(1, 2);
  // One bit can index two entries. The third is not used by the pixels, so the refusal depends on
  // the palette's length alone.
  big.Palette.resize(3);
  EXPECT_THROW(EncodeBmp(big), EInvalidGraphic);
}
