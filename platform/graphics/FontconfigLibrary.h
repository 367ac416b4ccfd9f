// fontconfig, opened at its first use instead of linked into the program: the faces that
// the first frame draws are opened from their files, so fontconfig (and the XML reader
// it brings) is needed only for a font of another name, or one that is not where the
// distributions put it, and the dynamic linker need not load it before the first frame.
// Its header still gives the types; the functions come from this table. Only the font
// engine includes this.
#pragma once

#include <fontconfig/fontconfig.h>

struct TFontconfigLibrary {
  decltype(&FcConfigCreate) ConfigCreate;
  decltype(&FcConfigDestroy) ConfigDestroy;
  decltype(&FcConfigParseAndLoadFromMemory) ConfigParseAndLoadFromMemory;
  decltype(&FcConfigBuildFonts) ConfigBuildFonts;
  decltype(&FcInitLoadConfigAndFonts) InitLoadConfigAndFonts;
  decltype(&FcConfigSubstitute) ConfigSubstitute;
  decltype(&FcDefaultSubstitute) DefaultSubstitute;
  decltype(&FcFontMatch) FontMatch;
  decltype(&FcPatternCreate) PatternCreate;
  decltype(&FcPatternDestroy) PatternDestroy;
  decltype(&FcPatternAddString) PatternAddString;
  decltype(&FcPatternAddInteger) PatternAddInteger;
  decltype(&FcPatternAddBool) PatternAddBool;
  decltype(&FcPatternGetString) PatternGetString;
  decltype(&FcPatternGetInteger) PatternGetInteger;
};

// The process's fontconfig, opened at the first call and kept open; null when it cannot
// be opened, and fonts are then found only where the distributions install them.
const TFontconfigLibrary* FontconfigLibrary();
