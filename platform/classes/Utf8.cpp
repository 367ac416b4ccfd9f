/*
 * Converts text between UTF-8 bytes and 32-bit characters, putting U+FFFD in place of what is
 * malformed instead of reporting an error. Neither direction keeps state between calls.
 */
#include "platform/classes/Utf8.h"

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// The length of the sequence that `lead` starts, 0 when it cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because two-byte forms starting with them could only be overlong.
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    // The mask strips the length marker from the lead byte: for E2 82 AC the length is 3, 0x7F >>
    // 3 is 0x0F, and the bits build up as 0x2, 0x82, 0x20AC.
    char32_t c = length > 1 ? lead & (0x7F >> length) : lead;
    bool ok = length > 0 && i + length <= text.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      ok = (b & 0xC0) == 0x80;
      c = c << 6 | (b & 0x3F);
    }
    // Indexed by sequence length; a smaller value was written with more bytes than it needs, as E0
    // 80 80 is.
    constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (c < kMinimum[length] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))) ok = false;
    out.push_back(ok ? c : kReplacement);
    // After a failure just one byte is skipped, so E2 41 gives U+FFFD and then keeps the "A".
    i += ok ? length : 1;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string out;
  out.reserve(characters.size());
  for (char32_t c : characters) {
    // Replaced before the length is chosen, so U+FFFD itself goes out through the three-byte
    // branch.
    if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) c = kReplacement;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | c >> 6));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | c >> 12));
      out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | c >> 18));
      out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}
