#include "platform/host/sdl/X11Keys.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <string>

#include "platform/classes/Utf8.h"

namespace {

// The character a keysym types: Latin-1 keysyms are their own code, and keysyms from
// 0x01000000 carry a Unicode code point; 0 for the others (function keys, modifiers).
char32_t CharacterOf(KeySym keysym) {
  if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF))
    return static_cast<char32_t>(keysym);
  if (keysym >= 0x01000100 && keysym <= 0x0110FFFF)
    return static_cast<char32_t>(keysym - 0x01000000);
  return 0;
}

}  // namespace

bool ReadX11Key(const SDL_SysWMmsg* message, THostEvent& key) {
  if (!message || message->subsystem != SDL_SYSWM_X11) return false;
  XEvent event = message->msg.x11.event;
  if (event.type != KeyPress && event.type != KeyRelease) return false;
  char typed[8];
  KeySym keysym = NoSymbol;
  XLookupString(&event.xkey, typed, sizeof typed, &keysym, nullptr);
  key.Type = event.type == KeyPress ? THostEventType::KeyDown : THostEventType::KeyUp;
  key.Time = static_cast<uint32_t>(event.xkey.time);
  key.Keysym = static_cast<uint32_t>(keysym);
  key.Keycode = static_cast<uint16_t>(event.xkey.keycode);
  key.KeyState = event.xkey.state;
  // As GTK tells its keys: the character when one that shows is typed, else the name.
  const char32_t c = CharacterOf(keysym);
  if (c > U' ' && c != 0x7F) {
    key.KeyText = EncodeUtf8({&c, 1});
  } else {
    const char* name = XKeysymToString(keysym);
    key.KeyText = name ? name : "";
  }
  return true;
}
