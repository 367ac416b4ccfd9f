// TComponent: a named object with an owner. An owner destroys the components it owns,
// in the reverse order of their creation, when it is destroyed itself.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/classes/Persistent.h"

enum TComponentStateFlag : uint8_t {
  csLoading = 1 << 0,     // properties are being read from a layout description
  csDestroying = 1 << 1,  // the destructor has begun
};

class TComponent : public TPersistent {
  TM_CLASS_INFO
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  virtual void SetName(const std::string& name);
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(index); }
  TComponent* FindComponent(std::string_view name) const;

  bool IsLoading() const { return (state_ & csLoading) != 0; }
  bool IsDestroying() const { return (state_ & csDestroying) != 0; }
  void SetLoading(bool loading);

  // The layout reader calls this on every component it read, after references are fixed.
  virtual void Loaded() {}
  // The layout reader hands a nested object to its enclosing one: a control becomes the
  // child of the control around it, a menu item an item of the menu around it.
  virtual void SetParentComponent(TComponent* parent);
  // The components a layout description nests inside this one (a control's children
  // owned by `root`, a menu's items), in creation order.
  virtual void GetChildren(std::vector<TComponent*>& children, const TComponent* root) const;
  // The component whose method table binds this component's events (the form).
  virtual std::any FindMethod(std::string_view name) const;

  // Names of the methods bound by a layout description, by event, for writing it back.
  std::map<std::string, std::string>& BoundMethods() { return boundMethods_; }
  const std::map<std::string, std::string>& BoundMethods() const { return boundMethods_; }

 protected:
  // Destroys the owned components, last created first. Windowed controls call it from
  // their own destructor, while they can still detach the children they own.
  void DestroyComponents();
  // Subclass destructors mark the component before they take it apart, so that nothing
  // repaints or refocuses for a window that is going away.
  void MarkDestroying() { state_ |= csDestroying; }

 private:
  void Insert(TComponent* c) { components_.push_back(c); }
  void Remove(TComponent* c);
  // An owned component takes a new name; throws when another one already bears it.
  void Rename(TComponent* c, const std::string& name);

  TComponent* owner_ = nullptr;
  std::string name_;
  int tag_ = 0;
  uint8_t state_ = 0;
  std::vector<TComponent*> components_;
  // The named ones among them, so that a description of many components reads in time
  // that grows with their number, not with its square.
  std::unordered_map<std::string, TComponent*, TTextHash, TTextEqual> names_;
  std::map<std::string, std::string> boundMethods_;
};
