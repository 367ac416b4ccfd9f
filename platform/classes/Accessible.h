// What an assistive technology (a screen reader) learns of an object, and how it hears
// of changes. Each class says its role, name, states and actions beside its definition
// as it registers its class (TClassBuilder's Accessible... entries); a subclass that
// says nothing of one takes its ancestor's. The accessibility layer reads these
// descriptions and puts them on the desktop's accessibility bus while someone listens.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/classes/Types.h"

class TObject;

enum class TAccessibleRole : uint8_t {
  Unknown,
  Frame,
  Dialog,
  Alert,
  PushButton,
  CheckBox,
  MenuBar,
  Menu,
  MenuItem,
  Label,
  Panel,
  Document,
  Link,
  ScrollBar,
  Filler,
  RadioButton,  // one choice of a group (its Relations say MemberOf the others)
  Slider,       // a value in a range (its Value), which a client may set
  Image,        // a picture (its ImageDescription says what it shows)
};

// The states as flags, joined with |.
using TAccessibleStates = uint32_t;
inline constexpr TAccessibleStates asVisible = 1 << 0;
inline constexpr TAccessibleStates asShowing = 1 << 1;
inline constexpr TAccessibleStates asEnabled = 1 << 2;
inline constexpr TAccessibleStates asFocusable = 1 << 3;
inline constexpr TAccessibleStates asFocused = 1 << 4;
inline constexpr TAccessibleStates asCheckable = 1 << 5;
inline constexpr TAccessibleStates asChecked = 1 << 6;
inline constexpr TAccessibleStates asSelectable = 1 << 7;
inline constexpr TAccessibleStates asSelected = 1 << 8;
inline constexpr TAccessibleStates asActive = 1 << 9;  // a window that has the keyboard
inline constexpr TAccessibleStates asModal = 1 << 10;
inline constexpr TAccessibleStates asIndeterminate =
    1 << 11;  // neither checked nor unchecked: a greyed check box
inline constexpr TAccessibleStates asHorizontal = 1 << 12;  // a slider's or scroll bar's direction
inline constexpr TAccessibleStates asVertical = 1 << 13;
inline constexpr TAccessibleStates asReadOnly = 1 << 14;  // text that can be read and not changed
inline constexpr TAccessibleStates asMultiLine = 1 << 15;

// An action does what the mouse would: it runs later on the window thread, as a click
// would arrive, so that a box it brings up does not hold the client's request open.
struct TAccessibleAction {
  std::string Name;  // "click", "toggle", "activate", "jump"
  std::string Description;
  std::function<void()> Do;
};

// A value in a range, such as a slider's. Text, when given, says the value as a listener
// should hear it ("120 beats a minute"); otherwise the number is read.
struct TAccessibleValue {
  double Minimum = 0, Maximum = 0, Current = 0;
  double Step = 0;  // the smallest change the control makes; 0 when any change is possible
  std::string Text;
};

// How one object stands to others: a radio button is a member of its group (every button
// of it, itself included); a field is labelled by its heading, which is a label for it.
enum class TAccessibleRelationType : uint8_t { LabelledBy, LabelFor, MemberOf, DescribedBy };
struct TAccessibleRelation {
  TAccessibleRelationType Type;
  std::vector<TObject*> Targets;
};

// A part of an object that is no object of its own, such as a link on a help page.
struct TAccessiblePart {
  TAccessibleRole Role = TAccessibleRole::Unknown;
  std::string Name;
  TRect ScreenRect;                // the platform's pixels; empty while not shown
  int TextStart = 0, TextEnd = 0;  // where its text lies in its object's text, in characters
  std::function<void()> Do;        // its one action (a link's: follow it)
};

// One class's description. Empty entries take the nearest ancestor's; the states of
// every class on the way are joined.
struct TAccessibleInfo {
  std::function<TAccessibleRole(const TObject&)> Role;
  std::function<std::string(const TObject&)> Name;
  std::function<std::string(const TObject&)> Description;
  std::function<TAccessibleStates(const TObject&)> States;
  // Where it lies on the screen, in the platform's pixels.
  std::function<TRect(const TObject&)> ScreenRect;
  // Its parent (null for a top window, whose parent is the application) and children.
  std::function<TObject*(const TObject&)> Parent;
  std::function<std::vector<TObject*>(const TObject&)> Children;
  // The text it shows to be read (a field, a page), when it has one.
  std::function<std::string(const TObject&)> Text;
  std::function<std::vector<TAccessibleAction>(TObject&)> Actions;
  std::function<std::vector<TAccessiblePart>(TObject&)> Parts;
  // Its value, for a slider.
  std::function<TAccessibleValue(const TObject&)> Value;
  // Sets the value a client asked for, within Minimum and Maximum (the bridge refuses
  // others); it runs later on the window thread, as an action does, and should act as
  // the keyboard would: move by Step, tell the change.
  std::function<void(TObject&, double)> SetValue;
  // What a picture shows, in words, for an image.
  std::function<std::string(const TObject&)> ImageDescription;
  // Where the caret stands in its Text, in characters, for a page read with the caret;
  // and the client's move of it (say-all reading on), later on the window thread.
  std::function<int(const TObject&)> Caret;
  std::function<void(TObject&, int)> SetCaret;
  // Which of its Parts has the keyboard (a page's link Tab came to), -1 for none.
  std::function<int(const TObject&)> FocusedPart;
  std::function<std::vector<TAccessibleRelation>(const TObject&)> Relations;
};

// What changed about an object, for the accessibility layer to announce.
enum class TAccessibleChange : uint8_t {
  Name,  // its name, or the text it shows
  States,
  Children,
  Focus,       // it took the keyboard focus
  Shown,       // a top window appeared
  Activated,   // a top window took the keyboard
  Closed,      // a top window went
  Destroyed,   // the object is being destroyed: forget it
  PageLoaded,  // a document shows a new page
  Value,       // its value (a slider's position)
  Description,
  Caret,      // its caret moved
  PartFocus,  // the keyboard went to another of its parts, or from its parts to it
};

// A key pressed or let go, as the window system describes it (THostEvent's Keysym,
// Keycode, KeyState and KeyText), which a screen reader hears before the program.
struct TAccessibleKey {
  bool Press = true;
  uint32_t Keysym = 0;
  uint16_t Keycode = 0;
  uint32_t State = 0;
  std::string Text;
  uint32_t Time = 0;
};

class TAccessibilityListener {
 public:
  virtual ~TAccessibilityListener() = default;
  virtual void Changed(TObject& object, TAccessibleChange change) = 0;
  // Offers a key to the screen reader first; true when it took the key for a command of
  // its own, and the program then does nothing with it.
  virtual bool KeyTaken(const TAccessibleKey&) { return false; }
};

// The one listener, set while the accessibility bridge runs; none by default, and then
// telling of a change costs a test of a pointer.
void SetAccessibilityListener(TAccessibilityListener* listener);
TAccessibilityListener* AccessibilityListener();
inline void AccessibleChanged(TObject& object, TAccessibleChange change) {
  if (TAccessibilityListener* l = AccessibilityListener()) l->Changed(object, change);
}
inline bool AccessibleKeyTaken(const TAccessibleKey& key) {
  TAccessibilityListener* l = AccessibilityListener();
  return l && l->KeyTaken(key);
}
