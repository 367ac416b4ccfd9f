/*
 * Builds a whole PNG file in memory from packed pixels. EncodePng checks the size, lays out the
 * header and the rows, has Stored wrap the rows in a zlib stream, and frames each part with
 * PutChunk. Two checksums are involved: Adler-32 over the raw rows inside the zlib stream, and
 * CRC-32 over each chunk's type and data. Numbers go out high byte first, except the block lengths
 * in Stored, which deflate wants low byte first.
 */
#include "tools/PngEncoder.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

constexpr int kMaxSide = 65535;
// A stored block gives its length in 16 bits.
constexpr size_t kMaxStoredBlock = 65535;

// Entry n is the CRC remainder of the byte n, low bit first. The table is built once, on the first
// call.
const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) c = CrcTable()[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Reducing at every step keeps both sums below 65521, so they fit the two halves of the result.
uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (const uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// `type` is a four-letter literal whose terminating zero is not written. The CRC leaves out the
// length, so `start` is taken after it.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
  PutBig32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks.
std::vector<uint8_t> Stored(const std::vector<uint8_t>& data) {
  std::vector<uint8_t> out{0x78, 0x01};
  size_t done = 0;
  // The loop body runs at least once, so empty data still gets its final block. 70000 bytes become
  // blocks of 65535 and 4465.
  do {
    const size_t length = std::min(kMaxStoredBlock, data.size() - done);
    const bool last = done + length == data.size();
    out.push_back(last ? 1 : 0);
    const auto len = static_cast<uint16_t>(length);
    const auto nlen = static_cast<uint16_t>(~len);
    for (const uint16_t v : {len, nlen}) {
      out.push_back(static_cast<uint8_t>(v));
      out.push_back(static_cast<uint8_t>(v >> 8));
    }
    out.insert(out.end(), data.begin() + static_cast<ptrdiff_t>(done),
               data.begin() + static_cast<ptrdiff_t>(done + length));
    done += length;
  } while (done < data.size());
  PutBig32(out, Adler32(data));
  return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(const TRgbaImage& image) {
  if (image.Width < 1 || image.Width > kMaxSide || image.Height < 1 || image.Height > kMaxSide)
    throw std::invalid_argument("cannot write a PNG of " + std::to_string(image.Width) + " x " +
                                std::to_string(image.Height) + " pixels");
  if (image.Pixels.size() != static_cast<size_t>(image.Width) * image.Height)
    throw std::invalid_argument("the picture's pixels do not fill its size");

  std::vector<uint8_t> header;
  PutBig32(header, static_cast<uint32_t>(image.Width));
  PutBig32(header, static_cast<uint32_t>(image.Height));
  // 8 bits a sample, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
  header.insert(header.end(), {8, 6, 0, 0, 0});

  // Every row has filter type 0: its bytes as they are.
  std::vector<uint8_t> rows;
  rows.reserve(static_cast<size_t>(image.Width * 4 + 1) * image.Height);
  for (int y = 0; y < image.Height; ++y) {
    rows.push_back(0);
    for (int x = 0; x < image.Width; ++x) {
      // The pixel 0x80FF0000, a half-transparent red, is written as FF 00 00 80.
      const uint32_t p = image.Pixels[static_cast<size_t>(y) * image.Width + x];
      rows.insert(rows.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                               static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)});
    }
  }

  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", Stored(rows));
  PutChunk(png, "IEND", {});
  return png;
}
