#include "platform/host/sdl/X11Errors.h"

#include <X11/Xlib.h>

#include <cstdio>

namespace {
int ReportXError(Display* display, XErrorEvent* error) {
  // A window can be gone by the time the server reads a request about it; that is
  // nothing to report.
  if (error->error_code == BadWindow) return 0;
  char text[256] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "tonmira: X error: %s (request %d)\n", text, error->request_code);
  return 0;
}
}  // namespace

void InstallX11ErrorHandler() {
  XSetErrorHandler(ReportXError);
}
