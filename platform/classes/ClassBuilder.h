// Builds a class's TClassInfo one published property at a time, next to the class:
//
//   static const TClassInfo info = TClassBuilder<TPanel>("TPanel", &TCustomPanel::StaticClass())
//       .Creatable()
//       .Enum("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, BevelNames, bvRaised)
//       .Build();
//
// Getters and setters are anything std::invoke can call with the object (member
// functions or lambdas), so a property may convert between its type and the table's.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/classes/Accessible.h"
#include "platform/classes/Component.h"
#include "platform/classes/Object.h"

// Turns typed getters, setters and members of C into the untyped std::function entries of a
// TClassInfo. Each property method appends an entry and fills it with lambdas that cast the
// TObject down to C without a check, so the finished table must only be used on objects of C or
// its descendants. StoredWhen and ReadOnly alter the entry appended last, so their place in the
// chain matters. The Accessible... methods fill a separate record made on first use. Build moves
// both out and ends the chain.
template <class C>
class TClassBuilder {
 public:
  TClassBuilder(std::string name, const TClassInfo* parent) {
    info_.Name = std::move(name);
    // Only the address is kept, so the parent's information has to outlive this one, as the static
    // behind a StaticClass() does.
    info_.Parent = parent;
  }

  // The class can be created by name with an owner (it has a C(TComponent*) constructor).
  TClassBuilder& Creatable() {
    // The body is compiled only for classes that call Creatable, so an abstract class, or one
    // without that constructor, can still use the rest of the builder.
    info_.Create = [](TComponent* owner) -> TComponent* { return new C(owner); };
    return *this;
  }

  template <class G, class S>
  TClassBuilder& Integer(std::string name, G get, S set, std::optional<int64_t> def = {},
                         const TNamedConstants* constants = nullptr) {
    TPropertyInfo& p = Add(std::move(name), TPropKind::Integer);
    // The table of constants is pointed to, not copied, so it must live as long as the class
    // information; a static table does.
    p.Constants = constants;
    p.GetOrdinal = [get](const TObject& o) {
      return static_cast<int64_t>(std::invoke(get, static_cast<const C&>(o)));
    };
    // The value is cast to the type the getter returns, not to the setter's parameter type.
    // Passing nullptr as the setter leaves SetOrdinal empty.
    p.SetOrdinal = SetterOf<decltype(std::invoke(get, std::declval<const C&>()))>(set);
    p.DefaultOrdinal = def;
    return *this;
  }

  template <class G, class S>
  TClassBuilder& Boolean(std::string name, G get, S set, std::optional<bool> def = {}) {
    TPropertyInfo& p = Add(std::move(name), TPropKind::Boolean);
    p.GetOrdinal = [get](const TObject& o) -> int64_t {
      return std::invoke(get, static_cast<const C&>(o)) ? 1 : 0;
    };
    // Any non-zero ordinal counts as true. Unlike Integer, this needs a real setter: nullptr would
    // not compile here.
    p.SetOrdinal = [set](TObject& o, int64_t v) { std::invoke(set, static_cast<C&>(o), v != 0); };
    // Tests whether a default was given, not what it is: a default of false is recorded as 0,
    // while leaving it out records none.
    if (def) p.DefaultOrdinal = *def ? 1 : 0;
    return *this;
  }

  // E is the getter's result without reference or const. type_identity_t keeps the default out of
  // deduction; otherwise a bare bvRaised could not match std::optional<E> and the call would not
  // compile.
  template <class G, class S, class E = std::decay_t<std::invoke_result_t<G, const C&>>>
  TClassBuilder& Enum(std::string name, G get, S set, std::vector<std::string> names,
                      std::optional<std::type_identity_t<E>> def = {}) {
    TPropertyInfo& p = Add(std::move(name), TPropKind::Enum);
    // A name's position is its ordinal, so the names must follow the enum's values from 0 without
    // gaps.
    p.ValueNames = std::move(names);
    p.GetOrdinal = [get](const TObject& o) {
      return static_cast<int64_t>(std::invoke(get, static_cast<const C&>(o)));
    };
    p.SetOrdinal = [set](TObject& o, int64_t v) {
      std::invoke(set, static_cast<C&>(o), static_cast<E>(v));
    };
    if (def) p.DefaultOrdinal = static_cast<int64_t>(*def);
    return *this;
  }

  // A set held as a bit mask whose bit n stands for names[n].
  template <class G, class S>
  TClassBuilder& Set(std::string name, G get, S set, std::vector<std::string> names,
                     std::optional<int64_t> def = {}) {
    // With names {"a", "b", "c"}, a mask of 5 has bits 0 and 2 set and stands for [a, c]. A
    // default of 0 means the empty set, which differs from giving no default.
    TPropertyInfo& p = Add(std::move(name), TPropKind::Set);
    p.ValueNames = std::move(names);
    p.GetOrdinal = [get](const TObject& o) {
      return static_cast<int64_t>(std::invoke(get, static_cast<const C&>(o)));
    };
    p.SetOrdinal = SetterOf<decltype(std::invoke(get, std::declval<const C&>()))>(set);
    p.DefaultOrdinal = def;
    return *this;
  }

  template <class G, class S>
  TClassBuilder& String(std::string name, G get, S set, std::optional<std::string> def = {}) {
    TPropertyInfo& p = Add(std::move(name), TPropKind::String);
    p.GetString = [get](const TObject& o) {
      // The explicit conversion lets a getter return a std::string_view as well as a string or a
      // reference to one.
      return std::string(std::invoke(get, static_cast<const C&>(o)));
    };
    // The branch has to be discarded at compile time, since std::invoke cannot call a nullptr.
    // SetString then stays empty.
    if constexpr (!std::is_same_v<S, std::nullptr_t>)
      p.SetString = [set](TObject& o, const std::string& v) {
        std::invoke(set, static_cast<C&>(o), v);
      };
    p.DefaultString = std::move(def);
    return *this;
  }

  // A nested persistent object owned by the component; a description sets its properties.
  template <class G>
  TClassBuilder& Object(std::string name, G get) {
    TPropertyInfo& p = Add(std::move(name), TPropKind::Object);
    // The getter runs on a non-const object because the caller changes the nested object in place
    // through the pointer. There is no setter, and the object itself is never replaced here.
    p.GetObject = [get](TObject& o) -> TPersistent* {
      return std::invoke(get, static_cast<C&>(o));
    };
    return *this;
  }

  template <class G, class S>
  TClassBuilder& Binary(std::string name, G get, S set) {
    // Binary data takes no default, so a rule for leaving it out has to come from a StoredWhen
    // that follows.
    TPropertyInfo& p = Add(std::move(name), TPropKind::Binary);
    p.GetBinary = [get](const TObject& o) { return std::invoke(get, static_cast<const C&>(o)); };
    p.SetBinary = [set](TObject& o, const std::vector<uint8_t>& v) {
      std::invoke(set, static_cast<C&>(o), v);
    };
    return *this;
  }

  // An event: a std::function data member of the class.
  template <class Ev, class Base>
  TClassBuilder& Event(std::string name, Ev Base::*member) {
    // Base is deduced apart from C because a pointer to an inherited member has the type of the
    // class that declares it, even when written through C.
    TPropertyInfo& p = Add(std::move(name), TPropKind::Event);
    p.SetEvent = [member](TObject& o, const std::any& handler) {
      // The pointer form of any_cast gives null instead of throwing. It matches the exact type
      // only, so a bare lambda, another std::function type or an empty std::any is refused and the
      // current handler stays.
      const Ev* h = std::any_cast<Ev>(&handler);
      if (!h) return false;
      static_cast<C&>(o).*member = *h;
      return true;
    };
    p.HasEvent = [member](const TObject& o) {
      return static_cast<bool>(static_cast<const C&>(o).*member);
    };
    return *this;
  }

  // A reference to another component of class R (or one derived from it).
  template <class R, class G, class S>
  TClassBuilder& Reference(std::string name, G get, S set) {
    // R cannot be deduced from the arguments, which is why it comes first and is written out at
    // the call.
    TPropertyInfo& p = Add(std::move(name), TPropKind::Reference);
    p.GetReference = [get](const TObject& o) -> TComponent* {
      return std::invoke(get, static_cast<const C&>(o));
    };
    p.SetReference = [set](TObject& o, TComponent* target) {
      R* r = nullptr;
      if (target) {
        // This check must precede the static_cast, which verifies nothing itself. A target of the
        // wrong class returns false before the setter runs, while a null target skips the check
        // and clears the reference.
        if (!target->InheritsFrom(R::StaticClass())) return false;
        r = static_cast<R*>(target);
      }
      std::invoke(set, static_cast<C&>(o), r);
      return true;
    };
    return *this;
  }

  // Applies to the property added last: it is stored only when the test holds.
  TClassBuilder& StoredWhen(std::function<bool(const C&)> test) {
    // Needs a property added before it, since back() of an empty list is undefined. A later call
    // replaces the earlier test, including the one ReadOnly sets, so do not put StoredWhen after
    // ReadOnly.
    info_.Properties.back().Stored = [test](const TObject& o) {
      return test(static_cast<const C&>(o));
    };
    return *this;
  }

  // Applies to the property added last: it can be read but is never written or stored.
  TClassBuilder& ReadOnly() {
    TPropertyInfo& p = info_.Properties.back();
    p.ReadOnly = true;
    p.Stored = [](const TObject&) { return false; };
    return *this;
  }

  // --- What a screen reader learns (Accessible.h) -------------------------------------
  // Each takes a callable on the class's objects; what a class leaves out comes from its
  // ancestors, and the states of all of them are joined.
  TClassBuilder& AccessibleRole(TAccessibleRole role) {
    // A plain TAccessibleRole value picks this overload, because a non-template wins over an
    // equally good template; lambdas and member functions go to the one below.
    Accessible().Role = [role](const TObject&) { return role; };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleRole(F role) {
    Accessible().Role = [role](const TObject& o) {
      return std::invoke(role, static_cast<const C&>(o));
    };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleName(F name) {
    Accessible().Name = [name](const TObject& o) {
      return std::string(std::invoke(name, static_cast<const C&>(o)));
    };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleDescription(F description) {
    Accessible().Description = [description](const TObject& o) {
      return std::string(std::invoke(description, static_cast<const C&>(o)));
    };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleStates(F states) {
    Accessible().States = [states](const TObject& o) -> TAccessibleStates {
      return std::invoke(states, static_cast<const C&>(o));
    };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleScreenRect(F rect) {
    Accessible().ScreenRect = [rect](const TObject& o) {
      return std::invoke(rect, static_cast<const C&>(o));
    };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleParent(F parent) {
    Accessible().Parent = [parent](const TObject& o) -> TObject* {
      return std::invoke(parent, static_cast<const C&>(o));
    };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleChildren(F children) {
    Accessible().Children = [children](const TObject& o) {
      return std::invoke(children, static_cast<const C&>(o));
    };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleText(F text) {
    Accessible().Text = [text](const TObject& o) {
      return std::string(std::invoke(text, static_cast<const C&>(o)));
    };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleActions(F actions) {
    // The object is passed non-const here and for the parts, so a callable that takes C& or a
    // non-const member function fits. The read-only queries such as the name need one that accepts
    // const C&.
    Accessible().Actions = [actions](TObject& o) {
      return std::invoke(actions, static_cast<C&>(o));
    };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleParts(F parts) {
    Accessible().Parts = [parts](TObject& o) { return std::invoke(parts, static_cast<C&>(o)); };
    return *this;
  }

  template <class F>
  TClassBuilder& AccessibleValue(F value) {
    Accessible().Value = [value](const TObject& o) -> TAccessibleValue {
      return std::invoke(value, static_cast<const C&>(o));
    };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleSetValue(F set) {
    Accessible().SetValue = [set](TObject& o, double v) {
      // The value arrives as a double and converts to the setter's parameter: one that takes an
      // int receives 2 for 2.7.
      std::invoke(set, static_cast<C&>(o), v);
    };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleCaret(F caret) {
    Accessible().Caret = [caret](const TObject& o) {
      // The cast lets the callable return another integer type, such as size_t, without an
      // implicit narrowing.
      return static_cast<int>(std::invoke(caret, static_cast<const C&>(o)));
    };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleSetCaret(F set) {
    Accessible().SetCaret = [set](TObject& o, int at) { std::invoke(set, static_cast<C&>(o), at); };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleFocusedPart(F part) {
    Accessible().FocusedPart = [part](const TObject& o) {
      return static_cast<int>(std::invoke(part, static_cast<const C&>(o)));
    };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleImageDescription(F description) {
    Accessible().ImageDescription = [description](const TObject& o) {
      return std::string(std::invoke(description, static_cast<const C&>(o)));
    };
    return *this;
  }
  template <class F>
  TClassBuilder& AccessibleRelations(F relations) {
    Accessible().Relations = [relations](const TObject& o) -> std::vector<TAccessibleRelation> {
      return std::invoke(relations, static_cast<const C&>(o));
    };
    return *this;
  }

  TClassInfo Build() {
    // With no Accessible... call the pointer stays null, which tells readers to look to the
    // ancestors alone. Once moved, the record is reachable only as const.
    if (accessible_) info_.Accessible = std::move(accessible_);
    // Moves the contents out, so call it once and last; the builder no longer holds a usable
    // description afterwards.
    return std::move(info_);
  }

 private:
  // The reference points into the vector and may dangle after the next Add, so each property
  // method finishes filling its entry before it returns.
  TPropertyInfo& Add(std::string name, TPropKind kind) {
    info_.Properties.push_back(TPropertyInfo{});
    info_.Properties.back().Name = std::move(name);
    info_.Properties.back().Kind = kind;
    return info_.Properties.back();
  }

  template <class V, class S>
  static std::function<void(TObject&, int64_t)> SetterOf(S set) {
    if constexpr (std::is_same_v<S, std::nullptr_t>) {
      return {};
    } else {
      // V may be a reference, as with a getter returning const int&; decay_t reduces it to int so
      // that the cast yields a plain value.
      return [set](TObject& o, int64_t v) {
        std::invoke(set, static_cast<C&>(o), static_cast<std::decay_t<V>>(v));
      };
    }
  }

  TAccessibleInfo& Accessible() {
    if (!accessible_) accessible_ = std::make_shared<TAccessibleInfo>();
    return *accessible_;
  }

  TClassInfo info_;
  std::shared_ptr<TAccessibleInfo> accessible_;
};
