/*
 * Writes an X11 window's Motif hints and size hints to choose what its frame offers, and later
 * corrects the Motif hints to suit the window manager. SetX11FrameFunctions comes first and leaves
 * the wish on the window itself as a property. FollowX11WindowManager reads that property back
 * when the allowed actions change, so the program keeps no copy of its own.
 */
#include "platform/host/sdl/X11Frame.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

namespace {
// The layout of the _MOTIF_WM_HINTS property, as window managers read it: five values,
// each in a long on the client's side.
struct TMotifHints {
  unsigned long Flags;
  unsigned long Functions;
  unsigned long Decorations;
  long InputMode;
  unsigned long State;
};
constexpr int kMotifHintsLength = 5;
constexpr unsigned long kHintsFunctions = 1 << 0;
constexpr unsigned long kHintsDecorations = 1 << 1;
constexpr unsigned long kFunctionResize = 1 << 1;
constexpr unsigned long kFunctionMove = 1 << 2;
constexpr unsigned long kFunctionMinimize = 1 << 3;
constexpr unsigned long kFunctionMaximize = 1 << 4;
constexpr unsigned long kFunctionClose = 1 << 5;
constexpr unsigned long kDecorBorder = 1 << 1;
constexpr unsigned long kDecorResizeHandle = 1 << 2;
constexpr unsigned long kDecorTitle = 1 << 3;
constexpr unsigned long kDecorMenu = 1 << 4;
constexpr unsigned long kDecorMinimize = 1 << 5;
constexpr unsigned long kDecorMaximize = 1 << 6;

void WriteMotifHints(Display* display, Window window, const TMotifHints& hints) {
  const Atom property = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  // The property's atom serves as its type too. With format 32 Xlib takes an array of longs, and
  // the length counts values, not bytes.
  XChangeProperty(display, window, property, property, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&hints), kMotifHintsLength);
}

// A property of 32-bit values (atoms, numbers); empty when the window has none.
std::vector<unsigned long> ReadProperty(Display* display, Window window, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  // The limit of 64 counts 32-bit values. Accepting any type lets one reader serve both the Motif
  // hints and the list of atoms; the format check keeps the cast to longs valid.
  if (XGetWindowProperty(display, window, property, 0, 64, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) == Success &&
      data && format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    values.assign(longs, longs + count);
  }
  // Data of another format is not copied but still has to be freed.
  if (data) XFree(data);
  return values;
}
}  // namespace

void SetX11FrameFunctions(SDL_Window* window, TFrameFunctions functions) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // With Minimize and Maximize but not Resize, Functions becomes 4+32+8+16 = 60 and Decorations
  // 2+8+16+32+64 = 122.
  TMotifHints hints{kHintsFunctions | kHintsDecorations, kFunctionMove | kFunctionClose,
                    kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
  if (functions.Resize) {
    hints.Functions |= kFunctionResize;
    hints.Decorations |= kDecorResizeHandle;
  }
  if (functions.Minimize) {
    hints.Functions |= kFunctionMinimize;
    hints.Decorations |= kDecorMinimize;
  }
  if (functions.Maximize) {
    hints.Functions |= kFunctionMaximize;
    hints.Decorations |= kDecorMaximize;
  }
  Display* display = info.info.x11.display;
  const Window x11Window = info.info.x11.window;
  WriteMotifHints(display, x11Window, hints);

  // SDL's size hints hold the place and, for a window of fixed size, that size as both
  // the least and the most.
  XSizeHints* size = XAllocSizeHints();
  if (!size) return;
  long supplied = 0;
  // Read first because the write below replaces the whole property, and SDL's own hints must
  // survive it.
  XGetWMNormalHints(display, x11Window, size, &supplied);
  // Static gravity keeps the drawable area in place when the frame is added; otherwise the frame
  // could push it down and to the right.
  size->flags |= PWinGravity;
  size->win_gravity = StaticGravity;
  // A greatest size equal to the present one would rule out maximizing, so it is dropped and just
  // the least size stays. A 640x480 window can then grow but not shrink.
  if (functions.Maximize && !functions.Resize) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    size->flags |= PMinSize;
    size->flags &= ~PMaxSize;
    size->min_width = width;
    size->min_height = height;
  }
  XSetWMNormalHints(display, x11Window, size);
  XFree(size);
}

void FollowX11WindowManager(const SDL_SysWMmsg* message) {
  if (!message || message->subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message->msg.x11.event;
  // A deleted property carries no new list to read, so it is passed over.
  if (event.type != PropertyNotify || event.xproperty.state != PropertyNewValue) return;
  Display* display = event.xproperty.display;
  const Window window = event.xproperty.window;
  if (event.xproperty.atom != XInternAtom(display, "_NET_WM_ALLOWED_ACTIONS", False)) return;

  const std::vector<unsigned long> motif =
      ReadProperty(display, window, XInternAtom(display, "_MOTIF_WM_HINTS", False));
  if (motif.size() < kMotifHintsLength) return;
  TMotifHints hints{motif[0], motif[1], motif[2], static_cast<long>(motif[3]), motif[4]};
  // This also ends the exchange: once the resize bit is written below, later notices return here.
  if (!(hints.Functions & kFunctionMaximize) || (hints.Functions & kFunctionResize)) return;
  const std::vector<unsigned long> allowed = ReadProperty(display, window, event.xproperty.atom);
  // An empty list says nothing about maximizing, so the hints stay as they are.
  if (allowed.empty()) return;
  const unsigned long maximize[] = {XInternAtom(display, "_NET_WM_ACTION_MAXIMIZE_HORZ", False),
                                    XInternAtom(display, "_NET_WM_ACTION_MAXIMIZE_VERT", False)};
  // Either direction is enough to count as maximizing being offered.
  if (std::find_first_of(allowed.begin(), allowed.end(), std::begin(maximize),
                         std::end(maximize)) != allowed.end())
    return;
  // The edges then resize the window too, but never below its size, as its size hints say.
  hints.Functions |= kFunctionResize;
  // Functions goes from 60 to 62, for example; Decorations keeps its value, so no resize handle is
  // asked for.
  WriteMotifHints(display, window, hints);
}
