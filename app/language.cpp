/*
 * Splits the built-in list of language codes, finds the catalogues relative to the program file,
 * and switches the texts to the language asked for or the desktop's. An empty language code stands
 * for English throughout.
 */
#include "app/language.h"

#include <cstdlib>
#include <vector>

#include "platform/classes/LanguageChoice.h"
#include "platform/classes/Translation.h"
#include "platform/resources/DataFiles.h"

std::span<const std::string_view> ProgramLanguages() {
  static const std::vector<std::string_view> languages = [] {
    std::vector<std::string_view> codes;
    std::string_view list = TONMIRA_LANGUAGES;
    while (!list.empty()) {
      const std::string_view code = list.substr(0, list.find(' '));
      if (!code.empty()) codes.push_back(code);
      // Drops the code and the space after it; the last code has no space, so for "de es" the
      // second step removes min(2, 3) = 2 characters.
      list.remove_prefix(std::min(list.size(), code.size() + 1));
    }
    return codes;
  }();
  return languages;
}

std::filesystem::path LocaleFolder() {
  return (ProgramFile().parent_path() / TONMIRA_LOCALE_FROM_PROGRAM).lexically_normal();
}

std::optional<std::string> ChooseLanguage(const std::optional<std::string>& asked) {
  const std::string language =
      asked
          ? *asked
          : DesktopLanguage([](const char* name) { return std::getenv(name); }, ProgramLanguages());
  if (language.empty()) return std::nullopt;
  const std::filesystem::path folder = LocaleFolder();
  if (Translation::UseLanguage(language, folder)) return std::nullopt;
  // Not marked for translation, as the catalogue that would translate it has just failed.
  return FormatText(
      "the texts stay in English: the catalogue of the language {language} "
      "cannot be used ({folder}/{language}/LC_MESSAGES/{domain}.mo)",
      {{"language", language}, {"folder", folder.string()}, {"domain", Translation::kDomain}});
}
