/*
 * Gives controls their shared behaviour: place, state, looks taken from the parent, repaint
 * requests and mouse input. A typical setter returns when nothing changes, else stores the value
 * and then calls a CM hook that descendants can override. Positions are worked out by climbing the
 * parent chain, and clipping, covering and screen conversion build on that. Nothing is drawn here:
 * a change becomes a rectangle handed to the top window, and is dropped when the control has none.
 * Colour, font, 3D look and hint flag come down from the parent while the matching parent flag is
 * set.
 */
#include "platform/windows/Control.h"

#include <algorithm>
#include <vector>

#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Translation.h"
#include "platform/windows/CursorConstants.h"
#include "platform/windows/TopWindow.h"
#include "platform/windows/WinControl.h"
#include "platform/windows/WindowRoot.h"

namespace {

// What every control shows a reader: whether it is there, can be seen and takes input.
TAccessibleStates AccessibleControlStates(const TControl& c) {
  TAccessibleStates states = 0;
  if (c.Visible()) states |= asVisible;
  const TTopWindow* window = c.TopWindow();
  // A control that covering siblings hide shows nothing a reader could reach or work.
  if (c.Showing() && window && !c.IsCovered()) states |= asShowing;
  // Ancestors count too: an enabled button on a disabled panel is reported without asEnabled,
  // though its own flag is set.
  bool enabled = true;
  for (const TControl* p = &c; p; p = p->Parent()) enabled = enabled && p->Enabled();
  if (enabled) states |= asEnabled;
  return states;
}

// A click and a double click, where the control's events take them.
std::vector<TAccessibleAction> AccessibleMouseActions(TControl& c) {
  // The actions hold a reference to the control, so they must not be run once it is gone. With
  // both events set, the double click comes first in the list.
  std::vector<TAccessibleAction> actions;
  if (c.OnDblClick) actions.push_back({"activate", _("double-click it"), [&c] { c.DblClick(); }});
  if (c.OnClick) actions.push_back({"click", _("click it"), [&c] { c.Click(); }});
  return actions;
}

}  // namespace

const TClassInfo& TControl::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TControl>("TControl", &TComponent::StaticClass())
          .Integer("Left", &TControl::Left, &TControl::SetLeft, 0)
          .Integer("Top", &TControl::Top, &TControl::SetTop, 0)
          .Integer("Width", &TControl::Width, &TControl::SetWidth)
          .Integer("Height", &TControl::Height, &TControl::SetHeight)
          .Integer("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault, &CursorConstants())
          .String("Hint", &TControl::Hint, &TControl::SetHint, "")
          .Integer("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext, 0)
          // A control that says nothing more is drawing only, and no reader is shown it.
          .AccessibleRole(TAccessibleRole::Unknown)
          .AccessibleName([](const TControl& c) {
            return c.AccessibleName().empty() ? c.Caption() : c.AccessibleName();
          })
          .AccessibleDescription([](const TControl& c) {
            return c.AccessibleDescription().empty() ? c.Hint() : c.AccessibleDescription();
          })
          .AccessibleStates(&AccessibleControlStates)
          .AccessibleScreenRect([](const TControl& c) {
            const TPoint o = c.ClientToScreen({0, 0});
            return Bounds(o.X, o.Y, c.Width(), c.Height());
          })
          .AccessibleParent([](const TControl& c) { return c.Parent(); })
          .AccessibleActions(&AccessibleMouseActions)
          .Build();
  return info;
}

TControl::TControl(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>()) {
  // Changes made straight on the font object arrive here as well, so they count as the control
  // choosing its own font, unless FontChanged sees that the parent's font is being taken.
  font_->OnChange = [this] { FontChanged(); };
}

TControl::~TControl() {
  // Marked before leaving the parent, so that BoundsChanged and InvalidateRect, which test
  // IsDestroying, ask for no repaint of a control half torn down.
  MarkDestroying();
  if (parent_) parent_->RemoveControl(this);
}

// A control counts as within itself, and a null control is within nothing.
bool IsWithin(const TControl* c, const TControl* ancestor) {
  for (; c; c = c->Parent())
    if (c == ancestor) return true;
  return false;
}

TWindowRoot* TControl::WindowRoot() const {
  const TControl* c = this;
  while (c->parent_) c = c->parent_;
  // The cast relies on windowed_ being set for TWinControl descendants only; a tree topped by a
  // graphic control has no root.
  return c->windowed_ ? static_cast<const TWinControl*>(c)->windowRoot_ : nullptr;
}

TTopWindow* TControl::TopWindow() const {
  const TWindowRoot* root = WindowRoot();
  return root ? root->Window() : nullptr;
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // The old parent lets go before the new one takes over, so the control is never in two parents
  // at once; null just leaves it without one.
  if (parent_) parent_->RemoveControl(this);
  if (parent) parent->InsertControl(this);
}

void TControl::SetParentComponent(TComponent* parent) {
  // A parent that cannot hold controls is ignored without an error, and the class test is what
  // makes the cast valid.
  if (parent && parent->InheritsFrom(TWinControl::StaticClass()))
    SetParent(static_cast<TWinControl*>(parent));
}

// --- Bounds --------------------------------------------------------------------------

void TControl::SetBounds(int left, int top, int width, int height) {
  // Clamped before the comparison, so asking for width -5 on a control of width 0 counts as no
  // change.
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const TRect old = BoundsRect();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  BoundsChanged(old);
  // An aligned control that is moved has to be put back in line by its parent. While the parent is
  // already aligning this is skipped, or each placement would start another round.
  if (parent_ && align_ != alNone && !parent_->aligning_) parent_->Realign();
}

void TControl::BoundsChanged(const TRect& old) {
  if (!parent_ || !visible_ || IsDestroying()) return;
  const TRect now = BoundsRect();
  const int band = ResizeRepaintBand();
  // A negative band asks for a full repaint. So does a move, because the old place must show what
  // lies beneath and the new one the control.
  if (band < 0 || old.Left != now.Left || old.Top != now.Top) {
    InvalidateParentArea(old);
    InvalidateParentArea(now);
    return;
  }
  // Same origin, new size: only the strips where an edge moved change, together with
  // the control's own frame along those edges.
  const int bottom = std::max(old.Bottom, now.Bottom);
  const int right = std::max(old.Right, now.Right);
  // With left 10, a width going from 100 to 120 and a band of 2, the strip runs from 108 to 130;
  // shrinking from 120 to 100 gives the same strip.
  if (old.Right != now.Right)
    InvalidateParentArea({std::min(old.Right, now.Right) - band, now.Top, right, bottom});
  if (old.Bottom != now.Bottom)
    InvalidateParentArea({now.Left, std::min(old.Bottom, now.Bottom) - band, right, bottom});
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->Realign();
}

// A control at (10, 20) on a panel at (5, 30), in a window whose ClientTop is 25, gets (15, 75).
// The top control's own left_ and top_ are left out.
TPoint TControl::WindowOrigin() const {
  if (!parent_) {
    const TTopWindow* window = TopWindow();
    return {0, window ? window->ClientTop() : 0};
  }
  const TPoint p = parent_->WindowOrigin();
  return {p.X + left_, p.Y + top_};
}

TRect TControl::VisibleWindowRect() const {
  const TPoint o = WindowOrigin();
  if (!parent_) return Bounds(o.X, o.Y, ClientWidth(), ClientHeight());
  // Each ancestor cuts the rectangle in turn, so a child scrolled or placed wholly outside its
  // parent ends up empty.
  return Bounds(o.X, o.Y, width_, height_).Intersect(parent_->VisibleWindowRect());
}

TPoint TControl::ClientToScreen(TPoint p) const {
  const TControl* root = this;
  while (root->parent_) root = root->parent_;
  // A tree that no root places on the screen stands where its top control says.
  const TWindowRoot* windowRoot = WindowRoot();
  const TPoint screen = windowRoot ? windowRoot->ClientOrigin() : TPoint{root->left_, root->top_};
  const TPoint o = WindowOrigin();
  const TPoint rootOrigin = root->WindowOrigin();
  // Subtracting the root's origin takes ClientTop out again, as the screen position is that of the
  // client area. With window y 75, root y 25 and screen y 300, point y 0 lands on 350.
  return {p.X + o.X - rootOrigin.X + screen.X, p.Y + o.Y - rootOrigin.Y + screen.Y};
}

TPoint TControl::ScreenToClient(TPoint p) const {
  const TPoint zero = ClientToScreen({0, 0});
  return {p.X - zero.X, p.Y - zero.Y};
}

// --- State ---------------------------------------------------------------------------

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  if (!v) {
    if (TTopWindow* w = TopWindow()) w->ControlLeaving(this);
    // The request goes through the parent, whose Showing does not depend on this control's flag,
    // so it works for hiding as it does for showing below.
    InvalidateParentArea(BoundsRect());
  }
  visible_ = v;
  if (v) InvalidateParentArea(BoundsRect());
  CMVisibleChanged();
  AccessibleChanged(*this, TAccessibleChange::States);
  if (parent_ && align_ != alNone) parent_->Realign();
  // A windowed control that appears may hide others, so the window is told; hiding was reported
  // through ControlLeaving above.
  if (v && windowed_)
    if (TTopWindow* w = TopWindow()) w->CoveringChanged();
}

// Looks at the visible flags alone: a tree that is in no window can still be showing, which is why
// callers test TopWindow as well.
bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

namespace {
// What is left of `parts` once `cover` is taken away from each of them.
std::vector<TRect> Uncovered(const std::vector<TRect>& parts, const TRect& cover) {
  std::vector<TRect> left;
  for (const TRect& r : parts) {
    const TRect c = r.Intersect(cover);
    if (c.IsEmpty()) {
      left.push_back(r);
      continue;
    }
    // The strips above and below take the full width and the side ones only the height of the cut,
    // so pieces never overlap. Cutting (20, 30, 60, 70) from (0, 0, 100, 100) leaves (0, 0, 100,
    // 30), (0, 70, 100, 100), (0, 30, 20, 70) and (60, 30, 100, 70).
    const TRect pieces[] = {{r.Left, r.Top, r.Right, c.Top},
                            {r.Left, c.Bottom, r.Right, r.Bottom},
                            {r.Left, c.Top, c.Left, c.Bottom},
                            {c.Right, c.Top, r.Right, c.Bottom}};
    for (const TRect& piece : pieces)
      if (!piece.IsEmpty()) left.push_back(piece);
  }
  return left;
}
}  // namespace

// Windowed children lie above every graphic child, so a graphic control is covered by
// all its windowed siblings and a windowed one by those created after it; above the
// parent, the same holds for the parent among its own siblings.
bool TControl::IsCovered() const {
  // False does not mean the control can be seen: one that is hidden, or clipped away by its
  // ancestors, also gives false, since no sibling is what hides it.
  if (!Showing()) return false;
  std::vector<TRect> shown = {VisibleWindowRect()};
  if (shown.front().IsEmpty()) return false;
  for (const TControl* c = this; c->parent_ && !shown.empty(); c = c->parent_) {
    const auto& siblings = c->parent_->WinControls();
    auto above = siblings.begin();
    // Starts just past the control itself, which must be in its parent's list. A graphic control
    // keeps the start of the list, so all windowed siblings count.
    if (c->windowed_) above = std::find(siblings.begin(), siblings.end(), c) + 1;
    for (; above != siblings.end() && !shown.empty(); ++above)
      if ((*above)->visible_) shown = Uncovered(shown, (*above)->VisibleWindowRect());
  }
  return shown.empty();
}

void TControl::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  CMEnabledChanged();
  AccessibleChanged(*this, TAccessibleChange::States);
}

void TControl::SetCaption(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  CMTextChanged();
  AccessibleChanged(*this, TAccessibleChange::Name);
}

void TControl::SetAccessibleName(const std::string& name) {
  if (name == accessibleName_) return;
  accessibleName_ = name;
  AccessibleChanged(*this, TAccessibleChange::Name);
}

void TControl::SetAccessibleDescription(const std::string& description) {
  if (description == accessibleDescription_) return;
  accessibleDescription_ = description;
  AccessibleChanged(*this, TAccessibleChange::Description);
}

void TControl::SetName(const std::string& name) {
  const bool loading = IsLoading() || (Owner() && Owner()->IsLoading());
  // Worked out before the name changes, as it compares the caption with the old name. Renaming
  // Button1 to OkButton takes a caption "Button1" along but leaves "Save" alone; while loading,
  // the caption is never touched.
  const bool follow = (style_ & csSetCaption) && !loading && caption_ == Name();
  TComponent::SetName(name);
  if (follow) SetCaption(name);
}

void TControl::SetColor(TColor c) {
  // Setting the very colour inherited from the parent still ends the inheritance, so later changes
  // of the parent's colour pass this control by; only the repaint is saved.
  if (c == color_ && !parentColor_) return;
  parentColor_ = false;
  if (c == color_) return;
  color_ = c;
  CMColorChanged();
  NotifyChildren();
}

void TControl::SetParentColor(bool v) {
  if (v == parentColor_) return;
  parentColor_ = v;
  // Turning the flag on takes the parent's colour at once; turning it off keeps the present
  // colour.
  if (v) ParentPropertiesChanged();
}

void TControl::FontChanged() {
  // Without this test, taking over the parent's font would itself switch parentFont_ off, and the
  // next change of the parent's font would be missed.
  if (!takingParentFont_) parentFont_ = false;
  CMFontChanged();
  NotifyChildren();
}

void TControl::SetParentFont(bool v) {
  if (v == parentFont_) return;
  parentFont_ = v;
  if (v) ParentPropertiesChanged();
}

void TControl::SetCtl3D(bool v) {
  if (v == ctl3D_ && !parentCtl3D_) return;
  parentCtl3D_ = false;
  if (v == ctl3D_) return;
  ctl3D_ = v;
  CMCtl3DChanged();
  NotifyChildren();
}

void TControl::SetParentCtl3D(bool v) {
  if (v == parentCtl3D_) return;
  parentCtl3D_ = v;
  if (v) ParentPropertiesChanged();
}

void TControl::SetShowHint(bool v) {
  parentShowHint_ = false;
  showHint_ = v;
}

void TControl::SetParentShowHint(bool v) {
  if (v == parentShowHint_) return;
  parentShowHint_ = v;
  if (v) ParentPropertiesChanged();
}

void TControl::SetCursor(TCursor c) {
  if (c == cursor_) return;
  cursor_ = c;
  // The pointer may be resting on the control now, so the new shape should not wait for the next
  // mouse move.
  if (TTopWindow* w = TopWindow()) w->UpdateCursor();
}

void TControl::ParentPropertiesChanged() {
  if (!parent_) return;
  if (parentColor_ && color_ != parent_->color_) {
    color_ = parent_->color_;
    CMColorChanged();
  }
  if (parentFont_) {
    // Assign reaches FontChanged through OnChange while the flag is up, so the font is repainted
    // and passed on but still counts as the parent's.
    takingParentFont_ = true;
    font_->Assign(*parent_->font_);
    takingParentFont_ = false;
  }
  if (parentCtl3D_ && ctl3D_ != parent_->ctl3D_) {
    ctl3D_ = parent_->ctl3D_;
    CMCtl3DChanged();
  }
  if (parentShowHint_) showHint_ = parent_->showHint_;
  NotifyChildren();
}

// --- Painting ------------------------------------------------------------------------

void TControl::InvalidateRect(const TRect& r) {
  if (IsDestroying() || !Showing()) return;
  TTopWindow* w = TopWindow();
  if (!w) return;
  const TPoint o = WindowOrigin();
  // Shifted from the control's coordinates to the window's, then clipped, so a request never
  // reaches beyond what the ancestors leave of the control.
  w->InvalidateWindowRect(r.Offset(o.X, o.Y).Intersect(VisibleWindowRect()));
}

void TControl::InvalidateParentArea(const TRect& boundsInParent) {
  // Bounds are already in the parent's client coordinates, so they pass unshifted; a control
  // without a parent asks for nothing here.
  if (parent_) parent_->InvalidateRect(boundsInParent);
}

void TControl::Invalidate() {
  InvalidateRect(ClientRect());
}

void TControl::Update() {
  if (TTopWindow* w = TopWindow()) w->PaintDirty();
}

// --- Input ---------------------------------------------------------------------------

void TControl::WMMouseDown(TMouseButton button, TShiftState shift, int x, int y, bool doubleClick) {
  if (button == mbLeft) {
    // Capture sends the release here even when the pointer has left the control, so clicked_ does
    // not stay set.
    if (style_ & csCaptureMouse)
      if (TTopWindow* w = TopWindow()) w->SetCapture(this);
    if (style_ & csClickEvents) {
      // The second press of a double click does not set clicked_, so its release makes no further
      // Click: the handlers see Click, then DblClick.
      if (doubleClick)
        DblClick();
      else
        clicked_ = true;
    }
  }
  if (doubleClick) shift = shift.With(ssDouble);
  MouseDown(button, shift, x, y);
}

void TControl::WMMouseMove(TShiftState shift, int x, int y) {
  MouseMove(shift, x, y);
}

void TControl::WMMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    if (TTopWindow* w = TopWindow()) w->ReleaseCapture(this);
    if (clicked_) {
      // Cleared before Click runs, so a handler that lets further input in does not find the old
      // press still pending.
      clicked_ = false;
      // Letting go outside the control cancels the click, but MouseUp still follows. As it also
      // follows Click, a click handler must not delete the control.
      if (ClientRect().Contains({x, y})) Click();
    }
  }
  MouseUp(button, shift, x, y);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

// --- Notifications -------------------------------------------------------------------

void TControl::CMEnabledChanged() {
  Invalidate();
}
bool TControl::CMDialogChar(char) {
  // False means the character was not taken; a control with an accelerator overrides this.
  return false;
}
void TControl::CMFontChanged() {
  Invalidate();
}
// Empty because nothing here draws the caption; a descendant that shows it must override this to
// repaint.
void TControl::CMTextChanged() {}
void TControl::CMSysColorChange() {}
void TControl::CMCtl3DChanged() {}
void TControl::CMColorChanged() {
  Invalidate();
}
void TControl::CMVisibleChanged() {}
