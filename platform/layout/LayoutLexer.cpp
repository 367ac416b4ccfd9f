/*
 * Turns the text of a description into tokens on demand, one for each call, with room to look one
 * token ahead. Scan skips blanks and comments, notes the position on the token and lets the first
 * character choose the scanner. All of them move through Advance, which keeps line and column in
 * step with the offset. A fault is thrown as EReadError, placed at the token's start or at the
 * current character. The text is viewed, not copied, so it must outlive the lexer.
 */
#include "platform/layout/LayoutLexer.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <utility>

#include "platform/classes/Exceptions.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsWordChar(char c) {
  return IsLetter(c) || IsDigit(c);
}

constexpr std::pair<char, TLayoutTokenKind> kPunctuation[] = {
    {':', TLayoutTokenKind::Colon},        {'.', TLayoutTokenKind::Dot},
    {',', TLayoutTokenKind::Comma},        {'{', TLayoutTokenKind::LeftBrace},
    {'}', TLayoutTokenKind::RightBrace},   {'[', TLayoutTokenKind::LeftBracket},
    {']', TLayoutTokenKind::RightBracket},
};

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A character as an error message shows it: printable ones in quotes, others by code.
std::string CharText(char c) {
  // Where char is signed, the byte 0xE9 would be negative and print as ffffffe9, too long for the
  // buffer.
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x20 && u < 0x7F) return std::string("\"") + c + "\"";
  char code[8];
  std::snprintf(code, sizeof code, "0x%02x", u);
  return std::string("the byte ") + code;
}

}  // namespace

std::string DescribeToken(const TLayoutToken& token) {
  switch (token.Kind) {
    case TLayoutTokenKind::End:
      return "the end of the description";
    case TLayoutTokenKind::Identifier:
      return "\"" + token.Text + "\"";
    case TLayoutTokenKind::Number:
      return "a number";
    case TLayoutTokenKind::String:
      return "a string";
    case TLayoutTokenKind::Hex:
      return "hex data";
    default:
      for (const auto& [c, kind] : kPunctuation)
        if (kind == token.Kind) return std::string("\"") + c + "\"";
  }
  return {};
}

TLayoutLexer::TLayoutLexer(std::string_view text, std::string_view sourceName)
    : text_(text), sourceName_(sourceName) {}

TLayoutToken TLayoutLexer::Next() {
  if (peeked_) {
    TLayoutToken token = std::move(*peeked_);
    // A moved-from optional still holds a value; without the reset the next call would return the
    // emptied token.
    peeked_.reset();
    return token;
  }
  return Scan();
}

// The reference holds only until the next call of Next, which moves the token out.
const TLayoutToken& TLayoutLexer::Peek() {
  if (!peeked_) peeked_ = Scan();
  return *peeked_;
}

void TLayoutLexer::Fail(const TLayoutToken& at, const std::string& message) const {
  throw EReadError(sourceName_.empty() ? message : message + ", in " + sourceName_, at.Line,
                   at.Column);
}

void TLayoutLexer::FailHere(const std::string& message) const {
  TLayoutToken here;
  here.Line = line_;
  here.Column = column_;
  Fail(here, message);
}

// Must not be called at the end of the text, as it reads the current byte unchecked. A tab counts
// as one column.
void TLayoutLexer::Advance() {
  const char c = text_[pos_++];
  if (c == '\n') {
    ++line_;
    column_ = 1;
  } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
    // UTF-8 continuation bytes belong to the character already counted.
    ++column_;
  }
}

void TLayoutLexer::SkipBlanksAndComments() {
  while (!AtEnd()) {
    if (IsBlank(Current())) {
      Advance();
    } else if (Current() == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
      while (!AtEnd() && Current() != '\n') Advance();
    } else {
      return;
    }
  }
}

TLayoutToken TLayoutLexer::Scan() {
  SkipBlanksAndComments();
  TLayoutToken token;
  token.Line = line_;
  token.Column = column_;
  // The token still has its default kind, End, and further calls end up here again.
  if (AtEnd()) return token;

  const char c = Current();
  if (IsLetter(c)) {
    token.Kind = TLayoutTokenKind::Identifier;
    const size_t start = pos_;
    while (!AtEnd() && IsWordChar(Current())) Advance();
    token.Text = text_.substr(start, pos_ - start);
    return token;
  }
  // A minus belongs to a number only when a digit follows directly; otherwise it is an unexpected
  // character.
  if (IsDigit(c) || (c == '-' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1]))) {
    ScanNumber(token);
    return token;
  }
  if (c == '"') {
    ScanString(token);
    return token;
  }
  if (c == '<') {
    ScanHex(token);
    return token;
  }
  for (const auto& [p, kind] : kPunctuation)
    if (c == p) {
      token.Kind = kind;
      Advance();
      return token;
    }
  FailHere("unexpected character " + CharText(c));
}

void TLayoutLexer::ScanNumber(TLayoutToken& token) {
  token.Kind = TLayoutTokenKind::Number;
  const size_t start = pos_;
  const bool negative = Current() == '-';
  if (negative) Advance();
  int base = 10;
  if (pos_ + 1 < text_.size() && Current() == '0' &&
      (text_[pos_ + 1] == 'x' || text_[pos_ + 1] == 'X')) {
    base = 16;
    Advance();
    Advance();
  }
  // The whole word is taken, so 12ab is reported as one bad number instead of splitting into 12
  // and ab. A bare 0x leaves an empty word and fails as well.
  const size_t digits = pos_;
  while (!AtEnd() && IsWordChar(Current())) Advance();
  const std::string_view word = text_.substr(digits, pos_ - digits);
  const std::string_view whole = text_.substr(start, pos_ - start);

  uint64_t magnitude = 0;
  // On overflow from_chars still moves past all the digits, so an overlong number with a stray
  // letter counts as malformed, not as too large.
  const auto [end, error] =
      std::from_chars(word.data(), word.data() + word.size(), magnitude, base);
  if (word.empty() || end != word.data() + word.size() ||
      (error != std::errc{} && error != std::errc::result_out_of_range))
    Fail(token, "\"" + std::string(whole) + "\" is not a number");
  constexpr uint64_t kLimit = uint64_t{std::numeric_limits<int64_t>::max()};
  if (error == std::errc::result_out_of_range || magnitude > kLimit + (negative ? 1 : 0))
    Fail(token, "the number " + std::string(whole) + " is too large");
  // Negated while unsigned: for -9223372036854775808 the magnitude is 2^63, one above the positive
  // limit, and 0 - 2^63 wraps to 2^63, which converts to the lowest int64_t. Negating it as a
  // signed value would overflow.
  token.Number = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

void TLayoutLexer::ScanString(TLayoutToken& token) {
  token.Kind = TLayoutTokenKind::String;
  Advance();
  while (true) {
    if (AtEnd() || Current() == '\n') Fail(token, "unterminated string");
    const char c = Current();
    if (c == '"') break;
    if (c == '\\') {
      // Kept so that an unknown escape is reported at its backslash, not at the character after
      // it.
      const int line = line_;
      const int column = column_;
      Advance();
      // A backslash that ends the text is treated like one that ends the line: both leave the
      // string unterminated.
      const char e = AtEnd() ? '\n' : Current();
      if (e == '"' || e == '\\') {
        token.Text += e;
      } else if (e == 'n') {
        token.Text += '\n';
      } else {
        if (e == '\n') Fail(token, "unterminated string");
        TLayoutToken escape;
        escape.Line = line;
        escape.Column = column;
        const auto u = static_cast<unsigned char>(e);
        const std::string shown = u > 0x20 && u < 0x7F ? "\\" + std::string(1, e) : CharText(e);
        Fail(escape, "unknown escape " + shown + " in a string (\\\" \\\\ and \\n are known)");
      }
    } else {
      token.Text += c;
    }
    Advance();
  }
  Advance();
}

void TLayoutLexer::ScanHex(TLayoutToken& token) {
  token.Kind = TLayoutTokenKind::Hex;
  Advance();
  // The first digit of a pair, or -1 between bytes. Blanks leave it alone, so "4 2" still makes
  // the byte 0x42.
  int high = -1;
  while (true) {
    if (AtEnd()) Fail(token, "unterminated hex data: \">\" is missing");
    const char c = Current();
    if (c == '>') break;
    if (!IsBlank(c)) {
      const int v = HexValue(c);
      // A brace or colon is the description going on after a forgotten ">", not a typo.
      if (v < 0 && std::string_view("{}[]:<\"").find(c) != std::string_view::npos)
        Fail(token, "unterminated hex data: \">\" is missing");
      if (v < 0) FailHere(CharText(c) + " is not a hex digit");
      if (high < 0) {
        high = v;
      } else {
        token.Bytes.push_back(static_cast<uint8_t>(high << 4 | v));
        high = -1;
      }
    }
    Advance();
  }
  if (high >= 0) Fail(token, "odd number of hex digits: every byte takes two");
  Advance();
}
