// TFocusGroup: windowed controls of one parent that the keyboard treats as one stop, as
// desktops treat the buttons of a tool bar or a radio group. Tab comes to the member
// that had the focus last (at first the first one); the arrow keys move the focus along
// the members in the group's own order, which need not be the tab order: Right and
// Down to the next, Left and Up to the one before, round from the last to the first;
// Home and End go to the first and the last. Members that cannot take the focus
// (hidden, disabled, covered) are passed by. The members' parent owns the group.
#pragma once

#include <cstdint>
#include <vector>

class TControl;
class TWinControl;

class TFocusGroup {
 public:
  explicit TFocusGroup(std::vector<TWinControl*> members);

  const std::vector<TWinControl*>& Members() const { return members_; }
  // The member Tab comes to: the one focused last when it can take the focus, else the
  // first after it in the group's order that can; null when none can.
  TWinControl* Entry() const;
  // Where `key` moves the focus from the member `from`: null when it is no key of the
  // group or no other member can take the focus.
  TWinControl* Step(const TWinControl* from, uint16_t key) const;
  // The window calls these as members get the focus and leave the parent.
  void Focused(TWinControl* member) { current_ = member; }
  void Remove(const TControl* member);

 private:
  // From member `index`, the first member in `direction` (+1 or -1) that can take the
  // focus, `index` itself counted first when `includeStart`.
  TWinControl* Seek(int index, int direction, bool includeStart) const;
  int IndexOf(const TWinControl* member) const;

  std::vector<TWinControl*> members_;
  TWinControl* current_ = nullptr;
};
