// UTF-8 text as Unicode characters and back: for measuring and drawing text glyph by
// glyph, counting a reader's offsets, and the text a key types.
#pragma once

#include <string>
#include <string_view>

// Each byte that does not start a well-formed sequence (overlong, surrogate, past
// U+10FFFF or cut short) becomes U+FFFD, so any byte string decodes.
std::u32string DecodeUtf8(std::string_view text);
// The characters as UTF-8; a surrogate or a value past U+10FFFF becomes U+FFFD.
std::string EncodeUtf8(std::u32string_view characters);
