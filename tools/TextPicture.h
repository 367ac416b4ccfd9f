// Reads a text picture (.pic), the readable source of the program's bitmaps; the format
// is described at the top of pack_resources.cpp.
#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/Bmp.h"

// Throws Exception("<fileName>:<line>: <what is wrong>") for a malformed picture.
TBmpImage ReadTextPicture(std::string_view text, const std::string& fileName);
