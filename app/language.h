// The language of the program's texts: the one --language names, else the one the
// desktop's locale asks for, else English. The program speaks the languages of its
// catalogues, which lie in share/locale beside its bin/ folder, in the build tree as
// where it is installed.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The codes of the program's catalogues: "de", "es", "fr", "it", "nl", "pt_BR".
std::span<const std::string_view> ProgramLanguages();

// The folder of the catalogues, beside the running program's folder.
std::filesystem::path LocaleFolder();

// Shows the texts from now on in `asked` (one of ProgramLanguages() or "" for English),
// or when nothing is asked in the desktop's language. English opens no catalogue. Gives
// what to tell the user when the language's catalogue cannot be used (the texts then
// stay English), else nothing.
std::optional<std::string> ChooseLanguage(const std::optional<std::string>& asked);
