// A key event as X11 itself describes it, from the X events SDL passes on, for a screen
// reader: SDL's own key events carry no keysym, keycode or modifier state of X's.
#pragma once

#include "platform/host/Host.h"

struct SDL_SysWMmsg;

// Fills `key` (Type KeyDown or KeyUp, Time, Keysym, Keycode, KeyState, KeyText) from an
// X key press or release; false for any other message.
bool ReadX11Key(const SDL_SysWMmsg* message, THostEvent& key);
