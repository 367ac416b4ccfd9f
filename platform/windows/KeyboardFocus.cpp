/*
 * Keeps one focused control per window and turns key events into focus moves or calls on controls.
 * Tab, cover and removal handling all change the focus through SetFocused, which keeps the exit
 * and enter calls, cue repaints and accessibility notices in one order.
 */
#include "platform/windows/KeyboardFocus.h"

#include <algorithm>
#include <vector>

#include "platform/windows/NonClientArea.h"
#include "platform/windows/WinControl.h"

void TKeyboardFocus::SetFocused(TWinControl* control) {
  if (control == focused_) return;
  TWinControl* old = focused_;
  // DoExit runs while focused_ still names the old control; WMKillFocus runs once it names the new
  // one.
  if (old) old->DoExit();
  InvalidateCue(old);
  focused_ = control;
  if (old) old->WMKillFocus();
  if (control) {
    // Recording the member makes it the group's Entry, so SelectNext finds the focused control
    // among its stops.
    if (TFocusGroup* group = control->FocusGroup()) group->Focused(control);
    InvalidateCue(control);
    control->WMSetFocus();
    control->DoEnter();
  }
  if (old) AccessibleChanged(*old, TAccessibleChange::States);
  if (control) AccessibleChanged(*control, TAccessibleChange::Focus);
}

bool TKeyboardFocus::SelectNext(bool forward) {
  std::vector<TWinControl*> all;
  root_.GetTabOrderList(all);
  std::vector<TWinControl*> stops;
  for (TWinControl* c : all) {
    const TFocusGroup* group = c->FocusGroup();
    // A group adds at most its entry, so Tab passes its other members by.
    if (group ? c == group->Entry() : c->TabReaches() && c->CanFocus()) stops.push_back(c);
  }
  if (stops.empty()) return false;
  const auto it = std::find(stops.begin(), stops.end(), focused_);
  const int n = static_cast<int>(stops.size());
  // Adding n - 1 steps back without a negative remainder: with 4 stops, from 0, (0 + 3) % 4 = 3. A
  // focus outside the stops starts at an end.
  int next;
  if (it == stops.end())
    next = forward ? 0 : n - 1;
  else
    next = (static_cast<int>(it - stops.begin()) + (forward ? 1 : n - 1)) % n;
  SetFocused(stops[next]);
  stops[next]->TabEntered(forward);
  return true;
}

void TKeyboardFocus::SetShowsCues(bool v) {
  if (v == cues_) return;
  cues_ = v;
  // InvalidateCue would skip this when cues go off, leaving the old cue on screen.
  if (focused_) focused_->InvalidateRect(focused_->FocusCueRect());
}

void TKeyboardFocus::InvalidateCue(TWinControl* control) {
  if (control && cues_) control->InvalidateRect(control->FocusCueRect());
}

void TKeyboardFocus::Dispatch(const THostEvent& e, TNonClientArea* nonClient) {
  TWinControl* target = focused_ ? focused_ : &root_;
  uint16_t key = e.Key;
  switch (e.Type) {
    case THostEventType::KeyDown: {
      // A modifier alone is no sign of keyboard use: it comes with clicks too.
      if (e.Key != vkShift && e.Key != vkControl && e.Key != vkMenu) SetShowsCues(true);
      if (nonClient && nonClient->KeyDown(e.Key, e.Shift)) return;
      if (e.Key == vkTab && !e.Shift.Contains(ssAlt) && !e.Shift.Contains(ssCtrl)) {
        const bool forward = !e.Shift.Contains(ssShift);
        // The focused control may first move Tab within itself.
        if (!focused_ || !focused_->TabWithin(forward)) SelectNext(forward);
        return;
      }
      // The control may close the window: nothing of it is touched afterwards.
      target->KeyDown(key, e.Shift);
      break;
    }
    case THostEventType::KeyUp:
      if (nonClient && nonClient->KeyUp(e.Key, e.Shift)) return;
      target->KeyUp(key, e.Shift);
      break;
    case THostEventType::Char: {
      if (nonClient && nonClient->Char(e.Char, e.Shift)) return;
      char ch = e.Char;
      // With Alt held, a character is an accelerator even if the control takes text.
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

void TKeyboardFocus::ControlLeaving(const TControl* control) {
  if (IsWithin(focused_, control)) SetFocused(nullptr);
}

void TKeyboardFocus::CoveringChanged() {
  // With no focus, keys go to the root and Tab starts afresh.
  if (focused_ && focused_->IsCovered()) SetFocused(nullptr);
}
