/*
 * Keeps a scaled framebuffer for each top-level window, repaints what was marked dirty, and turns
 * host events into calls on controls. Two process-wide lists, filled by the constructor and
 * cleaned by the destructor, hold the windows by age and by last activation. InvalidateWindowRect
 * merges rectangles, and PaintDirty then draws the control tree inside them back to front and
 * hands the same rectangles to the host. Dispatch converts an event to window pixels first, and
 * the non-client area may take clicks, moves and keys before the controls do. The focus, capture,
 * press and failed-paint entries are plain pointers, so ControlLeaving has to run before a control
 * goes.
 */
#include "platform/windows/TopWindow.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/classes/StartupTrace.h"
#include "platform/host/DisplayScale.h"

namespace {
// A static inside a function is built on first use, so a window created while other globals are
// still being set up finds the list ready.
std::vector<TTopWindow*>& Windows() {
  static std::vector<TTopWindow*> windows;
  return windows;
}

// The windows in the order they last had the keyboard, the one that has it last.
std::vector<TTopWindow*>& ActivationOrder() {
  // A window appears here at most once, because Activated erases it before appending it.
  static std::vector<TTopWindow*> order;
  return order;
}

// The rectangle is in framebuffer pixels with Right and Bottom exclusive. Nothing is clipped here,
// so it must already lie inside the surface; PaintTree sees to that by intersecting before it
// scales.
void FillSurface(const TSurface& s, const TRect& r, TPixel p) {
  for (int y = r.Top; y < r.Bottom; ++y) std::fill(&s.At(r.Left, y), &s.At(r.Right, y), p);
}

// A control counts as within itself. A null `c` gives false, so ControlLeaving can pass a focus or
// capture that is not set.
bool IsWithin(const TControl* c, const TControl* ancestor) {
  for (; c; c = c->Parent())
    if (c == ancestor) return true;
  return false;
}

// More separate rectangles than this cost more to walk than one rectangle around them.
constexpr size_t kMaxDirtyRects = 8;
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
  return ActivationOrder().empty() ? nullptr : ActivationOrder().back();
}

// A window that opens comes to the front with the keyboard, as on any desktop.
TTopWindow::TTopWindow(TWinControl& root, const THostWindowParams& params)
    : root_(root), scale_(Host().Scale()) {
  hostWindow_ = Host().CreateWindow(params);
  // Creates the framebuffer and marks all of it dirty; nothing is drawn until PaintDirty runs.
  Resize(params.Width, params.Height);
  Windows().push_back(this);
  AccessibleChanged(root_, TAccessibleChange::Shown);
  Activate();
}

TTopWindow::~TTopWindow() {
  // Has to be read before the erase below, after which Active() names another window.
  const bool wasActive = Active() == this;
  std::erase(Windows(), this);
  // The root is held by reference and still used here, so it must outlive this window.
  AccessibleChanged(root_, TAccessibleChange::Closed);
  std::erase(ActivationOrder(), this);
  Host().DestroyWindow(hostWindow_);
  // With this window out of the order, Active() is the one used before it. Closing a window in the
  // background leaves the keyboard where it is.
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
  const bool wasActive = Active() == this;
  // Erasing and appending makes the window the newest: with the order A, B, C, activating A gives
  // B, C, A.
  std::erase(ActivationOrder(), this);
  ActivationOrder().push_back(this);
  if (!wasActive) AccessibleChanged(root_, TAccessibleChange::Activated);
}

// The area is not owned and must stay alive until it is replaced or the window goes. Everything is
// repainted because ClientTop() can change with it.
void TTopWindow::SetNonClient(TNonClientArea* area) {
  nonClient_ = area;
  InvalidateAll();
}

TPoint TTopWindow::ScreenOrigin() const {
  return Host().WindowOrigin(hostWindow_);
}

void TTopWindow::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // The framebuffer is in screen pixels: a window of 300 by 200 at scale 2 needs 600 by 400, or
  // 240000 pixels.
  const int w = width_ * scale_, h = height_ * scale_;
  pixels_.assign(static_cast<size_t>(w) * h, ColorToPixel(clBtnFace));
  // The assignment above may move the storage, so the surface must be pointed at it again.
  surface_ = {pixels_.data(), w, h, w};
  // Old rectangles may reach beyond the new size, and the whole window is marked next anyway.
  dirty_.clear();
  InvalidateAll();
}

// --- Painting ------------------------------------------------------------------------

void TTopWindow::InvalidateWindowRect(const TRect& rect) {
  // Clipping here keeps every later fill and present inside the framebuffer.
  TRect r = rect.Intersect(windowRect());
  if (r.IsEmpty()) return;
  for (size_t i = 0; i < dirty_.size();) {
    // Each entry that overlaps is folded into `r`, and the search starts over because the grown
    // `r` may now reach an entry already passed. With 0,0,10,10 and 20,0,30,10 stored, adding
    // 5,0,25,10 grows to 0,0,25,10 and then to 0,0,30,10, which alone remains. Stored rectangles
    // therefore do not overlap.
    if (!dirty_[i].Intersect(r).IsEmpty() || dirty_[i].Union(r) == dirty_[i]) {
      r = r.Union(dirty_[i]);
      dirty_.erase(dirty_.begin() + static_cast<long>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  dirty_.push_back(r);
  // The ninth separate rectangle turns the list into a single one around them all.
  if (dirty_.size() > kMaxDirtyRects) {
    TRect all;
    for (const TRect& d : dirty_) all = all.Union(d);
    dirty_ = {all};
  }
}

void TTopWindow::PaintDirty() {
  if (dirty_.empty()) return;
  // The list is taken away before painting, so whatever a control invalidates while it paints
  // waits in a fresh list for the next call.
  const std::vector<TRect> rects = std::move(dirty_);
  // A moved-from vector has no specified content, so it is emptied explicitly.
  dirty_.clear();
  for (const TRect& r : rects) PaintRect(r);
  StartupTrace::Mark("window painted");
  Present(rects);
  // The exchange clears the stored error before throwing; otherwise the next paint would raise it
  // again.
  if (paintError_) std::rethrow_exception(std::exchange(paintError_, nullptr));
}

// `control` is null for the non-client area, whose every failure is raised.
template <class Paint>
void TTopWindow::PaintGuarded(const TControl* control, Paint&& paint) {
  // Of several failures in a row only the first can be raised: it puts the control on
  // failedPaints_, and the later ones return quietly. A paint that succeeds takes the control off
  // again, so a new failure after it counts as a first one.
  const bool failedBefore =
      std::find(failedPaints_.begin(), failedPaints_.end(), control) != failedPaints_.end();
  try {
    paint();
    if (failedBefore) std::erase(failedPaints_, control);
  } catch (...) {
    if (failedBefore) return;
    if (control) failedPaints_.push_back(control);
    if (!paintError_) paintError_ = std::current_exception();
  }
}

void TTopWindow::PresentAll() {
  Present({windowRect()});
}

// Taken by value because the rectangles are scaled in place: at scale 2, 10,5,30,15 becomes
// 20,10,60,30.
void TTopWindow::Present(std::vector<TRect> rects) {
  for (TRect& r : rects) r = r.Scaled(scale_);
  Host().Present(hostWindow_, surface_, rects);
}

void TTopWindow::PaintRect(const TRect& r) {
  // The bar comes first, then the control tree, and the open drop-down last, since it lies over
  // the client area and the tree would otherwise paint across it.
  const int top = ClientTop();
  if (nonClient_ && r.Top < top) {
    barCanvas_.Bind(surface_, {0, 0}, r.Intersect({0, 0, width_, top}), scale_);
    PaintGuarded(nullptr, [&] { nonClient_->Paint(barCanvas_, width_); });
    barCanvas_.Unbind();
  }
  PaintTree(root_, r);
  if (nonClient_) {
    const TRect overlay = nonClient_->OverlayRect().Intersect(r);
    if (!overlay.IsEmpty()) {
      barCanvas_.Bind(surface_, {0, 0}, overlay, scale_);
      PaintGuarded(nullptr, [&] { nonClient_->PaintOverlay(barCanvas_); });
      barCanvas_.Unbind();
    }
  }
}

// Back to front: the control's own surface, its graphic controls in creation order,
// then its windowed children from the bottom of the z-order up.
void TTopWindow::PaintTree(TWinControl& control, const TRect& clip) {
  // The clip narrows on the way down: children get `area`, not `clip`, so none is painted outside
  // its parent or outside the dirty rectangle.
  const TRect area = control.VisibleWindowRect().Intersect(clip);
  if (area.IsEmpty()) return;
  // A control with csOpaque gets no background fill, so its own Paint has to cover the whole area.
  if (!(control.ControlStyle() & csOpaque))
    FillSurface(surface_, area.Scaled(scale_), ColorToPixel(control.Color()));
  if (TCanvas* canvas = control.Canvas()) {
    // The canvas is bound for one paint only, with its origin at the control's corner and its clip
    // at the dirty part. PaintGuarded catches what Paint throws, so Unbind is reached after a
    // failure too.
    canvas->Bind(surface_, control.WindowOrigin(), area, scale_);
    PaintGuarded(&control, [&] { control.Paint(); });
    canvas->Unbind();
  }
  for (TControl* g : control.Controls()) {
    if (!g->Visible() || !g->Canvas()) continue;
    const TRect ga = g->VisibleWindowRect().Intersect(area);
    if (ga.IsEmpty()) continue;
    g->Canvas()->Bind(surface_, g->WindowOrigin(), ga, scale_);
    PaintGuarded(g, [g] { g->Paint(); });
    g->Canvas()->Unbind();
  }
  for (TWinControl* w : control.WinControls())
    if (w->Visible()) PaintTree(*w, area);
  // Over the control's children, which may fill it; siblings above still cover it.
  if (&control == focused_ && focusCues_ && control.Canvas()) {
    control.Canvas()->Bind(surface_, control.WindowOrigin(), area, scale_);
    control.Canvas()->DrawFocusRect(control.FocusCueRect());
    control.Canvas()->Unbind();
  }
}

// --- Input ---------------------------------------------------------------------------

void TTopWindow::Dispatch(const THostEvent& hostEvent) {
  const THostEvent e = ToWindowPixels(hostEvent, scale_);
  // Only mouse and keyboard events depend on acceptsInput_; a window behind a modal one still
  // paints, resizes and notes its activation.
  switch (e.Type) {
    case THostEventType::MouseDown:
    case THostEventType::MouseUp:
    case THostEventType::MouseMove:
      if (acceptsInput_) DispatchMouse(e);
      break;
    case THostEventType::MouseWheel:
      if (acceptsInput_) DispatchWheel(e);
      break;
    case THostEventType::KeyDown:
    case THostEventType::KeyUp:
    case THostEventType::Char:
      if (acceptsInput_) DispatchKey(e);
      break;
    case THostEventType::Expose:
      // A new window has everything pending: paint it all and present it once, so that
      // it never shows an unpainted frame.
      if (HasDirtyRegion()) {
        InvalidateAll();
        PaintDirty();
      } else {
        PresentAll();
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

TControl* TTopWindow::ControlAtWindowPoint(TPoint p) const {
  if (!root_.VisibleWindowRect().Contains(p)) return nullptr;
  return FindAt(root_, p);
}

// The topmost windowed child under the point, then the topmost enabled graphic control
// in it; a disabled graphic control lets the point through to what lies below it.
TControl* TTopWindow::FindAt(TWinControl& control, TPoint p) const {
  // The last windowed child is the top of the z-order, so the walk runs backwards and the first
  // hit decides.
  const auto& wins = control.WinControls();
  for (auto it = wins.rbegin(); it != wins.rend(); ++it) {
    TWinControl* c = *it;
    if (!c->Visible() || !c->VisibleWindowRect().Contains(p)) continue;
    // A disabled windowed child swallows the point: the result is null, not the sibling below it
    // or the parent.
    return c->Enabled() ? FindAt(*c, p) : nullptr;
  }
  const auto& graphics = control.Controls();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    TControl* g = *it;
    if (g->Visible() && g->Enabled() && g->VisibleWindowRect().Contains(p)) return g;
  }
  return &control;
}

void TTopWindow::DispatchMouse(const THostEvent& e) {
  pointer_ = {e.X, e.Y};
  if (e.Type == THostEventType::MouseDown) {
    Activate();
    SetShowsFocusCues(false);
  }
  // Done before the non-client area may take the event, so the cursor also changes over the menu.
  if (e.Type == THostEventType::MouseMove) UpdateCursor();
  // The menu comes even before a capture. A press it takes leaves pressed_ and lastPress_ as they
  // were.
  if (nonClient_ && nonClient_->MouseEvent(e)) return;
  // A control with the capture gets the event wherever the pointer is, so its x and y may be
  // negative or larger than its size.
  TControl* target = capture_ ? capture_ : ControlAtWindowPoint(pointer_);
  if (!target) return;
  const TPoint o = target->WindowOrigin();
  const int x = e.X - o.X, y = e.Y - o.Y;
  switch (e.Type) {
    case THostEventType::MouseDown: {
      // The distance counts per axis. After a press at time 1000 on 50,50, one at 1400 on 53,48 is
      // quick: 400 is within 500, and 3 and 2 are within 4. At time 1501 it would be too late.
      const bool quick = lastPress_.Target == target && lastPress_.Button == e.Button &&
                         e.Time - lastPress_.Time <= kDoubleClickTime &&
                         std::abs(e.X - lastPress_.Where.X) <= kDoubleClickDistance &&
                         std::abs(e.Y - lastPress_.Where.Y) <= kDoubleClickDistance;
      // A control without csDoubleClicks gets the second press as a plain one.
      const bool doubleClick = quick && (target->ControlStyle() & csDoubleClicks);
      if (pressed_ && pressed_ != target) pressed_->clicked_ = false;
      pressed_ = target;
      // After a double click the next press starts afresh.
      lastPress_ = doubleClick ? LastPress{} : LastPress{target, e.Button, e.Time, pointer_};
      // The press is recorded before this call because the handler may remove the control or open
      // a modal window. ControlLeaving and SetAcceptsInput then clear the record; written
      // afterwards, it could name a control that is gone.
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

// The wheel goes to what lies under the pointer, even while a drag holds the capture,
// and up through its parents until one scrolls.
void TTopWindow::DispatchWheel(const THostEvent& e) {
  for (TControl* c = ControlAtWindowPoint({e.X, e.Y}); c; c = c->Parent())
    if (c->DoMouseWheel(e.Shift, e.Wheel)) return;
}

// The cursor is the desktop's, shared by every window, so it is set each time rather
// than remembered per window; the menu bar and its drop-downs show the arrow.
void TTopWindow::UpdateCursor() {
  const bool onMenu =
      nonClient_ && (pointer_.Y < ClientTop() || nonClient_->OverlayRect().Contains(pointer_));
  // The capture goes before the menu, so a drag keeps its control's cursor while it passes over
  // the bar.
  TControl* target = capture_ ? capture_ : onMenu ? nullptr : ControlAtWindowPoint(pointer_);
  Host().SetCursor(target ? target->Cursor() : crDefault);
}

void TTopWindow::DispatchKey(const THostEvent& e) {
  TWinControl* target = focused_ ? focused_ : &root_;
  // A copy, since KeyDown and KeyUp take the key by reference and may change it.
  uint16_t key = e.Key;
  switch (e.Type) {
    case THostEventType::KeyDown: {
      // A modifier alone is no sign of keyboard use: it comes with clicks too.
      if (e.Key != vkShift && e.Key != vkControl && e.Key != vkMenu) SetShowsFocusCues(true);
      if (nonClient_ && nonClient_->KeyDown(e.Key, e.Shift)) return;
      if (e.Key == vkTab && !e.Shift.Contains(ssAlt) && !e.Shift.Contains(ssCtrl)) {
        const bool forward = !e.Shift.Contains(ssShift);
        // The focused control may first move the focus within itself; only when it declines does
        // the window go on to the next stop. Tab ends here either way, while with Alt or Ctrl it
        // is passed on like other keys.
        if (!focused_ || !focused_->TabWithin(forward)) SelectNext(forward);
        return;
      }
      // The control may close the window: nothing of it is touched afterwards.
      target->KeyDown(key, e.Shift);
      break;
    }
    case THostEventType::KeyUp:
      if (nonClient_ && nonClient_->KeyUp(e.Key, e.Shift)) return;
      target->KeyUp(key, e.Shift);
      break;
    case THostEventType::Char: {
      if (nonClient_ && nonClient_->Char(e.Char, e.Shift)) return;
      char ch = e.Char;
      // Only a focused control that wants characters gets them. Otherwise, and with Alt held, the
      // character is offered to the whole tree as an accelerator.
      if (!e.Shift.Contains(ssAlt) && focused_ && focused_->WantsCharacters())
        focused_->KeyPress(ch);
      else
        root_.CMDialogChar(ch);
      break;
    }
    default:
      break;
  }
}

void TTopWindow::SetFocusedControl(TWinControl* control) {
  // Setting the same control again must not run its exit and enter handlers.
  if (control == focused_) return;
  TWinControl* old = focused_;
  // DoExit runs while the old control still counts as focused, WMKillFocus only after focused_ has
  // changed. The new control in turn is already focused when its two calls come.
  if (old) old->DoExit();
  InvalidateFocusCue(old);
  focused_ = control;
  if (old) old->WMKillFocus();
  if (control) {
    if (TFocusGroup* group = control->FocusGroup()) group->Focused(control);
    InvalidateFocusCue(control);
    control->WMSetFocus();
    control->DoEnter();
  }
  if (old) AccessibleChanged(*old, TAccessibleChange::States);
  if (control) AccessibleChanged(*control, TAccessibleChange::Focus);
}

void TTopWindow::SetShowsFocusCues(bool v) {
  if (v == focusCues_) return;
  focusCues_ = v;
  // InvalidateFocusCue does nothing once focusCues_ is false, so the rectangle is invalidated
  // directly; otherwise a cue just switched off would stay on the screen.
  if (focused_) focused_->InvalidateRect(focused_->FocusCueRect());
}

void TTopWindow::InvalidateFocusCue(TWinControl* control) {
  if (control && focusCues_) control->InvalidateRect(control->FocusCueRect());
}

bool TTopWindow::SelectNext(bool forward) {
  std::vector<TWinControl*> all;
  root_.GetTabOrderList(all);
  std::vector<TWinControl*> stops;
  for (TWinControl* c : all) {
    const TFocusGroup* group = c->FocusGroup();
    // A focus group counts as one stop, its Entry(); a control outside a group must be reached by
    // Tab and able to take the focus.
    if (group ? c == group->Entry() : c->TabReaches() && c->CanFocus()) stops.push_back(c);
  }
  if (stops.empty()) return false;
  const auto it = std::find(stops.begin(), stops.end(), focused_);
  // Stepping back adds n - 1 instead of subtracting 1, so the remainder never gets a negative
  // operand: with 4 stops, back from 0 is 3 % 4 = 3, and forward from 3 is 4 % 4 = 0. When the
  // focus is on none of the stops, Tab begins at the first and Shift+Tab at the last.
  const int n = static_cast<int>(stops.size());
  int next;
  if (it == stops.end())
    next = forward ? 0 : n - 1;
  else
    next = (static_cast<int>(it - stops.begin()) + (forward ? 1 : n - 1)) % n;
  SetFocusedControl(stops[next]);
  stops[next]->TabEntered(forward);
  return true;
}

void TTopWindow::SetAcceptsInput(bool v) {
  // The focus is kept, so typing goes on in the same control once the window takes input again.
  if (!v) {
    capture_ = nullptr;
    if (pressed_) pressed_->clicked_ = false;
    pressed_ = nullptr;
    lastPress_ = {};
  }
  acceptsInput_ = v;
}

// Each control of the tree may have been covered or uncovered.
void TTopWindow::TellStates(TWinControl& control) {
  for (int i = 0; i < control.ControlCount(); i++) {
    TControl* child = control.Control(i);
    AccessibleChanged(*child, TAccessibleChange::States);
    if (child->IsWindowed()) TellStates(*static_cast<TWinControl*>(child));
  }
}

void TTopWindow::ReleaseCapture(TControl* control) {
  // Only the holder is released, so a control that has lost the capture to another cannot take it
  // from that one.
  if (capture_ == control) capture_ = nullptr;
}

void TTopWindow::CoveringChanged() {
  if (focused_ && focused_->IsCovered()) SetFocusedControl(nullptr);
  // This runs whenever a windowed control moves or grows, so the walk through the tree is spared
  // when nobody listens.
  if (AccessibilityListener()) TellStates(root_);
}

void TTopWindow::ControlLeaving(TControl* control) {
  // Covers the control and everything inside it. IsWithin climbs through the parents, so this must
  // run while the descendants are still linked.
  if (IsWithin(focused_, control)) SetFocusedControl(nullptr);
  if (IsWithin(capture_, control)) capture_ = nullptr;
  if (IsWithin(pressed_, control)) pressed_ = nullptr;
  if (IsWithin(lastPress_.Target, control)) lastPress_ = {};
  // An address left here after its control is destroyed would be followed by the next IsWithin,
  // and a new control at the same address would have its first error held back.
  std::erase_if(failedPaints_, [control](const TControl* c) { return IsWithin(c, control); });
}
