#include "platform/graphics/FontconfigLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace {

template <typename Function>
bool Bind(void* library, Function& function, const char* name) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<TFontconfigLibrary> Open() {
  // Never closed: the configurations it made live as long as the font engine.
  void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  TFontconfigLibrary f;
  const bool bound =
      Bind(library, f.ConfigCreate, "FcConfigCreate") &&
      Bind(library, f.ConfigDestroy, "FcConfigDestroy") &&
      Bind(library, f.ConfigParseAndLoadFromMemory, "FcConfigParseAndLoadFromMemory") &&
      Bind(library, f.ConfigBuildFonts, "FcConfigBuildFonts") &&
      Bind(library, f.InitLoadConfigAndFonts, "FcInitLoadConfigAndFonts") &&
      Bind(library, f.ConfigSubstitute, "FcConfigSubstitute") &&
      Bind(library, f.DefaultSubstitute, "FcDefaultSubstitute") &&
      Bind(library, f.FontMatch, "FcFontMatch") &&
      Bind(library, f.PatternCreate, "FcPatternCreate") &&
      Bind(library, f.PatternDestroy, "FcPatternDestroy") &&
      Bind(library, f.PatternAddString, "FcPatternAddString") &&
      Bind(library, f.PatternAddInteger, "FcPatternAddInteger") &&
      Bind(library, f.PatternAddBool, "FcPatternAddBool") &&
      Bind(library, f.PatternGetString, "FcPatternGetString") &&
      Bind(library, f.PatternGetInteger, "FcPatternGetInteger");
  if (!bound) return std::nullopt;
  return f;
}

}  // namespace

const TFontconfigLibrary* FontconfigLibrary() {
  // Drawing happens on one thread, but a static's first initialisation is safe anyway.
  static const std::optional<TFontconfigLibrary> library = Open();
  return library ? &*library : nullptr;
}
