// TMouseRouter: takes a top window's mouse input to its controls. A press, move or
// release goes to the control that holds the capture, else to the control under the
// pointer (ControlAt); a second press of the same button on the same control, within
// kDoubleClickTime and kDoubleClickDistance of the first, is a double click for controls
// whose style asks for double clicks and an ordinary press for the others. The wheel
// goes to what lies under the pointer. The router also shows the cursor of the control
// under the pointer.
#pragma once

#include <cstdint>

#include "platform/classes/Types.h"
#include "platform/host/Host.h"

class TControl;
class TNonClientArea;
class TWinControl;

// How far apart and how soon two presses make a double click.
constexpr uint32_t kDoubleClickTime = 500;
constexpr int kDoubleClickDistance = 4;

class TMouseRouter {
 public:
  explicit TMouseRouter(TWinControl& root) : root_(root) {}

  // A press, move or release in window pixels. The non-client area is offered it first.
  void Dispatch(const THostEvent& event, TNonClientArea* nonClient);
  // The wheel goes to what lies under the pointer, even while a drag holds the capture,
  // and up through its parents until one scrolls.
  void DispatchWheel(const THostEvent& event);
  // The control that gets mouse input at a window point (null outside the client area).
  TControl* ControlAt(TPoint p) const;

  TControl* Capture() const { return capture_; }
  void SetCapture(TControl* control) { capture_ = control; }
  void ReleaseCapture(TControl* control);
  // Shows the cursor of the control under the pointer (the capture's while it holds it).
  void UpdateCursor(const TNonClientArea* nonClient);

  // Forgets the press under way: the capture and a half-done click or double click.
  void DropPress();
  // A control leaves the window: it loses the capture and any half-done click.
  void ControlLeaving(const TControl* control);

 private:
  TControl* FindAt(TWinControl& control, TPoint p) const;

  TWinControl& root_;
  TControl* capture_ = nullptr;
  TControl* pressed_ = nullptr;  // the control of the last press, for click tracking
  TPoint pointer_;               // last known pointer position, window coordinates
  struct LastPress {
    TControl* Target = nullptr;
    TMouseButton Button = mbLeft;
    uint32_t Time = 0;
    TPoint Where;
  } lastPress_;
};
