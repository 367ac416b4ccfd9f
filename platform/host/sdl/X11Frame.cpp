#include "platform/host/sdl/X11Frame.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace {
// The layout of the _MOTIF_WM_HINTS property, as window managers read it.
struct TMotifHints {
  unsigned long Flags;
  unsigned long Functions;
  unsigned long Decorations;
  long InputMode;
  unsigned long State;
};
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
}  // namespace

void SetX11FrameFunctions(SDL_Window* window, TFrameFunctions functions) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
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
  const Atom property = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, info.info.x11.window, property, property, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&hints), 5);
}
