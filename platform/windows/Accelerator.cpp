#include "platform/windows/Accelerator.h"

#include "platform/classes/Object.h"

bool IsAccel(char key, std::string_view caption) {
  const size_t at = caption.find('&');
  if (at == std::string_view::npos || at + 1 >= caption.size()) return false;
  return SameText(caption.substr(at + 1, 1), std::string_view(&key, 1));
}
