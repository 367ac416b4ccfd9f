/*
 * Reads the "&" marks in captions: one function tests a typed character against the first mark,
 * the other copies the caption without them.
 */
#include "platform/windows/Accelerator.h"

#include "platform/classes/Object.h"

bool IsAccel(char key, std::string_view caption) {
  const size_t at = caption.find('&');
  if (at == std::string_view::npos || at + 1 >= caption.size()) return false;
  return SameText(caption.substr(at + 1, 1), std::string_view(&key, 1));
}

std::string StripAccelerator(std::string_view caption) {
  std::string text;
  for (size_t i = 0; i < caption.size(); i++) {
    // Whatever follows the mark is copied unexamined, so "&&" gives "&"; a trailing "&" stays.
    if (caption[i] == '&' && i + 1 < caption.size()) i++;
    text.push_back(caption[i]);
  }
  return text;
}
