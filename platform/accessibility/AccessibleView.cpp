/*
 * Answers questions about one object by finding the callback that its class or an ancestor
 * registered and calling it on the object. Nearest does the lookup where one entry must win, so a
 * derived class's entry hides its ancestors'; States instead joins the flags of the whole chain.
 * Where no class gives an entry, the reading functions return a neutral value, such as Unknown, an
 * empty list or nullopt, and the setters do nothing.
 */
#include "platform/accessibility/AccessibleView.h"

#include <cmath>

#include "platform/windows/Control.h"

namespace {

// The entry of the nearest class on the way up that gives one, or null.
template <class Entry>
const Entry* Nearest(const TObject& object, Entry TAccessibleInfo::*entry) {
  // The walk starts at the object's own class. A class that registered nothing, or left this entry
  // unset, is passed over, so a pointer returned here can be called without a further test. It
  // points into the class's registration, not to a copy.
  for (const TClassInfo* c = &object.ClassInfo(); c; c = c->Parent)
    if (c->Accessible && (*c->Accessible).*entry) return &((*c->Accessible).*entry);
  return nullptr;
}

}  // namespace

namespace AccessibleView {

TAccessibleRole Role(const TObject& object) {
  const auto* role = Nearest(object, &TAccessibleInfo::Role);
  return role ? (*role)(object) : TAccessibleRole::Unknown;
}

std::string Name(const TObject& object) {
  const auto* name = Nearest(object, &TAccessibleInfo::Name);
  return name ? (*name)(object) : std::string();
}

std::string Description(const TObject& object) {
  const auto* description = Nearest(object, &TAccessibleInfo::Description);
  return description ? (*description)(object) : std::string();
}

TAccessibleStates States(const TObject& object) {
  TAccessibleStates states = 0;
  // A derived class can add flags here but not clear one: if its ancestor reports asEnabled and it
  // reports asFocusable alone, both are set.
  for (const TClassInfo* c = &object.ClassInfo(); c; c = c->Parent)
    if (c->Accessible && c->Accessible->States) states |= c->Accessible->States(object);
  return states;
}

TRect ScreenRect(const TObject& object) {
  const auto* rect = Nearest(object, &TAccessibleInfo::ScreenRect);
  return rect ? (*rect)(object) : TRect{};
}

TObject* Parent(const TObject& object) {
  const auto* parent = Nearest(object, &TAccessibleInfo::Parent);
  return parent ? (*parent)(object) : nullptr;
}

std::vector<TObject*> Children(const TObject& object) {
  const auto* children = Nearest(object, &TAccessibleInfo::Children);
  if (!children) return {};
  std::vector<TObject*> shown;
  // A child of Unknown role is left out with all that lies under it: its own children are not
  // lifted into its place.
  for (TObject* child : (*children)(object))
    if (Role(*child) != TAccessibleRole::Unknown) shown.push_back(child);
  return shown;
}

std::optional<std::string> Text(const TObject& object) {
  const auto* text = Nearest(object, &TAccessibleInfo::Text);
  if (!text) return std::nullopt;
  return (*text)(object);
}

std::vector<TAccessibleAction> Actions(TObject& object) {
  const auto* actions = Nearest(object, &TAccessibleInfo::Actions);
  return actions ? (*actions)(object) : std::vector<TAccessibleAction>{};
}

bool CanAct(const TObject& object) {
  const TAccessibleStates states = States(object);
  const bool control = dynamic_cast<const TControl*>(&object) != nullptr;
  // asShowing counts for a TControl only; any other object passes with asEnabled and asVisible.
  return (states & asEnabled) && (states & asVisible) && (!control || (states & asShowing));
}

std::vector<TAccessiblePart> Parts(TObject& object) {
  const auto* parts = Nearest(object, &TAccessibleInfo::Parts);
  return parts ? (*parts)(object) : std::vector<TAccessiblePart>{};
}

std::optional<TAccessibleValue> Value(const TObject& object) {
  const auto* value = Nearest(object, &TAccessibleInfo::Value);
  if (!value) return std::nullopt;
  return (*value)(object);
}

bool CanSetValue(const TObject& object, double value) {
  const std::optional<TAccessibleValue> now = Value(object);
  // Both ends of the range are allowed: with 0 to 10, 10 passes and 10.5 does not. The finite test
  // also refuses infinity where the range itself has no bound.
  return Nearest(object, &TAccessibleInfo::SetValue) && now && CanAct(object) &&
         std::isfinite(value) && value >= now->Minimum && value <= now->Maximum;
}

void SetValue(TObject& object, double value) {
  // The value is handed on unchecked, so CanSetValue has to be asked first.
  if (const auto* set = Nearest(object, &TAccessibleInfo::SetValue)) (*set)(object, value);
}

std::string ImageDescription(const TObject& object) {
  const auto* description = Nearest(object, &TAccessibleInfo::ImageDescription);
  return description ? (*description)(object) : Description(object);
}

std::vector<TAccessibleRelation> Relations(const TObject& object) {
  const auto* relations = Nearest(object, &TAccessibleInfo::Relations);
  return relations ? (*relations)(object) : std::vector<TAccessibleRelation>{};
}

std::optional<int> Caret(const TObject& object) {
  const auto* caret = Nearest(object, &TAccessibleInfo::Caret);
  if (!caret) return std::nullopt;
  return (*caret)(object);
}

void SetCaret(TObject& object, int at) {
  if (const auto* set = Nearest(object, &TAccessibleInfo::SetCaret)) (*set)(object, at);
}

int FocusedPart(const TObject& object) {
  const auto* part = Nearest(object, &TAccessibleInfo::FocusedPart);
  // Not 0, which is the index of the first part.
  return part ? (*part)(object) : -1;
}

}  // namespace AccessibleView
