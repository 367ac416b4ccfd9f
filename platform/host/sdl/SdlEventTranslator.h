// Turns SDL's events into the platform's host events: key codes, typed characters (one
// per key press, also with Alt held), the mouse buttons held, window requests.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/host/Host.h"

// The platform's key code of a key, or 0 for a key the platform has no code for.
uint16_t SdlKeyToKeyCode(const SDL_Keysym& key);

class TSdlEventTranslator {
 public:
  // Appends the host events that `e` makes: none, one or several. Events are expected in
  // the order SDL queued them: the modifier state is followed from the key events, not
  // read from SDL, which may already have seen later key releases.
  void Translate(const SDL_Event& e, std::vector<THostEvent>& out);

 private:
  // The modifiers, and for mouse events the buttons held too.
  TShiftState Shift(bool withButtons) const;
  bool AltAccelerators() const;

  uint16_t modifiers_ = KMOD_NONE;  // SDL_Keymod as of the last key event
  uint16_t buttons_ = 0;            // ssLeft, ssRight, ssMiddle held
};
