// A form's handlers by name, so that a layout description can bind events to them.
// Each method is kept as the std::function of its event type, which the event property
// takes only when the types agree.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/classes/Object.h"

class TMethodTable {
 public:
  // Adds a member function of `self`: void (T::*)(Args...) becomes std::function<void(Args...)>.
  template <class T, class... Args>
  TMethodTable& Add(std::string name, T* self, void (T::*method)(Args...)) {
    methods_[std::move(name)] =
        std::function<void(Args...)>([self, method](Args... args) { (self->*method)(args...); });
    return *this;
  }

  std::any Find(std::string_view name) const {
    for (const auto& [n, m] : methods_)
      if (SameText(n, name)) return m;
    return {};
  }

 private:
  std::map<std::string, std::any, std::less<>> methods_;
};
