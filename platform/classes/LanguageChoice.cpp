/*
 * Maps locale names to the program's catalogue codes. DesktopLanguage picks candidates from the
 * environment and passes each to MatchLanguage, which trims, validates and compares it. An empty
 * string is a real answer, English, whereas nullopt means no match, so the two must be kept apart.
 */
#include "platform/classes/LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace {

// True for empty text as well, so callers check the length themselves. The unsigned char parameter
// matters because isalpha is undefined for negative values.
bool AllLetters(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isalpha(c) != 0; });
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::optional<std::string> MatchLanguage(std::string_view name,
                                         std::span<const std::string_view> languages) {
  name = name.substr(0, name.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return "";
  const size_t separator = name.find_first_of("_-");
  const std::string language = Lower(name.substr(0, separator));
  const std::string territory =
      separator == std::string_view::npos ? "" : std::string(name.substr(separator + 1));
  // Also rejects an empty name, whose language part has length 0.
  if (language.size() < 2 || language.size() > 3 || !AllLetters(language)) return std::nullopt;
  // A territory is a country's two letters or a region's three digits ("es_419", Latin
  // America).
  if (separator != std::string_view::npos && !(territory.size() == 2 && AllLetters(territory)) &&
      !(territory.size() == 3 && AllDigits(territory)))
    return std::nullopt;
  if (language == "en") return "";
  const auto languageOf = [](std::string_view code) { return code.substr(0, code.find('_')); };
  std::optional<std::string> sameLanguage;
  for (const std::string_view code : languages) {
    if (Lower(languageOf(code)) != language) continue;
    const std::string_view codeTerritory =
        code.size() > languageOf(code).size() ? code.substr(languageOf(code).size() + 1) : "";
    if (Lower(codeTerritory) == Lower(territory)) return std::string(code);
    // Keeps the first catalogue of the language but goes on looking for an exact territory:
    // "pt_PT" against only "pt_BR" ends with "pt_BR".
    if (!sameLanguage) sameLanguage = std::string(code);
  }
  return sameLanguage;
}

std::string DesktopLanguage(const std::function<const char*(const char*)>& variable,
                            std::span<const std::string_view> languages) {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  if (locale.empty() || locale == "C" || locale == "POSIX") return "";
  if (const char* list = variable("LANGUAGE")) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::string_view entry = rest.substr(0, rest.find(':'));
      // Drops the entry and its colon. The last entry has no colon, so min stops the removal at
      // the end.
      rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
      if (entry.empty()) continue;
      // Tests for a match, not for text: "en" yields an empty string and still ends the search.
      if (const auto match = MatchLanguage(entry, languages)) return *match;
    }
  }
  return MatchLanguage(locale, languages).value_or("");
}
