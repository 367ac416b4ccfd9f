// What SDL's events become: key codes, one typed character per key press (also with Alt
// held, whether or not the window system typed one), buttons held, window requests.
#include "platform/host/sdl/SdlEventTranslator.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/classes/KeyCodes.h"

namespace {

// Every builder here uses window 7, which is why the expected texts say "w7". The scancode may
// stay unknown for keys that are named by their symbol alone, such as SDLK_f. A test of a
// non-Latin symbol has to pass the scancode, because the place on the keyboard is then what names
// the key.
SDL_Event KeyEvent(uint32_t type, SDL_Keycode sym, uint16_t mod,
                   SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = 7;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = scancode;
  e.key.keysym.mod = mod;
  return e;
}

// SDL delivers typed text as UTF-8 in a fixed array inside the event. strncpy stops one byte short
// of its end and fills what a shorter text leaves with zeros, so the short texts used here arrive
// terminated.
SDL_Event Text(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = 7;
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  return e;
}

SDL_Event Button(uint32_t type, uint8_t button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = 7;
  e.button.button = button;
  e.button.clicks = 2;  // SDL's own count: the platform decides double clicks itself
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Carries only the kind of request. A size change also needs data1 and data2, which the caller
// sets afterwards.
SDL_Event WindowEvent(uint8_t event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = 7;
  e.window.event = event;
  return e;
}

// A readable form of host events, to compare whole sequences.
std::string Describe(const std::vector<THostEvent>& events) {
  std::string text;
  for (const THostEvent& e : events) {
    // Key codes and mouse buttons appear as decimal numbers, so a press of F reads "down 70" and
    // the left, right and middle buttons are 0, 1 and 2. There is no default branch: an event type
    // without a case would show only the window and shift part added below.
    switch (e.Type) {
      case THostEventType::KeyDown:
        text += "down " + std::to_string(e.Key);
        break;
      case THostEventType::KeyUp:
        text += "up " + std::to_string(e.Key);
        break;
      case THostEventType::Char:
        text += std::string("char ") + e.Char;
        break;
      case THostEventType::MouseDown:
        text += "press " + std::to_string(e.Button);
        break;
      case THostEventType::MouseUp:
        text += "release " + std::to_string(e.Button);
        break;
      case THostEventType::MouseMove:
        text += "move";
        break;
      case THostEventType::MouseWheel:
        // The wheel is the one mouse event whose text includes the position. Adding it to presses
        // or moves would change the strings the button test expects.
        text += "wheel " + std::to_string(e.Wheel) + " at " + std::to_string(e.X) + "," +
                std::to_string(e.Y);
        break;
      case THostEventType::CloseWindow:
        text += "close";
        break;
      case THostEventType::Expose:
        text += "expose";
        break;
      case THostEventType::Activate:
        text += "activate";
        break;
      case THostEventType::Resize:
        text += "resize " + std::to_string(e.Width) + "x" + std::to_string(e.Height);
        break;
      case THostEventType::Quit:
        text += "quit";
        break;
      case THostEventType::PostedTask:
        text += "task";
        break;
    }
    // The shift set is printed as the sum of its bits. In the expected texts Shift is 1, Alt 2,
    // Ctrl 4, and the held buttons are left 8, right 16 and middle 32, so "s33" means the middle
    // button with Shift.
    text += " w" + std::to_string(e.Window) + " s" + std::to_string(e.Shift.Bits) + "; ";
  }
  return text;
}

// The translator comes in by reference because it remembers modifiers and buttons from one event
// to the next. Passing a whole sequence through one object is what lets a text event be judged by
// the key press before it.
std::string Translate(TSdlEventTranslator& t, const std::vector<SDL_Event>& events) {
  std::vector<THostEvent> out;
  for (const SDL_Event& e : events) t.Translate(e, out);
  return Describe(out);
}

TEST(SdlKeyToKeyCode, NamesKeysByThePlatformsCodes) {
  struct Case {
    SDL_Keycode Sym;
    SDL_Scancode Scancode;
    uint16_t Code;
  };
  // Left and right modifiers share one code, as do the two Enter keys, and 0 stands for a key
  // without a code. F12 is written as vkF1 + 11 because the function keys' codes follow one
  // another. Of the two Cyrillic symbols, the one at the place of F becomes 'F', while the one at
  // the grave key's place gets 0, since that place holds no letter.
  const Case cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 'A'},
      {SDLK_z, SDL_SCANCODE_Z, 'Z'},
      {SDLK_0, SDL_SCANCODE_0, '0'},
      {SDLK_9, SDL_SCANCODE_9, '9'},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, vkBack},
      {SDLK_TAB, SDL_SCANCODE_TAB, vkTab},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, vkReturn},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, vkReturn},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, vkShift},
      {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, vkShift},
      {SDLK_LCTRL, SDL_SCANCODE_LCTRL, vkControl},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, vkControl},
      {SDLK_LALT, SDL_SCANCODE_LALT, vkMenu},
      {SDLK_RALT, SDL_SCANCODE_RALT, vkMenu},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, vkEscape},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, vkSpace},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, vkPrior},
      {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, vkNext},
      {SDLK_END, SDL_SCANCODE_END, vkEnd},
      {SDLK_HOME, SDL_SCANCODE_HOME, vkHome},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, vkLeft},
      {SDLK_UP, SDL_SCANCODE_UP, vkUp},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, vkRight},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, vkDown},
      {SDLK_F1, SDL_SCANCODE_F1, vkF1},
      {SDLK_F4, SDL_SCANCODE_F4, vkF4},
      {SDLK_F10, SDL_SCANCODE_F10, vkF10},
      {SDLK_F12, SDL_SCANCODE_F12, vkF1 + 11},
      // A Cyrillic layout: the letter key is named by its place, as on a Latin one.
      {0x0430, SDL_SCANCODE_F, 'F'},
      {0x0451, SDL_SCANCODE_GRAVE, 0},
      {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, 0},
  };
  for (const Case& c : cases) {
    SDL_Keysym key{};
    key.sym = c.Sym;
    key.scancode = c.Scancode;
    EXPECT_EQ(SdlKeyToKeyCode(key), c.Code) << "SDL key " << c.Sym;
  }
}

TEST(SdlEventTranslator, TypedCharactersAreAsciiOnly) {
  TSdlEventTranslator t;
  // One text event may hold several characters, and each becomes its own Char event. The two bytes
  // \xC3\xA9 are a single accented letter in UTF-8 and give nothing, as does the control character
  // 0x7F. The typed space accounts for the three blanks after the last "char".
  EXPECT_EQ(Translate(t, {Text("a"), Text("B7 "), Text("\xC3\xA9"), Text("\x7F")}),
            "char a w7 s0; char B w7 s0; char 7 w7 s0; char   w7 s0; ");
}

TEST(SdlEventTranslator, UnknownKeysMakeNoKeyEvents) {
  TSdlEventTranslator t;
  EXPECT_EQ(Translate(t, {KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK, KMOD_CAPS),
                          KeyEvent(SDL_KEYUP, SDLK_CAPSLOCK, KMOD_CAPS)}),
            "");
}

// The X event SDL passes on just before its own key event describes that key for a
// screen reader; a key the platform has no code for then comes too, with code 0, and
// without the X event it still makes nothing. The description goes with one key event
// only, and only of its own kind.
TEST(SdlEventTranslator, TheWindowSystemsKeyGoesWithTheNextKeyEventOfItsKind) {
  TSdlEventTranslator t;
  const auto x = [](THostEventType type, uint32_t keysym, uint16_t keycode, std::string text) {
    return THostEvent{.Type = type,
                      .Keysym = keysym,
                      .Keycode = keycode,
                      .KeyState = 0x10,
                      .KeyText = std::move(text)};
  };
  std::vector<THostEvent> out;
  t.NoteWindowSystemKey(x(THostEventType::KeyDown, 0xFF53, 114, "Right"));
  t.Translate(KeyEvent(SDL_KEYDOWN, SDLK_RIGHT, KMOD_NONE), out);
  // Nothing is noted before this release, so its Keysym must be 0. A value left over from the
  // press would show up in out[1].
  t.Translate(KeyEvent(SDL_KEYUP, SDLK_RIGHT, KMOD_NONE), out);
  t.NoteWindowSystemKey(x(THostEventType::KeyUp, 0xFFE5, 66, "Caps_Lock"));
  // The noted description is of a release, so this press finds none of its own kind and makes no
  // event.
  t.Translate(KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK, KMOD_CAPS), out);
  // Noted afresh, so the release below has its description whether or not the mismatched press
  // used up the earlier one.
  t.NoteWindowSystemKey(x(THostEventType::KeyUp, 0xFFE5, 66, "Caps_Lock"));
  t.Translate(KeyEvent(SDL_KEYUP, SDLK_CAPSLOCK, KMOD_CAPS), out);
  ASSERT_EQ(out.size(), 3u) << Describe(out);
  EXPECT_EQ(out[0].Key, vkRight);
  EXPECT_EQ(out[0].Keysym, 0xFF53u);
  EXPECT_EQ(out[0].Keycode, 114);
  EXPECT_EQ(out[0].KeyState, 0x10u);
  EXPECT_EQ(out[0].KeyText, "Right");
  EXPECT_EQ(out[1].Type, THostEventType::KeyUp);
  EXPECT_EQ(out[1].Keysym, 0u) << "the press's description went with the press alone";
  EXPECT_EQ(out[2].Type, THostEventType::KeyUp);
  EXPECT_EQ(out[2].Key, 0) << "Caps Lock has no code of the platform's";
  EXPECT_EQ(out[2].KeyText, "Caps_Lock");
}

// With Alt held and Ctrl not, the key press itself yields the character for a letter or digit, and
// a text event for the same press must not add a second one. For other keys, or with Ctrl held
// too, the character comes from the text event alone.
TEST(SdlEventTranslator, AltWithALetterOrDigitTypesOneCharacterPerPress) {
  struct Case {
    const char* Name;
    std::vector<SDL_Event> Events;
    std::string Expected;
  };
  // Key repeat shows the pairing: two presses of 3, each followed by its text, give two characters
  // and not four. Shift adds its bit (2 + 1 = 3) and makes a capital, whereas Caps Lock makes a
  // capital and leaves the set at 2. The minus key has no code and so no "down", yet its press
  // still supplies the Alt seen on the typed character, because SDL's text events carry no
  // modifiers.
  const Case cases[] = {
      {"the window system types nothing with Alt",
       {KeyEvent(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT), KeyEvent(SDL_KEYDOWN, SDLK_f, KMOD_LALT),
        KeyEvent(SDL_KEYUP, SDLK_f, KMOD_LALT), KeyEvent(SDL_KEYUP, SDLK_LALT, KMOD_NONE)},
       "down 18 w7 s2; down 70 w7 s2; char f w7 s2; up 70 w7 s2; up 18 w7 s0; "},
      {"the window system types the letter too",
       {KeyEvent(SDL_KEYDOWN, SDLK_f, KMOD_LALT), Text("f"),
        KeyEvent(SDL_KEYUP, SDLK_f, KMOD_LALT)},
       "down 70 w7 s2; char f w7 s2; up 70 w7 s2; "},
      {"right Alt, a digit, key repeat",
       {KeyEvent(SDL_KEYDOWN, SDLK_3, KMOD_RALT), Text("3"),
        KeyEvent(SDL_KEYDOWN, SDLK_3, KMOD_RALT), Text("3")},
       "down 51 w7 s2; char 3 w7 s2; down 51 w7 s2; char 3 w7 s2; "},
      {"with Shift the letter is a capital",
       {KeyEvent(SDL_KEYDOWN, SDLK_f, KMOD_LALT | KMOD_LSHIFT), Text("F")},
       "down 70 w7 s3; char F w7 s3; "},
      {"with Caps Lock too",
       {KeyEvent(SDL_KEYDOWN, SDLK_f, KMOD_LALT | KMOD_CAPS)},
       "down 70 w7 s2; char F w7 s2; "},
      {"the text arrives after Alt was let go: it was typed with Alt",
       {KeyEvent(SDL_KEYDOWN, SDLK_g, KMOD_LALT), Text("g"),
        KeyEvent(SDL_KEYUP, SDLK_LALT, KMOD_NONE), Text("h")},
       "down 71 w7 s2; char g w7 s2; up 18 w7 s0; char h w7 s0; "},
      {"Alt with other characters keeps the window system's text",
       {KeyEvent(SDL_KEYDOWN, SDLK_MINUS, KMOD_LALT), Text("-")},
       "char - w7 s2; "},
      {"Ctrl with Alt (AltGr) is no accelerator",
       {KeyEvent(SDL_KEYDOWN, SDLK_q, KMOD_LALT | KMOD_LCTRL), Text("@")},
       "down 81 w7 s6; char @ w7 s6; "},
      {"a non-Latin layout",
       {KeyEvent(SDL_KEYDOWN, 0x0430, KMOD_LALT, SDL_SCANCODE_F)},
       "down 70 w7 s2; char f w7 s2; "},
  };
  for (const Case& c : cases) {
    // A new translator for each case, since some sequences end with Alt still held and that state
    // would change the next case's result.
    TSdlEventTranslator t;
    EXPECT_EQ(Translate(t, c.Events), c.Expected) << c.Name;
  }
}

TEST(SdlEventTranslator, MouseEventsCarryTheButtonsHeldAfterThemAndTheModifiers) {
  TSdlEventTranslator t;
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  // SDL's motion event states which buttons are held. It names the right button although no press
  // of it was sent, so the held set grows from 8 to 24, and releasing the left button then leaves
  // 16.
  move.motion.windowID = 7;
  move.motion.state = SDL_BUTTON_LMASK | SDL_BUTTON_RMASK;
  // The extra button has no counterpart in the expected text: its press makes no event.
  SDL_Event x1 = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0);
  // The Shift press reads "s1" although the right button is still held, as key events carry
  // modifiers only. Mouse events combine both: the right button's release leaves just Shift, 1,
  // and the middle press gives 32 + 1 = 33.
  EXPECT_EQ(Translate(t, {Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 4), move,
                          Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 3, 4), x1,
                          KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT, KMOD_LSHIFT),
                          Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 6),
                          Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 6)}),
            "press 0 w7 s8; move w7 s24; release 0 w7 s16; down 16 w7 s1; release 1 w7 s1; "
            "press 2 w7 s33; ");
}

TEST(SdlEventTranslator, MouseEventsKeepPlaceAndTime) {
  TSdlEventTranslator t;
  SDL_Event press = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 12, 34);
  press.button.timestamp = 4321;
  std::vector<THostEvent> out;
  t.Translate(press, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].X, 12);
  EXPECT_EQ(out[0].Y, 34);
  EXPECT_EQ(out[0].Button, mbRight);
  EXPECT_EQ(out[0].Time, 4321u);
  // Button() sets SDL's click count to 2, so this fails if that count ever reaches the shift set.
  EXPECT_FALSE(out[0].Shift.Contains(ssDouble));
}

TEST(SdlEventTranslator, WheelNotchesCountAwayFromTheUserWhereThePointerIs) {
  TSdlEventTranslator t;
  auto wheel = [](int y, uint32_t direction) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = 7;
    e.wheel.y = y;
    // SDL reverses the sign of y when it reports a flipped direction, so a flipped 1 must come out
    // as -1. A y of 0, as a purely sideways scroll gives, makes no event.
    e.wheel.direction = direction;
    e.wheel.mouseX = 30;
    e.wheel.mouseY = 40;
    return e;
  };
  EXPECT_EQ(Translate(t, {wheel(1, SDL_MOUSEWHEEL_NORMAL), wheel(-2, SDL_MOUSEWHEEL_NORMAL),
                          wheel(1, SDL_MOUSEWHEEL_FLIPPED), wheel(0, SDL_MOUSEWHEEL_NORMAL)}),
            "wheel 1 at 30,40 w7 s0; wheel -2 at 30,40 w7 s0; wheel -1 at 30,40 w7 s0; ");
}

TEST(SdlEventTranslator, WindowRequests) {
  TSdlEventTranslator t;
  // A quit request belongs to no window, hence "w0" in the expected text.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_Event resized = WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  resized.window.data1 = 640;
  resized.window.data2 = 480;
  // Seven events go in and five come out: moving the window and losing the focus make nothing.
  EXPECT_EQ(
      Translate(t, {WindowEvent(SDL_WINDOWEVENT_CLOSE), WindowEvent(SDL_WINDOWEVENT_EXPOSED),
                    WindowEvent(SDL_WINDOWEVENT_MOVED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), resized, quit}),
      "close w7 s0; expose w7 s0; activate w7 s0; resize 640x480 w7 s0; quit w0 s0; ");
}

}  // namespace
