// A high-density screen: the desktop says so by GDK_SCALE, by an Xft.dpi of 192 or more
// in the X resources, or by the display's own DPI. Windows are then drawn at a whole
// scale factor, each of the window's pixels a square of screen pixels, and each input
// position is mapped back, so the platform's pixel arithmetic stays at 1x.
#pragma once

#include <string_view>

#include "platform/host/Host.h"

// The whole scale factor, at least 1: GDK_SCALE when set to a whole number, else
// Xft.dpi in the X resource database (its text), else the display's DPI (0 unknown);
// a DPI counts from 192 up, as twice the classic 96.
int DesktopScale(std::string_view gdkScale, std::string_view xResources, double displayDpi);

// The event's positions and sizes in window pixels, from screen pixels at `scale`. A
// position falls in the window pixel whose square holds it; a size counts a square that
// is partly inside, so that the window's edge is drawn too.
THostEvent ToWindowPixels(THostEvent event, int scale);
