#include "platform/host/sdl/WindowIcon.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace {

// The icon size of a window at 1x, as the desktop's title bars and lists show it.
constexpr int kIconSize = 32;

bool Whole(const TIconPicture& p) {
  return p.Size >= 1 && p.Pixels.size() >= static_cast<size_t>(p.Size) * p.Size;
}

// The smallest picture of at least `size` pixels, else the largest.
const TIconPicture* PictureFor(const std::vector<TIconPicture>& pictures, int size) {
  const TIconPicture* fitting = nullptr;
  const TIconPicture* largest = nullptr;
  for (const TIconPicture& p : pictures) {
    if (!Whole(p)) continue;
    if (p.Size >= size && (!fitting || p.Size < fitting->Size)) fitting = &p;
    if (!largest || p.Size > largest->Size) largest = &p;
  }
  return fitting ? fitting : largest;
}

// Each picture as its width, its height and its pixels, each value in a long as Xlib
// takes 32-bit properties.
void AppendPicture(std::vector<unsigned long>& data, const TIconPicture& picture) {
  data.push_back(static_cast<unsigned long>(picture.Size));
  data.push_back(static_cast<unsigned long>(picture.Size));
  data.insert(data.end(), picture.Pixels.begin(),
              picture.Pixels.begin() + static_cast<ptrdiff_t>(picture.Size) * picture.Size);
}

// The window's X11 connection and window; false when it is not on X11.
bool X11Window(SDL_Window* window, Display*& display, Window& x11Window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  display = info.info.x11.display;
  x11Window = info.info.x11.window;
  return true;
}

void SetX11Icon(Display* display, Window window, const std::vector<unsigned long>& data) {
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(data.data()),
                  static_cast<int>(data.size()));
}

}  // namespace

void SetWindowIcon(SDL_Window* window, const std::vector<TIconPicture>& pictures, int scale) {
  const TIconPicture* first = PictureFor(pictures, kIconSize * scale);
  if (!first) return;
  Display* display = nullptr;
  Window x11Window = 0;
  if (X11Window(window, display, x11Window)) {
    std::vector<unsigned long> data;
    AppendPicture(data, *first);
    SetX11Icon(display, x11Window, data);
    return;
  }
  std::vector<TPixel> pixels(
      first->Pixels.begin(),
      first->Pixels.begin() + static_cast<ptrdiff_t>(first->Size) * first->Size);
  if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
          pixels.data(), first->Size, first->Size, 32, first->Size * 4, SDL_PIXELFORMAT_ARGB8888)) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

void AddWindowIconSizes(SDL_Window* window, const std::vector<TIconPicture>& pictures, int scale) {
  const TIconPicture* first = PictureFor(pictures, kIconSize * scale);
  Display* display = nullptr;
  Window x11Window = 0;
  if (!first || !X11Window(window, display, x11Window)) return;
  std::vector<unsigned long> data;
  AppendPicture(data, *first);
  for (const TIconPicture& p : pictures)
    if (&p != first && Whole(p)) AppendPicture(data, p);
  SetX11Icon(display, x11Window, data);
}
