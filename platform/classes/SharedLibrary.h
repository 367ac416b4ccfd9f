// Libraries the program opens when it first needs them (dlopen) instead of linking them,
// so that the dynamic linker does not load them before the first frame: their headers
// give the types, and each function is bound by name into a table of pointers.
#pragma once

#include <dlfcn.h>

// Binds `function` to the symbol `name` of an opened library; false when it has none.
template <typename Function>
bool BindSymbol(void* library, Function& function, const char* name) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}
