/*
 * Starts Xvfb, connects to it as an X client, and examines the windows on its screen. A set from
 * TopLevelWindows, taken earlier, serves as `before` in the other two queries, which skip the
 * windows in it. Both go through the windows in order of id, not of appearance, since the set is
 * sorted.
 */
#include "bench/support/VirtualDisplay.h"

#include <cstdint>
#include <stdexcept>

// Xlib's macros clash with other names, so it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr uint32_t kFaceColour = 0xC0C0C0;

// Xlib's default handler ends the process on an error, such as a query about a window that closed
// after it was listed.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

TVirtualDisplay::TVirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}) {
  // With -displayfd 1, Xvfb writes its display number to standard output once it is ready, so 5
  // becomes the name :5.
  const std::string number = server_.ReadLine(20000);
  if (number.empty()) throw std::runtime_error("Xvfb did not start (Debian package xvfb)");
  name_ = ":" + number;
  XSetErrorHandler(IgnoreXError);
  display_ = XOpenDisplay(name_.c_str());
  if (!display_) throw std::runtime_error("cannot connect to Xvfb on " + name_);
}

TVirtualDisplay::~TVirtualDisplay() {
  // Closed while the server still runs, since server_ is destroyed after this body.
  XCloseDisplay(display_);
}

std::set<unsigned long> TVirtualDisplay::TopLevelWindows() {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  std::set<unsigned long> windows;
  if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
    windows.insert(children, children + count);
    XFree(children);
  }
  return windows;
}

bool TVirtualDisplay::NewWindowShows(const std::set<unsigned long>& before, int width, int height,
                                     bool text) {
  for (const Window w : TopLevelWindows()) {
    XWindowAttributes a;
    if (before.count(w) || !XGetWindowAttributes(display_, w, &a) || a.map_state != IsViewable ||
        a.width < width || a.height < height)
      continue;
    XImage* image = XGetImage(display_, w, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) continue;
    bool face = false, dark = false;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const uint32_t rgb = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
        face = face || rgb == kFaceColour;
        // Dark means that each channel is below 64: 0x3F3F3F passes, 0x404040 does not.
        dark = dark || (rgb & 0xC0C0C0) == 0;
      }
    XDestroyImage(image);
    if (face && (dark || !text)) return true;
  }
  return false;
}

TScreenPlace TVirtualDisplay::NewWindowPlace(const std::set<unsigned long>& before) {
  for (const Window w : TopLevelWindows()) {
    XWindowAttributes a;
    if (before.count(w) || !XGetWindowAttributes(display_, w, &a) || a.map_state != IsViewable)
      continue;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
  }
  return {};
}
