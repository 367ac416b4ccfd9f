// The faces of the classic names' metric twins (and the narrow cut of the window font's
// face, which translated texts are fitted with), opened straight from the files that the
// distributions' packages install, without asking fontconfig: reading fontconfig's
// caches of every font folder takes several milliseconds that a program's first frame,
// which needs two or three faces, should not wait for.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics/FontFace.h"

struct FT_LibraryRec_;

// The face of `family` in the given style at `height`, when one of the known files holds
// exactly that family and style; null otherwise, and the caller asks fontconfig.
std::unique_ptr<TFontFace> OpenInstalledFace(FT_LibraryRec_* freeType, const std::string& family,
                                             bool bold, bool italic, int height);
