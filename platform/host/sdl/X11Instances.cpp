/*
 * Finds a place for a window where it does not cover a like window of another instance.
 * FreeX11Place gathers the places of viewable windows with the same class and title, then steps
 * diagonally from the wanted place until one is free. It keeps nothing between calls and asks the
 * X server afresh, so the window must already exist and have its class.
 */
#include "platform/host/sdl/X11Instances.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The top-level windows the program's could stand beside: the window manager's list of
// the windows it manages, or without one the root window's children.
std::vector<Window> TopLevelWindows(Display* display) {
  const Window root = DefaultRootWindow(display);
  std::vector<Window> windows;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // A missing property also returns Success, with type None, so the type is checked before the
  // list is believed. A list that is present but empty counts as the answer.
  if (XGetWindowProperty(display, root, XInternAtom(display, "_NET_CLIENT_LIST", False), 0, 4096,
                         False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
      type == XA_WINDOW && format == 32 && data) {
    const auto* list = reinterpret_cast<const Window*>(data);
    windows.assign(list, list + count);
    XFree(data);
    return windows;
  }
  if (data) XFree(data);
  Window rootReturn = 0, parent = 0;
  Window* children = nullptr;
  unsigned number = 0;
  if (XQueryTree(display, root, &rootReturn, &parent, &children, &number)) {
    windows.assign(children, children + number);
    if (children) XFree(children);
  }
  return windows;
}

// Both the name and the class must match; a window lacking either is taken as a different
// program's.
bool SameClass(Display* display, Window window, const XClassHint& ours) {
  XClassHint theirs{};
  if (!XGetClassHint(display, window, &theirs)) return false;
  const bool same = theirs.res_name && theirs.res_class && ours.res_name && ours.res_class &&
                    std::string(theirs.res_name) == ours.res_name &&
                    std::string(theirs.res_class) == ours.res_class;
  if (theirs.res_name) XFree(theirs.res_name);
  if (theirs.res_class) XFree(theirs.res_class);
  return same;
}

bool Titled(Display* display, Window window, const std::string& title) {
  char* name = nullptr;
  if (!XFetchName(display, window, &name) || !name) return false;
  const bool same = title == name;
  XFree(name);
  return same;
}

// Where the shown windows of other instances have their drawable areas.
std::vector<TScreenPlace> InstancePlaces(Display* display, Window ours, const std::string& title) {
  std::vector<TScreenPlace> places;
  XClassHint ourClass{};
  if (!XGetClassHint(display, ours, &ourClass)) return places;
  for (const Window w : TopLevelWindows(display)) {
    XWindowAttributes attributes{};
    // A window can vanish after it was listed. The query then fails and the window is skipped,
    // which needs an X error handler that returns, as ReportXError does.
    if (w == ours || !XGetWindowAttributes(display, w, &attributes) ||
        attributes.map_state != IsViewable || !SameClass(display, w, ourClass) ||
        !Titled(display, w, title))
      continue;
    TScreenPlace p;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be the window manager's
    // frame, so the window's own corner is translated to root coordinates.
    if (XTranslateCoordinates(display, w, DefaultRootWindow(display), 0, 0, &p.X, &p.Y, &child))
      places.push_back(p);
  }
  if (ourClass.res_name) XFree(ourClass.res_name);
  if (ourClass.res_class) XFree(ourClass.res_class);
  return places;
}

}  // namespace

TScreenPlace FreeX11Place(SDL_Window* window, const std::string& title, TScreenPlace wanted,
                          int step) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // A step below 1 would keep the search below from moving forward.
  if (step < 1 || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return wanted;
  const std::vector<TScreenPlace> taken =
      InstancePlaces(info.info.x11.display, info.info.x11.window, title);
  if (taken.empty()) return wanted;
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  SDL_Rect area{0, 0, 0, 0};
  SDL_GetDisplayUsableBounds(0, &area);
  // A window that stands within half a step of the place covers it.
  const auto isTaken = [&](TScreenPlace p) {
    // Both axes must be close. With a step of 20 the limit is 11, so a window 10 pixels away in
    // each direction covers the place and one 11 away does not.
    for (const TScreenPlace& t : taken)
      if (std::abs(t.X - p.X) < step / 2 + 1 && std::abs(t.Y - p.Y) < step / 2 + 1) return true;
    return false;
  };
  // A 400x300 window wanted at 600,440 with a step of 24 on a 1024x768 area at 0,0 can also try
  // 624,464; the next, 648,488, would pass the right edge and ends the search.
  for (TScreenPlace p = wanted; p.X + width <= area.x + area.w && p.Y + height <= area.y + area.h;
       p = {p.X + step, p.Y + step})
    if (!isTaken(p)) return p;
  // With no free place left, overlapping at the wanted place is preferred to leaving the usable
  // area.
  return wanted;
}
