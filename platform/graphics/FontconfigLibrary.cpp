/*
 * Loads the fontconfig shared library at run time and fills a table of its functions, once per
 * process. Open does the loading and binding and gives either a complete table or nothing.
 * FontconfigLibrary keeps that result in a static and hands out a pointer into it, so its callers
 * share one table and must test the pointer for null.
 */
#include "platform/graphics/FontconfigLibrary.h"

#include <dlfcn.h>

#include <optional>

#include "platform/classes/SharedLibrary.h"

namespace {

std::optional<TFontconfigLibrary> Open() {
  // Never closed: the configurations it made live as long as the font engine.
  void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  TFontconfigLibrary f;
  // The chain stops at the first symbol that does not bind and leaves the later pointers
  // uninitialised, so f is usable only when every one is bound.
  const bool bound =
      BindSymbol(library, f.ConfigCreate, "FcConfigCreate") &&
      BindSymbol(library, f.ConfigDestroy, "FcConfigDestroy") &&
      BindSymbol(library, f.ConfigParseAndLoadFromMemory, "FcConfigParseAndLoadFromMemory") &&
      BindSymbol(library, f.ConfigBuildFonts, "FcConfigBuildFonts") &&
      BindSymbol(library, f.InitLoadConfigAndFonts, "FcInitLoadConfigAndFonts") &&
      BindSymbol(library, f.ConfigSubstitute, "FcConfigSubstitute") &&
      BindSymbol(library, f.DefaultSubstitute, "FcDefaultSubstitute") &&
      BindSymbol(library, f.FontMatch, "FcFontMatch") &&
      BindSymbol(library, f.PatternCreate, "FcPatternCreate") &&
      BindSymbol(library, f.PatternDestroy, "FcPatternDestroy") &&
      BindSymbol(library, f.PatternAddString, "FcPatternAddString") &&
      BindSymbol(library, f.PatternAddInteger, "FcPatternAddInteger") &&
      BindSymbol(library, f.PatternAddBool, "FcPatternAddBool") &&
      BindSymbol(library, f.PatternGetString, "FcPatternGetString") &&
      BindSymbol(library, f.PatternGetInteger, "FcPatternGetInteger");
  if (!bound) return std::nullopt;
  return f;
}

}  // namespace

const TFontconfigLibrary* FontconfigLibrary() {
  // Drawing happens on one thread, but a static's first initialisation is safe anyway.
  static const std::optional<TFontconfigLibrary> library = Open();
  // A failed load is remembered too: later calls return null without trying again.
  return library ? &*library : nullptr;
}
