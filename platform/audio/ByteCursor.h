// TByteCursor: a read position in a span of bytes that cannot pass the span's end. Each
// read first checks that its bytes are there; a read that fails leaves the position
// where it was, so the caller can say what was cut short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// How reading a variable-length number went.
enum class TQuantityRead : uint8_t { Ok, CutShort, TooLong };

class TByteCursor {
 public:
  explicit TByteCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Offset() const { return offset_; }
  size_t Remaining() const { return bytes_.size() - offset_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }

  std::optional<uint8_t> Peek() const;
  std::optional<uint8_t> ReadByte();
  std::optional<uint16_t> ReadBigEndian16();
  std::optional<uint32_t> ReadBigEndian32();
  std::optional<uint32_t> ReadLittleEndian32();
  // The next `count` bytes, or none when fewer remain.
  std::optional<std::span<const uint8_t>> Take(size_t count);
  bool Skip(size_t count);
  // Whether the next bytes are `tag`, without moving.
  bool LooksAt(std::string_view tag) const;

  // A MIDI variable-length number: seven bits a byte, high bit set on all but the last,
  // at most four bytes (so at most 0x0FFFFFFF).
  TQuantityRead ReadQuantity(uint32_t& value);

 private:
  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
};
