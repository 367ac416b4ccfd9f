// TKeyboardFocus: the control of a top window that has the keyboard, and the keys that
// go to it. Tab and Shift+Tab move the focus along the tab order, a focus group counting
// as one stop; characters go to the focused control when it takes them, else they are
// offered to the window's controls as accelerators. It also says whether focus cues
// show: from a key press in the window to the next mouse press, so that a window worked
// with the mouse alone shows none.
#pragma once

#include "platform/host/Host.h"

class TControl;
class TNonClientArea;
class TWinControl;

class TKeyboardFocus {
 public:
  explicit TKeyboardFocus(TWinControl& root) : root_(root) {}

  TWinControl* Focused() const { return focused_; }
  // Moves the focus: the old control's OnExit, then the new one's OnEnter.
  void SetFocused(TWinControl* control);
  // Moves the focus to the next (or previous) control that Tab comes to (a tab stop, a
  // control that asks for Tab, a focus group's entry); true when it moved.
  bool SelectNext(bool forward);

  bool ShowsCues() const { return cues_; }
  void SetShowsCues(bool v);
  // The control whose focus cue the window draws, or null.
  const TWinControl* CueControl() const { return cues_ ? focused_ : nullptr; }

  // A key press, release or character in the window. The non-client area is offered it
  // first.
  void Dispatch(const THostEvent& event, TNonClientArea* nonClient);

  // A control leaves the window: the focus leaves it when it lies inside.
  void ControlLeaving(const TControl* control);
  // When the focused control is now covered (TControl::IsCovered), the keyboard leaves
  // it, so that no key changes what the user cannot see.
  void CoveringChanged();

 private:
  void InvalidateCue(TWinControl* control);

  TWinControl& root_;
  TWinControl* focused_ = nullptr;
  bool cues_ = false;
};
