/*
 * Keeps the ownership tree of components. Each one joins its owner's list on construction and
 * leaves it in its destructor, so deleting an owner takes the whole subtree with it. The owner
 * also indexes its components by name, which is why a new name passes through the owner before the
 * component keeps it.
 */
#include "platform/classes/Component.h"

#include <algorithm>

#include "platform/classes/Accessible.h"
#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Exceptions.h"

void TPersistent::Assign(const TPersistent& source) {
  throw EConvertError("cannot assign a " + source.ClassName() + " to a " + ClassName());
}

const TClassInfo& TPersistent::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TPersistent>("TPersistent", &TObject::StaticClass()).Build();
  return info;
}

const TClassInfo& TComponent::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TComponent>("TComponent", &TPersistent::StaticClass())
          .String("Name", &TComponent::Name, &TComponent::SetName)
          .StoredWhen([](const TComponent&) { return false; })
          .Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
          .Build();
  return info;
}

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->Insert(this);
}

TComponent::~TComponent() {
  state_ |= csDestroying;
  // Subclass destructors have already run, so the listener gets an object that is only a
  // TComponent by now.
  AccessibleChanged(*this, TAccessibleChange::Destroyed);
  DestroyComponents();
  if (owner_) owner_->Remove(this);
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    delete last;  // its destructor removes it from components_
  }
}

// Owned components go last created first, so the search starts at the end.
void TComponent::Remove(TComponent* c) {
  const auto it = std::find(components_.rbegin(), components_.rend(), c);
  // A reverse iterator's base() points one past its element: for B in {A, B, C} it.base() is C,
  // and std::next(it).base() is B itself.
  if (it != components_.rend()) components_.erase(std::next(it).base());
  if (!c->name_.empty()) names_.erase(c->name_);
}

void TComponent::Rename(TComponent* c, const std::string& name) {
  if (!name.empty()) {
    const auto it = names_.find(name);
    if (it != names_.end() && it->second != c)
      throw EComponentError("a component named " + name + " already exists");
  }
  // The duplicate test above comes before any change, so a throw leaves the index as it was. The
  // old entry is found by name_, which must still hold the old name here.
  if (!c->name_.empty()) names_.erase(c->name_);
  if (!name.empty()) names_[name] = c;
}

void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  // May throw for a name already in use; name_ then stays unchanged.
  if (owner_) owner_->Rename(this, name);
  name_ = name;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  // Finds only components owned directly; unnamed ones are not in the index.
  const auto it = names_.find(name);
  return it == names_.end() ? nullptr : it->second;
}

void TComponent::SetLoading(bool loading) {
  state_ = loading ? (state_ | csLoading) : (state_ & ~csLoading);
}

void TComponent::SetParentComponent(TComponent*) {}

std::any TComponent::FindMethod(std::string_view) const {
  return {};
}

void TComponent::GetChildren(std::vector<TComponent*>&, const TComponent*) const {}
