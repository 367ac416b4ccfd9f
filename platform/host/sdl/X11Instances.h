// Where a new window opens when another instance of the program already shows one: two
// instances started one after the other ask for the same place, and the second would
// hide the first.
#pragma once

#include <string>

struct SDL_Window;

struct TScreenPlace {
  int X = 0, Y = 0;
};

// The place for the window (not shown yet) whose drawable area asks to stand at
// `wanted`: there, unless a shown window of another instance (the same class and
// title) stands there already; then `step` further down and to the right, as often as
// that takes, while the window still fits the work area. Where none is free, or not on
// X11, the place asked for.
TScreenPlace FreeX11Place(SDL_Window* window, const std::string& title, TScreenPlace wanted,
                          int step);
