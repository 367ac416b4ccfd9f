/*
 * Turns SDL's events into the host's own: Translate appends none, one or several host events to
 * the caller's list for each SDL event. The held buttons and the modifiers are kept from event to
 * event, since mouse events take their modifiers from the last key event seen. Details of a key
 * from the window system must be noted before the SDL key event they belong to, as the next key
 * event uses them up. A character comes from SDL's text input, or from the key press itself for an
 * Alt accelerator.
 */
#include "platform/host/sdl/SdlEventTranslator.h"

#include "platform/classes/KeyCodes.h"

namespace {

// Left and right modifiers, and both Enter keys, share one code. Zero means that the key has no
// name here, and sends SdlKeyToKeyCode on to the key's place.
uint16_t NamedKeyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE:
      return vkBack;
    case SDLK_TAB:
      return vkTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return vkReturn;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return vkShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return vkControl;
    case SDLK_LALT:
    case SDLK_RALT:
      return vkMenu;
    case SDLK_ESCAPE:
      return vkEscape;
    case SDLK_SPACE:
      return vkSpace;
    case SDLK_PAGEUP:
      return vkPrior;
    case SDLK_PAGEDOWN:
      return vkNext;
    case SDLK_END:
      return vkEnd;
    case SDLK_HOME:
      return vkHome;
    case SDLK_LEFT:
      return vkLeft;
    case SDLK_UP:
      return vkUp;
    case SDLK_RIGHT:
      return vkRight;
    case SDLK_DOWN:
      return vkDown;
    default:
      break;
  }
  // SDL numbers F1 to F12 in one run, so F5 gives vkF1 + 4.
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<uint16_t>(vkF1 + (key - SDLK_F1));
  return 0;
}

// Only capitals count as letters, the form SdlKeyToKeyCode gives them.
bool IsLetterOrDigitCode(uint16_t code) {
  return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

// Zero marks a button the host does not know; Translate drops its event.
uint16_t ButtonFlag(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return ssLeft;
    case SDL_BUTTON_RIGHT:
      return ssRight;
    case SDL_BUTTON_MIDDLE:
      return ssMiddle;
    default:
      return 0;
  }
}

// With other buttons already dropped by ButtonFlag, the default stands for the left one.
TMouseButton ButtonOf(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_RIGHT:
      return mbRight;
    case SDL_BUTTON_MIDDLE:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

// Rebuilds the whole set from SDL's mask, so a press or release that sent no event is put right at
// the next motion.
uint16_t ButtonsHeld(uint32_t sdlState) {
  uint16_t held = 0;
  if (sdlState & SDL_BUTTON_LMASK) held |= ssLeft;
  if (sdlState & SDL_BUTTON_RMASK) held |= ssRight;
  if (sdlState & SDL_BUTTON_MMASK) held |= ssMiddle;
  return held;
}

}  // namespace

// The character comes before the place: the key that types "a" on a French layout gives 'A',
// though it sits where a US layout has Q.
uint16_t SdlKeyToKeyCode(const SDL_Keysym& key) {
  if (key.sym >= 'a' && key.sym <= 'z') return static_cast<uint16_t>(key.sym - 'a' + 'A');
  if (key.sym >= '0' && key.sym <= '9') return static_cast<uint16_t>(key.sym);
  if (const uint16_t named = NamedKeyCode(key.sym)) return named;
  // On a non-Latin layout the letter keys carry other characters; they are named by
  // their place on the keyboard, so that Alt accelerators still work.
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
    return static_cast<uint16_t>('A' + (key.scancode - SDL_SCANCODE_A));
  // SDL's scancodes run from 1 to 9 and then 0, so zero needs its own test. A French top-row key
  // that types "&" gives '1' here.
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
    return static_cast<uint16_t>('1' + (key.scancode - SDL_SCANCODE_1));
  if (key.scancode == SDL_SCANCODE_0) return '0';
  return 0;
}

TShiftState TSdlEventTranslator::Shift(bool withButtons) const {
  uint16_t bits = withButtons ? buttons_ : 0;
  if (modifiers_ & KMOD_SHIFT) bits |= ssShift;
  if (modifiers_ & KMOD_CTRL) bits |= ssCtrl;
  if (modifiers_ & KMOD_ALT) bits |= ssAlt;
  return {bits};
}

// Alt with a letter or digit is an accelerator; with Ctrl too it is not (AltGr on many
// layouts reports both).
bool TSdlEventTranslator::AltAccelerators() const {
  return (modifiers_ & KMOD_ALT) && !(modifiers_ & KMOD_CTRL);
}

// Holds one key only: a second call before the next key event replaces the first.
void TSdlEventTranslator::NoteWindowSystemKey(THostEvent key) {
  windowSystemKey_ = std::move(key);
}

void TSdlEventTranslator::Translate(const SDL_Event& e, std::vector<THostEvent>& out) {
  THostEvent h;
  h.Time = e.common.timestamp;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const uint16_t flag = ButtonFlag(e.button.button);
      if (!flag) return;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // Updated before Shift reads it, so a press includes its own button and a release does not:
      // with left and right held, releasing left reports right alone.
      buttons_ = down ? (buttons_ | flag) : (buttons_ & ~flag);
      h.Type = down ? THostEventType::MouseDown : THostEventType::MouseUp;
      h.Window = e.button.windowID;
      h.X = e.button.x;
      h.Y = e.button.y;
      h.Button = ButtonOf(e.button.button);
      h.Shift = Shift(true);
      out.push_back(h);
      return;
    }
    case SDL_MOUSEMOTION:
      buttons_ = ButtonsHeld(e.motion.state);
      h.Type = THostEventType::MouseMove;
      h.Window = e.motion.windowID;
      h.X = e.motion.x;
      h.Y = e.motion.y;
      h.Shift = Shift(true);
      out.push_back(h);
      return;
    case SDL_MOUSEWHEEL:
      // A purely sideways scroll has no vertical step to report.
      if (e.wheel.y == 0) return;
      h.Type = THostEventType::MouseWheel;
      h.Window = e.wheel.windowID;
      h.X = e.wheel.mouseX;
      h.Y = e.wheel.mouseY;
      // SDL reverses the sign for a flipped wheel, so this undoes it: a flipped -1 becomes 1.
      h.Wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      h.Shift = Shift(true);
      out.push_back(h);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Must precede Shift and AltAccelerators below, which read it.
      modifiers_ = e.key.keysym.mod;
      h.Key = SdlKeyToKeyCode(e.key.keysym);
      h.Type = e.type == SDL_KEYDOWN ? THostEventType::KeyDown : THostEventType::KeyUp;
      // A noted press must not lend its details to a release; matched or not, the note is dropped
      // afterwards.
      if (windowSystemKey_ && windowSystemKey_->Type == h.Type) {
        h.Keysym = windowSystemKey_->Keysym;
        h.Keycode = windowSystemKey_->Keycode;
        h.KeyState = windowSystemKey_->KeyState;
        h.KeyText = std::move(windowSystemKey_->KeyText);
      }
      windowSystemKey_.reset();
      // A key without a code still passes when the window system gave it a keysym.
      if (!h.Key && !h.Keysym) return;
      h.Window = e.key.windowID;
      h.Shift = Shift(false);
      out.push_back(h);
      // The window system may type nothing while Alt is held, so the character of an
      // accelerator comes from the key press itself; its text input is dropped below.
      if (e.type == SDL_KEYDOWN && AltAccelerators() && IsLetterOrDigitCode(h.Key)) {
        // Shift and Caps Lock cancel each other out.
        const bool upper = ((modifiers_ & KMOD_SHIFT) != 0) != ((modifiers_ & KMOD_CAPS) != 0);
        h = THostEvent{.Window = h.Window, .Shift = h.Shift, .Key = h.Key};
        h.Type = THostEventType::Char;
        // Alt+F gives 'F' - 'A' + 'a', which is 'f'; digits lie below 'A' and stay as they are.
        h.Char = static_cast<char>(h.Key >= 'A' && !upper ? h.Key - 'A' + 'a' : h.Key);
        h.Key = 0;
        out.push_back(h);
      }
      return;
    }
    case SDL_TEXTINPUT:
      h.Type = THostEventType::Char;
      h.Window = e.text.windowID;
      h.Shift = Shift(false);
      for (const char* p = e.text.text; *p; ++p) {
        const char c = *p;
        if (c < 0x20 || c > 0x7E) continue;  // ASCII only: UTF-8 sequences have the high bit
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // The key press has already sent this character, which would otherwise arrive twice.
        // Punctuation typed with Alt passes, as do characters typed with AltGr reported as
        // Ctrl+Alt.
        if (alnum && AltAccelerators()) continue;
        h.Char = c;
        out.push_back(h);
      }
      return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          h.Type = THostEventType::CloseWindow;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          h.Type = THostEventType::Expose;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          h.Type = THostEventType::Activate;
          break;
        // SDL sends this for the program's own size changes as well as the user's.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          h.Type = THostEventType::Resize;
          h.Width = e.window.data1;
          h.Height = e.window.data2;
          break;
        default:
          return;
      }
      h.Window = e.window.windowID;
      out.push_back(h);
      return;
    case SDL_QUIT:
      h.Type = THostEventType::Quit;
      out.push_back(h);
      return;
    default:
      return;
  }
}
