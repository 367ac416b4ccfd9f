#include "platform/classes/Object.h"

#include <algorithm>
#include <cctype>
#include <map>

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

const TPropertyInfo* TClassInfo::FindProperty(std::string_view name) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    for (const TPropertyInfo& p : c->Properties)
      if (SameText(p.Name, name)) return &p;
  return nullptr;
}

std::vector<const TPropertyInfo*> TClassInfo::AllProperties() const {
  std::vector<const TPropertyInfo*> all =
      Parent ? Parent->AllProperties() : std::vector<const TPropertyInfo*>{};
  for (const TPropertyInfo& p : Properties) {
    std::erase_if(all, [&](const TPropertyInfo* q) { return SameText(q->Name, p.Name); });
    all.push_back(&p);
  }
  return all;
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    if (c == &other) return true;
  return false;
}

namespace {
struct Caseless {
  bool operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) <
             std::tolower(static_cast<unsigned char>(y));
    });
  }
};
std::map<std::string, const TClassInfo*, Caseless>& Registry() {
  static std::map<std::string, const TClassInfo*, Caseless> registry;
  return registry;
}
}  // namespace

void RegisterClass(const TClassInfo& info) {
  Registry()[info.Name] = &info;
}

const TClassInfo* FindClass(std::string_view name) {
  auto it = Registry().find(std::string(name));
  return it == Registry().end() ? nullptr : it->second;
}

const TClassInfo& TObject::StaticClass() {
  static const TClassInfo info{"TObject", nullptr, {}, {}};
  return info;
}
