/*
 * Chooses which member of a group gets the focus, without moving it. Entry and Step both search
 * through Seek, which asks CanFocus afresh each time, while current_ only remembers where Tab
 * should return.
 */
#include "platform/windows/FocusGroup.h"

#include <algorithm>

#include "platform/classes/KeyCodes.h"
#include "platform/windows/WinControl.h"

TFocusGroup::TFocusGroup(std::vector<TWinControl*> members) : members_(std::move(members)) {
  if (!members_.empty()) current_ = members_.front();
}

int TFocusGroup::IndexOf(const TWinControl* member) const {
  const auto it = std::find(members_.begin(), members_.end(), member);
  return it == members_.end() ? -1 : static_cast<int>(it - members_.begin());
}

TWinControl* TFocusGroup::Seek(int index, int direction, bool includeStart) const {
  const int n = static_cast<int>(members_.size());
  for (int step = includeStart ? 0 : 1; step < n + (includeStart ? 0 : 1); ++step) {
    // Adding n before the second remainder keeps the index from going negative: with four members,
    // one back from 0 gives -1, then 3.
    TWinControl* m = members_[static_cast<size_t>(((index + direction * step) % n + n) % n)];
    if (m->CanFocus()) return m;
  }
  return nullptr;
}

TWinControl* TFocusGroup::Entry() const {
  if (members_.empty()) return nullptr;
  // A null current_ gives index -1, raised to 0 so the search starts at the first member.
  return Seek(std::max(IndexOf(current_), 0), 1, true);
}

TWinControl* TFocusGroup::Step(const TWinControl* from, uint16_t key) const {
  const int index = IndexOf(from);
  if (index < 0) return nullptr;
  const int last = static_cast<int>(members_.size()) - 1;
  TWinControl* to = nullptr;
  switch (key) {
    case vkRight:
    case vkDown:
      to = Seek(index, 1, false);
      break;
    case vkLeft:
    case vkUp:
      to = Seek(index, -1, false);
      break;
    case vkHome:
      to = Seek(0, 1, true);
      break;
    case vkEnd:
      to = Seek(last, -1, true);
      break;
    default:
      break;
  }
  // Home or End may find the starting member itself, which counts as no move.
  return to == from ? nullptr : to;
}

void TFocusGroup::Remove(const TControl* member) {
  std::erase_if(members_, [member](const TWinControl* m) { return m == member; });
  if (current_ == member) current_ = members_.empty() ? nullptr : members_.front();
}
