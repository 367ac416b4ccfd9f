/*
 * Saves the variable's old value and restores it on destruction; one that was unset is unset
 * again, not left empty.
 */
#include "platform/host/sdl/NoComposeTable.h"

#include <cstdlib>

namespace {
constexpr const char* kVariable = "XCOMPOSEFILE";
}  // namespace

TNoComposeTable::TNoComposeTable() {
  if (const char* value = std::getenv(kVariable)) before_ = value;
  setenv(kVariable, "/dev/null", 1);
}

TNoComposeTable::~TNoComposeTable() {
  if (before_)
    setenv(kVariable, before_->c_str(), 1);
  else
    unsetenv(kVariable);
}
