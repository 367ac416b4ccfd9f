// How a disabled control writes its caption: in the grey of unavailable text and, with
// the 3-D look, embossed over a highlight copy 1 pixel right and down.
#pragma once

#include <string>

#include "platform/graphics/Canvas.h"

// Draws with the canvas's font and brush as DrawText does; the font keeps its colour.
void DrawDisabledText(TCanvas& canvas, const std::string& text, const TRect& r, uint16_t flags,
                      bool embossed);
