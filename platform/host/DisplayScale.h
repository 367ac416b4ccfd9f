// A high-density screen: the desktop says so by GDK_SCALE, by an Xft.dpi of 192 or more
// in the X resources, or by the display's own DPI. The host then shows every window at a
// whole scale factor, each pixel of the framebuffer as a square of screen pixels, and
// maps each input position back, so the platform's pixel arithmetic stays at 1x.
#pragma once

#include <string_view>
#include <vector>

#include "platform/host/Host.h"

// The whole scale factor, at least 1: GDK_SCALE when set to a whole number, else
// Xft.dpi in the X resource database (its text), else the display's DPI (0 unknown);
// a DPI counts from 192 up, as twice the classic 96.
int DesktopScale(std::string_view gdkScale, std::string_view xResources, double displayDpi);

// The event's positions and sizes in framebuffer pixels, from screen pixels at `scale`.
THostEvent ToFramebufferPixels(THostEvent event, int scale);

// The rectangle `r` of the framebuffer blown up by `scale`, row by row, each pixel
// repeated `scale` times across and down: r.Width() * scale pixels a row.
void ScaleUp(const TSurface& framebuffer, const TRect& r, int scale, std::vector<TPixel>& out);
