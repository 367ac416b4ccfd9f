// A high-density screen: the user says so by --scale, the desktop by GDK_SCALE or by
// Xft.dpi in the X resources, and the display by its DPI. Windows are then drawn at a
// whole scale factor, each of the window's pixels a square of screen pixels, and each
// input position is mapped back, so the platform's pixel arithmetic stays at 1x.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/host/Host.h"

// Beyond this a window would not fit any screen made.
constexpr int kMaxScale = 8;

// The display's own account of its density, from its reported physical size.
struct TDisplayDensity {
  double HorizontalDpi = 0, VerticalDpi = 0;  // 0 when the size is unknown
  int Width = 0, Height = 0;                  // in screen pixels
};

struct TScaleSources {
  int Requested = 0;          // --scale N; 0 leaves it to the desktop
  std::string_view GdkScale;  // the environment's GDK_SCALE
  // The X resource database, one resource a line. Reading it takes a connection to the
  // X server of its own, so it is asked for only when nothing before it decided.
  std::function<std::string()> XResources;
  TDisplayDensity Display;
};

// The whole scale factor, 1 to kMaxScale: the one requested, else GDK_SCALE when it is a
// whole number, else Xft.dpi, else the display's DPI where its physical size is
// believable. A DPI counts in multiples of the classic 96, half a multiple rounding up,
// so 144 gives 2 and 120 gives 1.
int DesktopScale(const TScaleSources& sources);

// The event's positions and sizes in window pixels, from screen pixels at `scale`. A
// position falls in the window pixel whose square holds it; a size counts a square that
// is partly inside, so that the window's edge is drawn too.
THostEvent ToWindowPixels(THostEvent event, int scale);
