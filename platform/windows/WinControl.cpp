/*
 * Keeps a control's children in four lists that InsertControl and RemoveControl change together:
 * every child, the graphic ones, the windowed ones and the tab order. Changes in the tree are
 * passed up to the top window, which lets go of a control that leaves and looks again at what is
 * covered when windowed controls arrive or change their bounds. Realign lays out aligned children
 * from the same lists, and the focus methods walk the parent links and the tab order. Once
 * destruction has begun, layout and repainting are skipped.
 */
#include "platform/windows/WinControl.h"

#include <algorithm>

#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Exceptions.h"
#include "platform/windows/TopWindow.h"
#include "platform/windows/WindowRoot.h"

namespace {
// Children leave last first when their parent goes, so the search starts at the end. A
// child may be half destroyed here, so it is compared as a TControl, never cast down.
template <class T>
void EraseChild(std::vector<T*>& list, const TControl* child) {
  // The reverse iterator's base() points one past the element it names, hence std::next before the
  // erase. In {a, b, c} with b found, it.base() is at c and std::next(it).base() is at b.
  const auto it =
      std::find_if(list.rbegin(), list.rend(), [child](const TControl* c) { return c == child; });
  if (it != list.rend()) list.erase(std::next(it).base());
}
}  // namespace

const TClassInfo& TWinControl::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TWinControl>("TWinControl", &TControl::StaticClass())
          .AccessibleRole(TAccessibleRole::Panel)
          .AccessibleStates([](const TWinControl& c) -> TAccessibleStates {
            // A control that holds the focus counts as focusable even when Tab passes it by, so
            // asFocused never comes without asFocusable.
            TAccessibleStates states = 0;
            // What Tab reaches, and the members of a focus group, which the arrow keys reach.
            if (c.Focused() || ((c.TabReaches() || c.FocusGroup()) && c.CanFocus()))
              states |= asFocusable;
            if (c.Focused()) states |= asFocused;
            return states;
          })
          .AccessibleChildren([](const TWinControl& c) {
            std::vector<TObject*> children;
            for (int i = 0; i < c.ControlCount(); i++) children.push_back(c.Control(i));
            return children;
          })
          .Build();
  return info;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {
  windowed_ = true;
}

TWinControl::~TWinControl() {
  // This must come first: RemoveControl and Realign test the flag and then leave out repainting
  // and layout for a control that is going.
  MarkDestroying();
  // The window forgets the focus, capture and press inside this control while its
  // children still exist; their own removal skips it once this control is destroying.
  if (TTopWindow* w = TopWindow()) w->ControlLeaving(this);
  DestroyComponents();
  // Children that belong to other owners stay alive; they only lose their parent.
  for (TControl* c : allControls_) {
    c->parent_ = nullptr;
    // The groups are destroyed together with this control, so a surviving member must not keep a
    // pointer to one.
    if (c->IsWindowed()) static_cast<TWinControl*>(c)->focusGroup_ = nullptr;
  }
  controls_.clear();
  winControls_.clear();
  allControls_.clear();
  tabList_.clear();
}

// The new child goes to the end of each list, so a windowed one starts on top of its siblings and
// last in the tab order. It must have left its former parent first, whose lists are not touched
// here.
void TWinControl::InsertControl(TControl* c) {
  c->parent_ = this;
  allControls_.push_back(c);
  if (c->IsWindowed()) {
    auto* w = static_cast<TWinControl*>(c);
    winControls_.push_back(w);
    tabList_.push_back(w);
  } else {
    controls_.push_back(c);
  }
  c->ParentPropertiesChanged();
  if (c->Align() != alNone) Realign();
  // Invalidated after Realign, so that the rectangle is the one the child ends up with.
  c->InvalidateParentArea(c->BoundsRect());
  if (c->IsWindowed())
    if (TTopWindow* w = TopWindow()) w->CoveringChanged();
}

void TWinControl::RemoveControl(TControl* c) {
  if (c->parent_ != this) return;
  if (!IsDestroying()) {
    // The window is told, and the area invalidated, while the child is still linked to its parent.
    if (TTopWindow* w = TopWindow()) w->ControlLeaving(c);
    c->InvalidateParentArea(c->BoundsRect());
  }
  EraseChild(allControls_, c);
  if (c->IsWindowed()) {
    EraseChild(winControls_, c);
    EraseChild(tabList_, c);
    for (auto& group : focusGroups_) group->Remove(c);
    // When the child is being destroyed its TWinControl part may already be gone, so the cast and
    // the write are only for one that lives on.
    if (!c->IsDestroying()) static_cast<TWinControl*>(c)->focusGroup_ = nullptr;
  } else {
    EraseChild(controls_, c);
  }
  c->parent_ = nullptr;
  if (c->Align() != alNone && !IsDestroying()) Realign();
}

// The aligning_ flag stops a nested call, since setting a child's bounds can lead back here while
// r is half used up.
void TWinControl::Realign() {
  if (aligning_ || IsDestroying()) return;
  aligning_ = true;
  TRect r = AdjustClientRect();
  // One pass places the visible children of one alignment in attachment order, each against the
  // edge that the previous one left. What it takes is cut off r by the size it has after
  // SetBounds.
  auto place = [&](TAlign which) {
    for (TControl* c : allControls_) {
      if (c->Align() != which || !c->Visible()) continue;
      switch (which) {
        case alTop:
          c->SetBounds(r.Left, r.Top, r.Width(), c->Height());
          r.Top += c->Height();
          break;
        case alBottom:
          c->SetBounds(r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
          r.Bottom -= c->Height();
          break;
        case alLeft:
          c->SetBounds(r.Left, r.Top, c->Width(), r.Height());
          r.Left += c->Width();
          break;
        case alRight:
          c->SetBounds(r.Right - c->Width(), r.Top, c->Width(), r.Height());
          r.Right -= c->Width();
          break;
        case alClient:
          // r is not reduced here, so several alClient children get the same rectangle and lie
          // over one another.
          c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
          break;
        case alNone:
          break;
      }
    }
  };
  // The order decides who gets the corners. In a 200 by 100 client area, a top child 20 high gets
  // the full 200 width, a left child 50 wide then gets height 80, and alClient is left with 150 by
  // 80 at (50, 20).
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) place(a);
  aligning_ = false;
}

void TWinControl::BoundsChanged(const TRect& old) {
  TControl::BoundsChanged(old);
  // Children are placed in client coordinates, so a mere move leaves their layout valid; covering
  // can change with either.
  if (old.Width() != Width() || old.Height() != Height()) Realign();
  if (!IsDestroying())
    if (TTopWindow* w = TopWindow()) w->CoveringChanged();
}

void TWinControl::NotifyChildren() {
  for (TControl* c : allControls_) c->ParentPropertiesChanged();
}

void TWinControl::GetChildren(std::vector<TComponent*>& children, const TComponent* root) const {
  for (TControl* c : allControls_)
    if (c->Owner() == root) children.push_back(c);
}

// --- Focus ---------------------------------------------------------------------------

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->tabList_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (!Parent()) return;
  auto& list = Parent()->tabList_;
  std::erase(list, this);
  // Clamped after the removal, so the limit is the number of siblings. With four children, order 9
  // becomes 3, the last place.
  order = std::clamp(order, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + order, this);
}

bool TWinControl::CanFocus() const {
  const TControl* c = this;
  for (; c->Parent(); c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  // The loop ends at the control without a parent, whose own visibility is not tested; it only has
  // to be a window root. A form that is not yet shown can thus have a control chosen for focus.
  return static_cast<const TWinControl*>(c)->windowRoot_ && !IsCovered();
}

bool TWinControl::Focused() const {
  const TTopWindow* w = TopWindow();
  return w && w->Focused() == this;
}

void TWinControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("cannot focus a disabled or invisible window");
  if (TTopWindow* w = TopWindow()) {
    w->SetFocusedControl(this);
    return;
  }
  WindowRoot()->FocusWhenShown(this);
}

TFocusGroup& TWinControl::AddFocusGroup(std::vector<TWinControl*> members) {
  for (TWinControl* m : members)
    if (m->Parent() != this) throw EInvalidOperation("a focus group holds children of its parent");
  // All members were checked before this, so a refusal changes nothing. The group lives behind a
  // unique_ptr, so its address holds when the vector grows.
  auto& group = *focusGroups_.emplace_back(std::make_unique<TFocusGroup>(std::move(members)));
  for (TWinControl* m : group.Members()) m->focusGroup_ = &group;
  return group;
}

void TWinControl::RemoveFocusGroup(const TFocusGroup& group) {
  // The members let go first, because the erase destroys the group and leaves the reference
  // dangling.
  for (TWinControl* m : group.Members()) m->focusGroup_ = nullptr;
  std::erase_if(focusGroups_, [&group](const auto& g) { return g.get() == &group; });
}

// Appends to the list without clearing it, and without leaving out controls that cannot take the
// focus. If A holds A1 and B follows A, the result is A, A1, B.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) {
  for (TWinControl* c : tabList_) {
    list.push_back(c);
    c->GetTabOrderList(list);
  }
}

// --- Keyboard ------------------------------------------------------------------------

void TWinControl::KeyDown(uint16_t& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
  // A key that the handler left moves the focus along the control's group.
  if (!key || !focusGroup_ || shift.Contains(ssShift) || shift.Contains(ssCtrl) ||
      shift.Contains(ssAlt))
    return;
  if (TWinControl* next = focusGroup_->Step(this, key)) {
    // A zero key tells the caller that it has been used, just as when a handler clears it.
    key = 0;
    next->SetFocus();
  }
}

void TWinControl::KeyUp(uint16_t& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

// --- Notifications -------------------------------------------------------------------

bool TWinControl::CMDialogChar(char key) {
  // The list may change if a handler rearranges the window, so walk a copy.
  const std::vector<TControl*> children = allControls_;
  for (TControl* c : children)
    if (c->CMDialogChar(key)) return true;
  return false;
}

void TWinControl::CMEnabledChanged() {
  // Only disabling takes the focus and capture away; enabling gives nothing back.
  if (!Enabled())
    if (TTopWindow* w = TopWindow()) w->ControlLeaving(this);
  TControl::CMEnabledChanged();
}

void TWinControl::CMSysColorChange() {
  for (TControl* c : allControls_) c->CMSysColorChange();
}

void TWinControl::WMSetFocus() {}
void TWinControl::WMKillFocus() {}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}
