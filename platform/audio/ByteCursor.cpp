/*
 * Decodes bytes, fixed-width integers and seven-bit quantities from a span, moving the position
 * only when a read succeeds. The fixed-width reads and Skip go through Take, which checks the
 * bounds before it moves; ReadQuantity checks byte by byte, as its length shows only at its last
 * byte.
 */
#include "platform/audio/ByteCursor.h"

namespace {

constexpr int kMaxQuantityBytes = 4;

}  // namespace

std::optional<uint8_t> TByteCursor::Peek() const {
  if (AtEnd()) return std::nullopt;
  return bytes_[offset_];
}

std::optional<uint8_t> TByteCursor::ReadByte() {
  const std::optional<uint8_t> byte = Peek();
  if (byte) ++offset_;
  return byte;
}

std::optional<uint16_t> TByteCursor::ReadBigEndian16() {
  const auto field = Take(2);
  if (!field) return std::nullopt;
  // Both bytes widen to int before the shift, so 0x01 0xE0 gives 480.
  return static_cast<uint16_t>((*field)[0] << 8 | (*field)[1]);
}

std::optional<uint32_t> TByteCursor::ReadBigEndian32() {
  const auto field = Take(4);
  if (!field) return std::nullopt;
  uint32_t value = 0;
  for (uint8_t byte : *field) value = value << 8 | byte;
  return value;
}

std::optional<uint32_t> TByteCursor::ReadLittleEndian32() {
  const auto field = Take(4);
  if (!field) return std::nullopt;
  uint32_t value = 0;
  // Tests i before decrementing it, so the unsigned index visits 3 down to 0 and stops without
  // wrapping.
  for (size_t i = 4; i-- > 0;) value = value << 8 | (*field)[i];
  return value;
}

std::optional<std::span<const uint8_t>> TByteCursor::Take(size_t count) {
  // Comparing with what remains avoids offset_ + count, which a huge count could wrap.
  if (count > Remaining()) return std::nullopt;
  const std::span<const uint8_t> taken = bytes_.subspan(offset_, count);
  offset_ += count;
  return taken;
}

bool TByteCursor::Skip(size_t count) {
  return Take(count).has_value();
}

bool TByteCursor::LooksAt(std::string_view tag) const {
  if (tag.size() > Remaining()) return false;
  for (size_t i = 0; i < tag.size(); ++i)
    if (bytes_[offset_ + i] != static_cast<uint8_t>(tag[i])) return false;
  return true;
}

TQuantityRead TByteCursor::ReadQuantity(uint32_t& value) {
  uint32_t result = 0;
  for (int i = 0; i < kMaxQuantityBytes; ++i) {
    if (offset_ + i >= bytes_.size()) return TQuantityRead::CutShort;
    const uint8_t byte = bytes_[offset_ + i];
    // 0x81 0x48 gives 1, then 1 << 7 | 0x48 = 200.
    result = result << 7 | (byte & 0x7F);
    if (!(byte & 0x80)) {
      offset_ += i + 1;
      value = result;
      return TQuantityRead::Ok;
    }
  }
  return TQuantityRead::TooLong;
}
