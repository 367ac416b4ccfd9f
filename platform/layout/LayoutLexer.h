// Splits a layout description into tokens and knows where each one stands, so that the
// reader can report any error at its line and column. The format is described at the
// top of LayoutReader.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TLayoutTokenKind : uint8_t {
  End,
  Identifier,
  Number,
  String,
  Hex,
  Colon,
  Dot,
  Comma,
  LeftBrace,
  RightBrace,
  LeftBracket,
  RightBracket,
};

struct TLayoutToken {
  TLayoutTokenKind Kind = TLayoutTokenKind::End;
  std::string Text;  // an identifier's name, a string's value after its escapes
  int64_t Number = 0;
  std::vector<uint8_t> Bytes;  // hex data
  int Line = 1;                // both counted from 1; a column counts UTF-8 characters
  int Column = 1;
};

// How an error message names a token: "}" for punctuation, "Foo" for an identifier,
// "a number", "a string", "hex data", "the end of the description".
std::string DescribeToken(const TLayoutToken& token);

class TLayoutLexer {
 public:
  TLayoutLexer(std::string_view text, std::string_view sourceName);

  TLayoutToken Next();
  const TLayoutToken& Peek();

  // Throws EReadError at the token's position; the message names the description.
  [[noreturn]] void Fail(const TLayoutToken& at, const std::string& message) const;

 private:
  TLayoutToken Scan();
  void SkipBlanksAndComments();
  void ScanNumber(TLayoutToken& token);
  void ScanString(TLayoutToken& token);
  void ScanHex(TLayoutToken& token);
  [[noreturn]] void FailHere(const std::string& message) const;

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Current() const { return text_[pos_]; }
  void Advance();

  std::string_view text_;
  std::string sourceName_;
  size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
  std::optional<TLayoutToken> peeked_;
};
