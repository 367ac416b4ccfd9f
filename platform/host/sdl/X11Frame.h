// The buttons and edges of a window's frame on X11. SDL can only make a window wholly
// resizable or not, and a window that is not resizable cannot be maximized either; the
// Motif hints, which window managers read, say which of the frame's functions to offer.
#pragma once

struct SDL_Window;

struct TFrameFunctions {
  bool Resize = false;  // by dragging the frame's edges
  bool Minimize = false;
  bool Maximize = false;
};

// Offers moving, closing and the functions asked for; does nothing when the window is
// not on X11.
void SetX11FrameFunctions(SDL_Window* window, TFrameFunctions functions);
