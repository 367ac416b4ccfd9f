#include "platform/classes/Component.h"

#include <algorithm>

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
  DestroyComponents();
  if (owner_) owner_->Remove(this);
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    delete last;  // its destructor removes it from components_
  }
}

void TComponent::Remove(TComponent* c) {
  std::erase(components_, c);
}

void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (!name.empty() && owner_ && owner_->FindComponent(name))
    throw EComponentError("a component named " + name + " already exists");
  name_ = name;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  for (TComponent* c : components_)
    if (SameText(c->Name(), name)) return c;
  return nullptr;
}

void TComponent::SetLoading(bool loading) {
  state_ = loading ? (state_ | csLoading) : (state_ & ~csLoading);
}

void TComponent::SetParentComponent(TComponent*) {}

std::any TComponent::FindMethod(std::string_view) const {
  return {};
}

void TComponent::GetChildren(std::vector<TComponent*>&, const TComponent*) const {}
