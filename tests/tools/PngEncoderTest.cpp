// PNG files of RGBA pictures: chunks with their checksums, a zlib stream of stored
// blocks, rows of red, green, blue and alpha each behind filter type 0.
#include "tools/PngEncoder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// PNG lengths and checksums and zlib's Adler-32 have their most significant byte first. Four bytes
// must be there from `at` on.
uint32_t Big32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// Bit by bit, as the PNG standard's sample code does, to check the encoder's table.
uint32_t Crc(const uint8_t* data, size_t size) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    c ^= data[i];
    // Bits go through lowest first, so the polynomial is in its reflected form. The register
    // starts as all ones and is inverted at the end.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (c & 1 ? 0xEDB88320u : 0);
  }
  return ~c;
}

struct TChunk {
  std::string Type;
  std::vector<uint8_t> Data;
};

// The file's chunks, each checked against its CRC.
std::vector<TChunk> Chunks(const std::vector<uint8_t>& png) {
  const std::vector<uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8), signature);
  std::vector<TChunk> chunks;
  size_t at = 8;
  // A chunk takes 12 bytes besides its data: length, type and CRC, 4 each. An empty one such as
  // IEND is just that long.
  while (at + 12 <= png.size()) {
    const uint32_t length = Big32(png, at);
    EXPECT_LE(at + 12 + length, png.size());
    // EXPECT_LE only records a failure and goes on, so this break is what keeps the reads below
    // inside the file.
    if (at + 12 + length > png.size()) break;
    TChunk chunk{std::string(png.begin() + at + 4, png.begin() + at + 8),
                 std::vector<uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + length)};
    // The CRC covers the type and the data but not the length field, hence the start at `at` + 4
    // and the 4 extra bytes.
    EXPECT_EQ(Big32(png, at + 8 + length), Crc(png.data() + at + 4, length + 4)) << chunk.Type;
    chunks.push_back(std::move(chunk));
    at += 12 + length;
  }
  EXPECT_EQ(at, png.size()) << "bytes after the last chunk";
  return chunks;
}

// The data of a zlib stream of stored deflate blocks, checked against its Adler-32;
// `blocks` counts them.
std::vector<uint8_t> Unstore(const std::vector<uint8_t>& z, int& blocks) {
  EXPECT_EQ(z[0], 0x78);
  // The first two bytes, read as one big-endian number, must divide by 31: 0x7801 is 30721 = 31 *
  // 991.
  EXPECT_EQ((z[0] * 256 + z[1]) % 31, 0) << "the header's check bits";
  EXPECT_EQ(z[1] & 0x20, 0) << "no preset dictionary";
  std::vector<uint8_t> data;
  size_t at = 2;
  blocks = 0;
  // Each stored block has a 5-byte header: a flag byte whose lowest bit marks the last block, then
  // the length and its complement. These two are little-endian, unlike the stream's checksum.
  for (bool last = false; !last;) {
    EXPECT_LE(at + 5, z.size());
    if (at + 5 > z.size()) break;
    last = z[at] & 1;
    EXPECT_EQ(z[at] >> 1, 0) << "block type 0, stored";
    const uint16_t len = static_cast<uint16_t>(z[at + 1] | z[at + 2] << 8);
    const uint16_t nlen = static_cast<uint16_t>(z[at + 3] | z[at + 4] << 8);
    EXPECT_EQ(static_cast<uint16_t>(~nlen), len);
    data.insert(data.end(), z.begin() + at + 5, z.begin() + at + 5 + len);
    at += 5 + len;
    ++blocks;
  }
  // The sum `a` starts at 1 and `b` at 0, so the single byte 5 gives 6 in both and a checksum of
  // 0x00060006. Both are taken modulo 65521, the largest prime below 65536.
  uint32_t a = 1, b = 0;
  for (const uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  // Only the 4 checksum bytes may follow the last block.
  EXPECT_EQ(at + 4, z.size());
  EXPECT_EQ(Big32(z, at), b << 16 | a) << "Adler-32";
  return data;
}

TEST(PngEncoder, WritesHeaderAndRowsOfRgba) {
  // Pixels hold alpha in the top byte, then red, green and blue, so 0x8000FF00 comes out as 0,
  // 255, 0, 128. With the filter byte before each row that makes 2 * (1 + 3 * 4) = 26 bytes.
  const TRgbaImage image{3,
                         2,
                         {0xFFFF0000u, 0x8000FF00u, 0x000000FFu,  //
                          0xFF123456u, 0x01ABCDEFu, 0xFFFFFFFFu}};
  const std::vector<TChunk> chunks = Chunks(EncodePng(image));
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].Type, "IHDR");
  EXPECT_EQ(chunks[0].Data, (std::vector<uint8_t>{0, 0, 0, 3, 0, 0, 0, 2, 8, 6, 0, 0, 0}))
      << "3 x 2, 8 bits a sample, RGBA, no interlace";
  EXPECT_EQ(chunks[1].Type, "IDAT");
  EXPECT_EQ(chunks[2].Type, "IEND");
  EXPECT_TRUE(chunks[2].Data.empty());
  int blocks = 0;
  EXPECT_EQ(
      Unstore(chunks[1].Data, blocks),
      (std::vector<uint8_t>{0, 255,  0,    0,    255, 0,    255,  0,    128, 0,   0,   255, 0,  //
                            0, 0x12, 0x34, 0x56, 255, 0xAB, 0xCD, 0xEF, 1,   255, 255, 255, 255}));
  EXPECT_EQ(blocks, 1);
}

TEST(PngEncoder, TheEndChunkCarriesTheWellKnownCrc) {
  const std::vector<uint8_t> png = EncodePng({1, 1, {0}});
  // IEND has no data, so its CRC is taken over the four letters of its type and is the same for
  // every picture.
  EXPECT_EQ(Big32(png, png.size() - 4), 0xAE426082u);
}

TEST(PngEncoder, SplitsLargePicturesIntoStoredBlocksOfAtMost65535Bytes) {
  // 256 rows of 1 + 256 x 4 bytes: 262,400 bytes, four full blocks and a short one.
  TRgbaImage image{256, 256, std::vector<uint32_t>(256 * 256)};
  // The product is cut to 32 bits, which gives widely varying pixels.
  for (size_t i = 0; i < image.Pixels.size(); ++i)
    image.Pixels[i] = static_cast<uint32_t>(i * 2654435761u);
  const std::vector<TChunk> chunks = Chunks(EncodePng(image));
  ASSERT_EQ(chunks.size(), 3u);
  int blocks = 0;
  const std::vector<uint8_t> rows = Unstore(chunks[1].Data, blocks);
  // 4 * 65535 = 262,140, which leaves 260 bytes for the fifth block; the last pixel, checked
  // below, lies in that one.
  EXPECT_EQ(blocks, 5);
  ASSERT_EQ(rows.size(), 256u * (1 + 256 * 4));
  const size_t last = rows.size() - 4;  // the last pixel's red, green, blue, alpha
  const uint32_t p = image.Pixels.back();
  EXPECT_EQ(rows[last], static_cast<uint8_t>(p >> 16));
  EXPECT_EQ(rows[last + 3], static_cast<uint8_t>(p >> 24));
}

TEST(PngEncoder, RefusesPicturesItCannotWrite) {
  // Each picture breaks one rule only: no width, with a matching empty pixel list; a width of
  // 65536 with the right number of pixels; and 3 pixels where 2 x 2 needs 4.
  EXPECT_THROW(EncodePng({0, 1, {}}), std::invalid_argument);
  EXPECT_THROW(EncodePng({65536, 1, std::vector<uint32_t>(65536)}), std::invalid_argument);
  EXPECT_THROW(EncodePng({2, 2, {0, 0, 0}}), std::invalid_argument);
}

}  // namespace
