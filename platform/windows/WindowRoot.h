// TWindowRoot: the top of a tree of controls that has a window of its own on the desktop
// (a form). The window system reaches the window, the screen and the focus of a tree
// only through its root; a tree without one has no window, and its controls cannot take
// the focus.
#pragma once

#include "platform/classes/Types.h"

class TTopWindow;
class TWinControl;

class TWindowRoot {
 public:
  // The window that shows the tree, or null while it has none.
  virtual TTopWindow* Window() const = 0;
  // Where the root's client (0, 0) lies on the screen, also before it has a window.
  virtual TPoint ClientOrigin() const = 0;
  // A control of the tree asked for the focus before the tree has a window: the root
  // gives it the focus once its window shows.
  virtual void FocusWhenShown(TWinControl* control) = 0;

 protected:
  ~TWindowRoot() = default;
};
