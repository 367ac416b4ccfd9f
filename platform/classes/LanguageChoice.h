// Which of the program's languages to show the texts in: the one a user names, or the one
// the desktop's locale asks for, read as gettext reads it. The program's languages are
// the codes of its catalogues ("de", "pt_BR"); English is the empty code.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The language of `languages` that `name` asks for: a code or a locale name
// ("de", "de_AT", "pt", "es_419", "fr_FR.UTF-8", "nl_BE@euro"). Its territory picks among a
// language's catalogues and falls back to another of the same language, so "de_AT"
// gives "de" and "pt" or "pt_PT" gives "pt_BR". English, C and POSIX give "". Nothing
// for a language the program does not have, or for what is no such name at all. What it
// gives is always one of `languages` or "", so a name never makes a path of its own.
std::optional<std::string> MatchLanguage(std::string_view name,
                                         std::span<const std::string_view> languages);

// The language the desktop asks for, from its variables (`variable` gives a variable's
// value or null): the first of LANGUAGE's colon-separated list that the program has,
// else the locale (LC_ALL, else LC_MESSAGES, else LANG) when it has that one, else
// English. A locale of C or POSIX, or none, is English whatever LANGUAGE says, as in
// gettext; C.UTF-8 is not, so LANGUAGE chooses over it.
std::string DesktopLanguage(const std::function<const char*(const char*)>& variable,
                            std::span<const std::string_view> languages);
