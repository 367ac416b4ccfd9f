/*
 * Describes classes at run time: properties are looked up along the chain of parents, and classes
 * are found by name without regard to ASCII case. Registrars only queue a function; the next use
 * of the registry calls the queued functions and enters their descriptions.
 */
#include "platform/classes/Object.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {
// ASCII only: names are ASCII, and the answer must not change with the locale.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// FNV-1a over the lower-case letters.
size_t TTextHash::operator()(std::string_view text) const {
  // Texts that SameText holds equal must hash alike, so "Form1" and "FORM1" give one value.
  uint64_t hash = 14695981039346656037u;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(Lower(c))) * 1099511628211u;
  return static_cast<size_t>(hash);
}

const TPropertyInfo* TClassInfo::FindProperty(std::string_view name) const {
  // The class itself comes before its ancestors, so a property it declares again hides the
  // inherited one.
  for (const TClassInfo* c = this; c; c = c->Parent)
    for (const TPropertyInfo& p : c->Properties)
      if (SameText(p.Name, name)) return &p;
  return nullptr;
}

std::vector<const TPropertyInfo*> TClassInfo::AllProperties() const {
  std::vector<const TPropertyInfo*> all =
      Parent ? Parent->AllProperties() : std::vector<const TPropertyInfo*>{};
  for (const TPropertyInfo& p : Properties) {
    // A redeclared property replaces the inherited one and moves to the end: a parent's Name, Tag
    // and a class's own Tag, Left give Name, Tag, Left.
    std::erase_if(all, [&](const TPropertyInfo* q) { return SameText(q->Name, p.Name); });
    all.push_back(&p);
  }
  return all;
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  // Descriptions are compared by address, so a copy would not match; a class inherits from itself.
  for (const TClassInfo* c = this; c; c = c->Parent)
    if (c == &other) return true;
  return false;
}

namespace {
using TStaticClass = const TClassInfo& (*)();

std::vector<TStaticClass>& Pending() {
  // A local static exists from its first use, so registrars may run in any order during program
  // start.
  static std::vector<TStaticClass> pending;
  return pending;
}

std::unordered_map<std::string, const TClassInfo*, TTextHash, TTextEqual>& Registry() {
  static std::unordered_map<std::string, const TClassInfo*, TTextHash, TTextEqual> registry;
  // Classes registered at program start join in the order they came.
  for (const TStaticClass staticClass : std::exchange(Pending(), {})) {
    const TClassInfo& info = staticClass();
    // Only the address is kept, so the description must outlive the registry's use; a later class
    // of the same name replaces the earlier.
    registry[info.Name] = &info;
  }
  return registry;
}
}  // namespace

void RegisterClass(const TClassInfo& info) {
  Registry()[info.Name] = &info;
}

TClassRegistrar::TClassRegistrar(TStaticClass staticClass) {
  Pending().push_back(staticClass);
}

const TClassInfo* FindClass(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

const TClassInfo& TObject::StaticClass() {
  static const TClassInfo info{"TObject", nullptr, {}, {}};
  return info;
}
