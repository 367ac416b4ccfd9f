// The icon a window shows on the desktop: in its frame, the task bar and the window
// switcher, each of which asks for a size of its own.
#pragma once

#include <vector>

#include "platform/classes/IconPicture.h"

struct SDL_Window;

// Gives the window the picture for its own icon size on this screen (32 pixels at each
// of `scale`), before it is shown.
void SetWindowIcon(SDL_Window* window, const std::vector<TIconPicture>& pictures, int scale);

// On X11, then gives it every picture (_NET_WM_ICON), that one first for a desktop that
// takes only the first, so that each part of the desktop takes the one of its size
// instead of scaling another. Sending them all (some 350 kB) is left for after the first
// frame, which need not wait for it; window managers follow the change.
void AddWindowIconSizes(SDL_Window* window, const std::vector<TIconPicture>& pictures, int scale);
