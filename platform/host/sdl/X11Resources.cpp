/*
 * Copies the text before closing its own short-lived connection, because Xlib frees it then.
 */
#include "platform/host/sdl/X11Resources.h"

#include <X11/Xlib.h>

std::string X11ResourceDatabase() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return {};
  const char* text = XResourceManagerString(display);
  std::string resources = text ? text : "";
  XCloseDisplay(display);
  return resources;
}
