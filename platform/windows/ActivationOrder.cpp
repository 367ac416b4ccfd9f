/*
 * Keeps one process-wide list of window pointers, each at most once, the active one at the back;
 * it owns none, so a window must be removed before it dies.
 */
#include "platform/windows/ActivationOrder.h"

#include <vector>

namespace {
std::vector<TTopWindow*>& Order() {
  static std::vector<TTopWindow*> order;
  return order;
}
}  // namespace

TTopWindow* ActivationOrder::Active() {
  return Order().empty() ? nullptr : Order().back();
}

bool ActivationOrder::MoveToFront(TTopWindow* window) {
  const bool wasActive = Active() == window;
  std::erase(Order(), window);
  Order().push_back(window);
  return !wasActive;
}

void ActivationOrder::Remove(TTopWindow* window) {
  std::erase(Order(), window);
}
