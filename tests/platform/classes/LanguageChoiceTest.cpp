// The language comes from what a user names or from the desktop's locale as gettext reads
// it: LANGUAGE's list first (unless the locale is C), then LC_ALL, LC_MESSAGES and LANG;
// a territory the program lacks falls back to its language's catalogue, and anything
// else, or anything that is no language name, is English or refused.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/classes/LanguageChoice.h"

namespace {

constexpr std::string_view kLanguages[] = {"de", "es", "fr", "it", "nl", "pt_BR"};

TEST(LanguageChoice, MatchesANameToOneOfTheProgramsLanguages) {
  struct TCase {
    const char* Name;
    // Three outcomes are told apart: a catalogue's name, an empty string for English, which is a
    // match though kLanguages does not list it, and nullopt where nothing matches.
    std::optional<std::string> Expected;
  };
  // Encoding and modifier are dropped and case and hyphen evened out before the lookup.
  // "pt_PT.UTF-8" has no entry of its own, so its language pt finds pt_BR. A territory is two
  // letters or three digits: "es_419" passes, while "es_41", "es_4a9" and "de_DEU" are refused
  // whole instead of falling back to es or de. "sv_SE" is well formed but not among the languages.
  const TCase cases[] = {
      {"de", "de"},
      {"de_DE", "de"},
      {"de_AT.UTF-8", "de"},
      {"DE", "de"},
      {"nl_BE@euro", "nl"},
      {"fr_CA.ISO-8859-1", "fr"},
      {"pt_BR", "pt_BR"},
      {"pt-br", "pt_BR"},
      {"pt", "pt_BR"},
      {"pt_PT.UTF-8", "pt_BR"},
      {"es_419", "es"},
      {"es_419.UTF-8", "es"},
      {"en", ""},
      {"en_GB.UTF-8", ""},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"sv_SE", std::nullopt},
      {"", std::nullopt},
      {"d", std::nullopt},
      {"deutsch", std::nullopt},
      {"../../../etc", std::nullopt},
      {"de/../../etc", std::nullopt},
      {"de_", std::nullopt},
      {"de_DEU", std::nullopt},
      {"es_41", std::nullopt},
      {"es_4a9", std::nullopt},
      {"d3", std::nullopt},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(MatchLanguage(c.Name, kLanguages), c.Expected) << "\"" << c.Name << "\"";
}

TEST(LanguageChoice, FollowsTheDesktopsVariablesAsGettextDoes) {
  using TEnvironment = std::map<std::string, std::string>;
  struct TCase {
    TEnvironment Environment;
    // A plain string, unlike the optional above: the desktop's choice always has an answer,
    // English if nothing fits.
    const char* Expected;
  };
  // In LANGUAGE, "sv:pt_BR:de" skips sv, which the program lacks, and takes pt_BR; "en:de" stops
  // at English and never reaches de; "sv::da" matches nothing, so LANG decides. A variable set to
  // nothing counts as unset. "C" and "POSIX" switch LANGUAGE off, but "C.UTF-8" does not.
  const TCase cases[] = {
      {{}, ""},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "it_IT"}}, "it"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, "de"},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "nl:de"}}, "nl"},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "sv:pt_BR:de"}}, "pt_BR"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en:de"}}, ""},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv::da"}}, "de"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, "de"},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "es"}}, "es"},
      {{{"LANG", "C"}, {"LANGUAGE", "es"}}, ""},
      {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "es"}}, ""},
      {{{"LANGUAGE", "es"}}, ""},
      {{{"LANG", "sv_SE.UTF-8"}}, ""},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "ja:ko"}}, ""},
  };
  for (const TCase& c : cases) {
    // Takes the place of getenv, so the process's own environment plays no part: nullptr means
    // unset, which differs from set but empty. The pointer returned points into the case's map,
    // which outlives the call.
    const auto variable = [&c](const char* name) -> const char* {
      const auto it = c.Environment.find(name);
      return it == c.Environment.end() ? nullptr : it->second.c_str();
    };
    std::string described;
    for (const auto& [name, value] : c.Environment) described += name + "=" + value + " ";
    EXPECT_EQ(DesktopLanguage(variable, kLanguages), c.Expected) << described;
  }
}

}  // namespace
