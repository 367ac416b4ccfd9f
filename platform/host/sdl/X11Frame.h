// The buttons and edges of a window's frame on X11. SDL can only make a window wholly
// resizable or not, and a window that is not resizable cannot be maximized either; the
// Motif hints, which window managers read, say which of the frame's functions to offer,
// and the size hints how small the window may be.
#pragma once

struct SDL_Window;
struct SDL_SysWMmsg;

struct TFrameFunctions {
  bool Resize = false;  // by dragging the frame's edges
  bool Minimize = false;
  bool Maximize = false;
};

// Offers moving, closing and the functions asked for. A window that may be maximized but
// not resized never becomes smaller than it is now. The frame goes around the window
// where it stands, so that it opens at the same place with a window manager as without.
// Does nothing when the window is not on X11; call it before the window is shown.
void SetX11FrameFunctions(SDL_Window* window, TFrameFunctions functions);

// Follows what the window manager says it offers, from the X events SDL passes on: one
// that maximizes only a window it may also resize (openbox) is then told that this one
// may be resized, as the price of its maximize button working.
void FollowX11WindowManager(const SDL_SysWMmsg* message);
