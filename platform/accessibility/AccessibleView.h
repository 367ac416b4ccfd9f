// What a screen reader learns of one object: the descriptions that its class and its
// ancestors registered (platform/classes/Accessible.h), each entry from the nearest class
// that gives it, the states of all of them joined. Plain C++, so tests read the same
// tree that the bridge puts on the bus.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/classes/Accessible.h"
#include "platform/classes/Object.h"

namespace AccessibleView {

TAccessibleRole Role(const TObject& object);
std::string Name(const TObject& object);
std::string Description(const TObject& object);
TAccessibleStates States(const TObject& object);
// The platform's pixels; empty when the class tells no place.
TRect ScreenRect(const TObject& object);
// Null for a top window, whose parent is the application.
TObject* Parent(const TObject& object);
// Its children that a reader is shown: those of a role other than Unknown.
std::vector<TObject*> Children(const TObject& object);
// The text it shows to be read, when its class gives one.
std::optional<std::string> Text(const TObject& object);
std::vector<TAccessibleAction> Actions(TObject& object);
// Whether its actions may run now: it is enabled and visible and, for a control, shows
// uncovered, as the mouse could reach it; a menu's items run with their menu closed.
bool CanAct(const TObject& object);
std::vector<TAccessiblePart> Parts(TObject& object);
// Its value, when its class gives one (a slider's).
std::optional<TAccessibleValue> Value(const TObject& object);
// Whether a client may set its value to `value` now: it takes one, it can act (CanAct)
// and `value` lies in its range.
bool CanSetValue(const TObject& object, double value);
void SetValue(TObject& object, double value);
std::string ImageDescription(const TObject& object);
std::vector<TAccessibleRelation> Relations(const TObject& object);
// Its caret's place in its text, when its class gives one.
std::optional<int> Caret(const TObject& object);
void SetCaret(TObject& object, int at);
// The index among its Parts of the one with the keyboard; -1 for none.
int FocusedPart(const TObject& object);

}  // namespace AccessibleView
