// The top windows in the order they last had the keyboard, the one that has it last, so
// that when the active window goes, the one active before it gets the keyboard back.
#pragma once

class TTopWindow;

namespace ActivationOrder {
// The window that has the keyboard, as far as the platform knows, or null.
TTopWindow* Active();
// The window has the keyboard now; true when it did not have it before.
bool MoveToFront(TTopWindow* window);
void Remove(TTopWindow* window);
}  // namespace ActivationOrder
