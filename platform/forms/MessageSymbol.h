// The symbols of the message dialog's types, drawn with the canvas.
#pragma once

#include "platform/forms/Dialogs.h"
#include "platform/graphics/Canvas.h"

constexpr int kMessageSymbolSize = 32;

// Draws the type's symbol in the kMessageSymbolSize square at `at`; mtCustom has none.
void DrawMessageSymbol(TCanvas& canvas, TPoint at, TMsgDlgType type);
