// The program's texts in the user's language, from gettext's catalogues. Every text the
// program shows or says is written in English where it is used and marked there:
//
//   _("major scale")                        the text in the chosen language
//   C_("musical key", "key")                the same, for a short text that means more
//                                           than one thing: the context tells them apart
//   P_("{n} sharp", "{n} sharps", n)        a text that counts, in the language's form
//                                           for n (CP_ with a context)
//   N_("text"), NC_("context", "text")      a text in a table, translated where it is
//                                           shown, by Translation::Text
//
// Numbers and names go into a text through its blanks, named in braces, so that a
// translation may put them where its language wants them and a translator sees what
// each one holds: FormatText(_("Cannot find {file} in {folders}"), {{"file", name},
// {"folders", list}}). The tests of the catalogues check that each translation keeps its
// English text's blanks.
//
// Until a language other than English is chosen, every function hands back the English
// text it was given and no catalogue is opened: the English program pays nothing.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Translation {

// The catalogues' name: <folder>/<language>/LC_MESSAGES/tonmira.mo.
inline constexpr const char* kDomain = "tonmira";

// Takes the texts from the catalogue of `language` (a code such as "de" or "pt_BR") in
// `folder` from now on; English for an empty code. False, with the texts left in
// English, when that catalogue is not there or the system cannot load catalogues.
bool UseLanguage(const std::string& language, const std::filesystem::path& folder);

// The language whose catalogue gives the texts; empty for English.
const std::string& Language();

// The text of `key` in the chosen language. A key holds its English text, after its
// context and the separator "\004" when it has one (as NC_ writes it); with no
// translation the English text is given back.
const char* Text(const char* key);

// The form of a counting text for `n`: `singular` (a key as for Text) or `plural` in
// English, the language's own forms in a translation.
const char* Plural(const char* singular, const char* plural, unsigned long n);

}  // namespace Translation

// A blank's name and what goes into it.
struct TBlank {
  std::string_view Name;
  std::string_view Value;
};

// `pattern` with every "{name}" of the blanks given replaced by its value; any other
// brace stands as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<TBlank> blanks);

#define _(text) ::Translation::Text(text)
#define C_(context, text) ::Translation::Text(context "\004" text)
#define P_(singular, plural, n) ::Translation::Plural(singular, plural, n)
#define CP_(context, singular, plural, n) ::Translation::Plural(context "\004" singular, plural, n)
#define N_(text) text
#define NC_(context, text) context "\004" text
