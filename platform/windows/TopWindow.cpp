#include "platform/windows/TopWindow.h"

#include <algorithm>

#include "platform/host/DisplayScale.h"
#include "platform/windows/ActivationOrder.h"
#include "platform/windows/WinControl.h"

namespace {
// A static inside a function is built on first use, so a window created while other globals are
// still being set up finds the list ready.
std::vector<TTopWindow*>& Windows() {
  static std::vector<TTopWindow*> windows;
  return windows;
}

// Each control of the tree may have been covered or uncovered.
void TellStates(TWinControl& control) {
  for (int i = 0; i < control.ControlCount(); i++) {
    TControl* child = control.Control(i);
    AccessibleChanged(*child, TAccessibleChange::States);
    if (child->IsWindowed()) TellStates(*static_cast<TWinControl*>(child));
  }
}
}  // namespace

// This is the live list: creating or destroying a window while walking it invalidates the
// iterators.
const std::vector<TTopWindow*>& TTopWindow::All() {
  return Windows();
}

TTopWindow* TTopWindow::FindByHost(THostWindow window) {
  for (TTopWindow* w : Windows())
    if (w->hostWindow_ == window) return w;
  return nullptr;
}

TTopWindow* TTopWindow::Active() {
  return ActivationOrder::Active();
}

TTopWindow::TTopWindow(TWinControl& root, const THostWindowParams& params)
    : root_(root),
      hostWindow_(Host().CreateWindow(params)),
      painter_(root, hostWindow_, Host().Scale()),
      mouse_(root),
      focus_(root) {
  painter_.Resize(params.Width, params.Height);
  Windows().push_back(this);
  AccessibleChanged(root_, TAccessibleChange::Shown);
  Activate();
}

TTopWindow::~TTopWindow() {
  const bool wasActive = Active() == this;
  std::erase(Windows(), this);
  AccessibleChanged(root_, TAccessibleChange::Closed);
  ActivationOrder::Remove(this);
  Host().DestroyWindow(hostWindow_);
  if (wasActive && Active()) Host().ActivateWindow(Active()->hostWindow_);
}

// The order is updated before the host is told, so an Activate event that comes back finds this
// window already last and announces nothing twice.
void TTopWindow::Activate() {
  if (Active() == this) return;
  Activated();
  Host().ActivateWindow(hostWindow_);
}

void TTopWindow::Activated() {
  if (ActivationOrder::MoveToFront(this)) AccessibleChanged(root_, TAccessibleChange::Activated);
}

void TTopWindow::SetNonClient(TNonClientArea* area) {
  nonClient_ = area;
  painter_.InvalidateAll();
}

TPoint TTopWindow::ScreenOrigin() const {
  return Host().WindowOrigin(hostWindow_);
}

void TTopWindow::Dispatch(const THostEvent& hostEvent) {
  const THostEvent e = ToWindowPixels(hostEvent, painter_.Scale());
  switch (e.Type) {
    case THostEventType::MouseDown:
    case THostEventType::MouseUp:
    case THostEventType::MouseMove:
      if (acceptsInput_) DispatchMouse(e);
      break;
    case THostEventType::MouseWheel:
      if (acceptsInput_) mouse_.DispatchWheel(e);
      break;
    case THostEventType::KeyDown:
    case THostEventType::KeyUp:
      // A screen reader hears each key first; what it takes for itself, and the
      // character that key types, the window never sees.
      if (e.Keysym) {
        charsTaken_ = AccessibleKeyTaken({.Press = e.Type == THostEventType::KeyDown,
                                          .Keysym = e.Keysym,
                                          .Keycode = e.Keycode,
                                          .State = e.KeyState,
                                          .Text = e.KeyText,
                                          .Time = e.Time});
        if (charsTaken_) break;
      }
      if (acceptsInput_ && e.Key) focus_.Dispatch(e, nonClient_);
      break;
    case THostEventType::Char:
      if (acceptsInput_ && !charsTaken_) focus_.Dispatch(e, nonClient_);
      break;
    case THostEventType::Expose:
      // A new window has everything pending: paint it all and present it once, so that
      // it never shows an unpainted frame.
      if (HasDirtyRegion()) {
        InvalidateAll();
        PaintDirty();
      } else {
        painter_.PresentAll();
      }
      break;
    case THostEventType::Activate:
      Activated();
      break;
    case THostEventType::Resize:
      // Controls keep their places; the root fills what lies beyond them with its colour.
      root_.SetClientSize(e.Width, e.Height - ClientTop());
      break;
    case THostEventType::CloseWindow:
    case THostEventType::Quit:
    case THostEventType::PostedTask:
      break;
  }
}

// A press brings the window to the front and ends the keyboard's focus cues.
void TTopWindow::DispatchMouse(const THostEvent& e) {
  if (e.Type == THostEventType::MouseDown) {
    Activate();
    focus_.SetShowsCues(false);
  }
  mouse_.Dispatch(e, nonClient_);
}

void TTopWindow::SetAcceptsInput(bool v) {
  if (!v) mouse_.DropPress();
  acceptsInput_ = v;
}

void TTopWindow::ControlLeaving(TControl* control) {
  focus_.ControlLeaving(control);
  mouse_.ControlLeaving(control);
  painter_.ControlLeaving(control);
}

void TTopWindow::CoveringChanged() {
  focus_.CoveringChanged();
  if (AccessibilityListener()) TellStates(root_);
}
