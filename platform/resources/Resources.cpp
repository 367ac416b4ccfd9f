// The registry is a function-local static: generated files register their data from
// static constructors, which may run before any other static of this file exists.
#include "platform/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <utility>

namespace {

using TKey = std::pair<std::string, std::string>;

std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

TKey Key(std::string_view name, std::string_view type) {
  return {Upper(type), Upper(name)};
}

std::map<TKey, std::span<const uint8_t>>& Registry() {
  static std::map<TKey, std::span<const uint8_t>> registry;
  return registry;
}

}  // namespace

void RegisterResource(std::string_view name, std::string_view type, std::span<const uint8_t> data) {
  Registry()[Key(name, type)] = data;
}

std::optional<std::span<const uint8_t>> FindResource(std::string_view name, std::string_view type) {
  const auto it = Registry().find(Key(name, type));
  if (it == Registry().end()) return std::nullopt;
  return it->second;
}
