#include "platform/windows/MouseRouter.h"

#include <cstdlib>

#include "platform/windows/NonClientArea.h"
#include "platform/windows/WinControl.h"

void TMouseRouter::Dispatch(const THostEvent& e, TNonClientArea* nonClient) {
  pointer_ = {e.X, e.Y};
  if (e.Type == THostEventType::MouseMove) UpdateCursor(nonClient);
  if (nonClient && nonClient->MouseEvent(e)) return;
  TControl* target = capture_ ? capture_ : ControlAt(pointer_);
  if (!target) return;
  const TPoint o = target->WindowOrigin();
  const int x = e.X - o.X, y = e.Y - o.Y;
  switch (e.Type) {
    case THostEventType::MouseDown: {
      const bool quick = lastPress_.Target == target && lastPress_.Button == e.Button &&
                         e.Time - lastPress_.Time <= kDoubleClickTime &&
                         std::abs(e.X - lastPress_.Where.X) <= kDoubleClickDistance &&
                         std::abs(e.Y - lastPress_.Where.Y) <= kDoubleClickDistance;
      const bool doubleClick = quick && (target->ControlStyle() & csDoubleClicks);
      if (pressed_ && pressed_ != target) pressed_->clicked_ = false;
      pressed_ = target;
      // After a double click the next press starts afresh.
      lastPress_ = doubleClick ? LastPress{} : LastPress{target, e.Button, e.Time, pointer_};
      target->WMMouseDown(e.Button, e.Shift, x, y, doubleClick);
      break;
    }
    case THostEventType::MouseMove:
      target->WMMouseMove(e.Shift, x, y);
      break;
    case THostEventType::MouseUp:
      target->WMMouseUp(e.Button, e.Shift, x, y);
      break;
    default:
      break;
  }
}

void TMouseRouter::DispatchWheel(const THostEvent& e) {
  for (TControl* c = ControlAt({e.X, e.Y}); c; c = c->Parent())
    if (c->DoMouseWheel(e.Shift, e.Wheel)) return;
}

TControl* TMouseRouter::ControlAt(TPoint p) const {
  if (!root_.VisibleWindowRect().Contains(p)) return nullptr;
  return FindAt(root_, p);
}

// The topmost windowed child under the point, then the topmost enabled graphic control
// in it; a disabled graphic control lets the point through to what lies below it.
TControl* TMouseRouter::FindAt(TWinControl& control, TPoint p) const {
  const auto& wins = control.WinControls();
  for (auto it = wins.rbegin(); it != wins.rend(); ++it) {
    TWinControl* c = *it;
    if (!c->Visible() || !c->VisibleWindowRect().Contains(p)) continue;
    return c->Enabled() ? FindAt(*c, p) : nullptr;
  }
  const auto& graphics = control.Controls();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    TControl* g = *it;
    if (g->Visible() && g->Enabled() && g->VisibleWindowRect().Contains(p)) return g;
  }
  return &control;
}

void TMouseRouter::ReleaseCapture(TControl* control) {
  if (capture_ == control) capture_ = nullptr;
}

// The cursor is the desktop's, shared by every window, so it is set each time rather
// than remembered per window; the menu bar and its drop-downs show the arrow.
void TMouseRouter::UpdateCursor(const TNonClientArea* nonClient) {
  const bool onMenu = nonClient && (pointer_.Y < nonClient->Height() ||
                                    nonClient->OverlayRect().Contains(pointer_));
  TControl* target = capture_ ? capture_ : onMenu ? nullptr : ControlAt(pointer_);
  Host().SetCursor(target ? target->Cursor() : crDefault);
}

void TMouseRouter::DropPress() {
  capture_ = nullptr;
  if (pressed_) pressed_->clicked_ = false;
  pressed_ = nullptr;
  lastPress_ = {};
}

void TMouseRouter::ControlLeaving(const TControl* control) {
  if (IsWithin(capture_, control)) capture_ = nullptr;
  if (IsWithin(pressed_, control)) pressed_ = nullptr;
  if (IsWithin(lastPress_.Target, control)) lastPress_ = {};
}
