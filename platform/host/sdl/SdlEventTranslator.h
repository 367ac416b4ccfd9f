// Turns SDL's events into the platform's host events: key codes, typed characters (one
// per key press, also with Alt held), the mouse buttons held, window requests.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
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
  // The window system's own description of the key event SDL reports next (it passes
  // the X event on just before its own), which that key event then carries.
  void NoteWindowSystemKey(THostEvent key);

 private:
  // The modifiers, and for mouse events the buttons held too.
  TShiftState Shift(bool withButtons) const;
  bool AltAccelerators() const;

  uint16_t modifiers_ = KMOD_NONE;  // SDL_Keymod as of the last key event
  uint16_t buttons_ = 0;            // ssLeft, ssRight, ssMiddle held
  std::optional<THostEvent> windowSystemKey_;
};
