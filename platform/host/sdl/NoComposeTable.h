// While SDL's video starts, Xlib opens its input method, which reads the locale's whole
// table of compose sequences (thousands of lines for a UTF-8 locale): some 50 million
// instructions, the largest single part of a start-up. The program takes no typed text,
// only keys and the letters of menus and accelerators, which need no compose sequence,
// so the input method is given an empty table instead.
#pragma once

#include <optional>
#include <string>

// Points XCOMPOSEFILE at an empty table while it lives, then gives the variable back as it
// was, so that nothing the program starts later sees the change.
class TNoComposeTable {
 public:
  TNoComposeTable();
  ~TNoComposeTable();
  TNoComposeTable(const TNoComposeTable&) = delete;
  TNoComposeTable& operator=(const TNoComposeTable&) = delete;

 private:
  std::optional<std::string> before_;
};
