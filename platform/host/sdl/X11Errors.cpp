#include "platform/host/sdl/X11Errors.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <string>

#include "platform/classes/Translation.h"

namespace {
int ReportXError(Display* display, XErrorEvent* error) {
  // A window can be gone by the time the server reads a request about it; that is
  // nothing to report.
  if (error->error_code == BadWindow) return 0;
  char text[256] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  const std::string line =
      FormatText(_("tonmira: X error: {error} (request {request})"),
                 {{"error", text}, {"request", std::to_string(error->request_code)}});
  std::fprintf(stderr, "%s\n", line.c_str());
  return 0;
}
}  // namespace

void InstallX11ErrorHandler() {
  XSetErrorHandler(ReportXError);
}
