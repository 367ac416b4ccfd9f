/*
 * Holds the one listener as a bare pointer; null means nobody listens.
 */
#include "platform/classes/Accessible.h"

namespace {
TAccessibilityListener* listener = nullptr;
}

void SetAccessibilityListener(TAccessibilityListener* l) {
  listener = l;
}
TAccessibilityListener* AccessibilityListener() {
  return listener;
}
