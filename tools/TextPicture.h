// Reads a text picture (.pic), the readable source of the program's bitmaps; the format
// is described at the top of pack_resources.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Bmp.h"

// Throws Exception("<fileName>:<line>: <what is wrong>") for a malformed picture.
TBmpImage ReadTextPicture(std::string_view text, const std::string& fileName);

// The colours of a named palette (mono, standard16 or standard256, in the order of their
// entries); nothing for another name.
std::optional<std::vector<TColor>> NamedPalette(std::string_view name);
