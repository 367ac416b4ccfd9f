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
};

enum TAccessibleStateFlag : uint16_t {
  asVisible = 1 << 0,
  asShowing = 1 << 1,
  asEnabled = 1 << 2,
  asFocusable = 1 << 3,
  asFocused = 1 << 4,
  asCheckable = 1 << 5,
  asChecked = 1 << 6,
  asSelectable = 1 << 7,
  asSelected = 1 << 8,
  asActive = 1 << 9,  // a window that has the keyboard
  asModal = 1 << 10,
};
using TAccessibleStates = uint16_t;

// An action does what the mouse would: it runs later on the window thread, as a click
// would arrive, so that a box it brings up does not hold the client's request open.
struct TAccessibleAction {
  std::string Name;  // "click", "toggle", "activate", "jump"
  std::string Description;
  std::function<void()> Do;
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
};

class TAccessibilityListener {
 public:
  virtual ~TAccessibilityListener() = default;
  virtual void Changed(TObject& object, TAccessibleChange change) = 0;
};

// The one listener, set while the accessibility bridge runs; none by default, and then
// telling of a change costs a test of a pointer.
void SetAccessibilityListener(TAccessibilityListener* listener);
TAccessibilityListener* AccessibilityListener();
inline void AccessibleChanged(TObject& object, TAccessibleChange change) {
  if (TAccessibilityListener* l = AccessibilityListener()) l->Changed(object, change);
}
