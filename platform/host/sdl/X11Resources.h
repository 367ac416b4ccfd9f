// The X server's resource database (what xrdb loaded: Xft.dpi and the like), which SDL
// does not read.
#pragma once

#include <string>

// Its text, one resource a line; empty when there is none or no X display.
std::string X11ResourceDatabase();
