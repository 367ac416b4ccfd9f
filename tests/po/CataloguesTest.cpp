// The catalogues are whole: the template holds every text the program marks, and every
// language's compiled catalogue translates each of them, every plural form included,
// keeping the blanks ("{file}") of its English text, so that no text shows in English
// or with a name missing in another language.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/language.h"
#include "platform/classes/Translation.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

const std::filesystem::path kSource = TONMIRA_SOURCE_DIR;

// Plural stays empty for a text without a plural form, and the catalogue test uses that to decide
// how many translations to expect.
struct TMessage {
  std::string Key;  // the context, "\004" and the text, as gettext looks it up
  std::string Plural;
};

// The text of a quoted PO string: "a \"b\"\n" gives a "b" and a line break.
std::string Unquoted(std::string_view quoted) {
  std::string text;
  // Starts after the opening quote and stops before the closing one. Writing the bound as i + 1
  // keeps an empty argument from wrapping the unsigned size.
  for (size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] != '\\') {
      text += quoted[i];
      continue;
    }
    // Steps past the escaped character too, so in "\\n" the second backslash is used up and the n
    // stays a plain letter. Anything but n and t stands for itself, which covers \" and \\.
    const char escaped = quoted[++i];
    text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
  }
  return text;
}

// The messages of a template as xgettext writes it, the header left out.
std::vector<TMessage> ReadTemplate(const std::filesystem::path& path) {
  std::vector<TMessage> messages;
  std::istringstream lines(FileText(path));
  std::string line, context, id, plural;
  // The field that quoted continuation lines are added to, since a long text is split over several
  // lines. It is null where such lines are to be dropped, as after msgstr.
  std::string* current = nullptr;
  const auto finish = [&] {
    // The header has an empty msgid, so this check drops it, and also makes repeated empty lines
    // harmless. Context "Menu" with text "Open" gives the key "Menu\004Open".
    if (!id.empty()) messages.push_back({context.empty() ? id : context + '\004' + id, plural});
    context.clear();
    id.clear();
    plural.clear();
    current = nullptr;
  };
  // Messages stand apart by empty lines.
  while (std::getline(lines, line)) {
    const size_t quote = line.find('"');
    if (line.empty()) {
      finish();
      continue;
    }
    if (line.starts_with("msgctxt "))
      current = &context;
    else if (line.starts_with("msgid_plural "))
      current = &plural;
    else if (line.starts_with("msgid "))
      current = &id;
    else if (line.starts_with("msgstr"))
      current = nullptr;
    else if (!line.starts_with('"'))
      continue;
    if (current && quote != std::string::npos) *current += Unquoted(line.substr(quote));
  }
  // The last message need not be followed by an empty line. If it was, id is already empty and
  // nothing is added twice.
  finish();
  return messages;
}

// A compiled catalogue: each key and its translations, the plural forms apart.
std::map<std::string, std::vector<std::string>> ReadCatalogue(const std::filesystem::path& path) {
  const std::string bytes = FileText(path);
  const auto word = [&bytes](size_t offset) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  };
  std::map<std::string, std::vector<std::string>> catalogue;
  // The header is seven 32-bit words. A shorter file, or one whose magic number does not match in
  // this machine's byte order, gives an empty map, so every message is then reported as
  // untranslated.
  if (bytes.size() < 28 || word(0) != 0x950412de) return catalogue;
  const uint32_t count = word(8), originals = word(12), translations = word(16);
  for (uint32_t i = 0; i < count; ++i) {
    // Each table entry is 8 bytes, the length and then the offset of the string: entry 2 has its
    // length at originals + 16 and its offset at originals + 20.
    const std::string original(bytes.data() + word(originals + 8 * i + 4), word(originals + 8 * i));
    std::string translation(bytes.data() + word(translations + 8 * i + 4),
                            word(translations + 8 * i));
    std::vector<std::string> forms;
    std::istringstream parts(translation);
    // Plural forms are separated by NUL bytes. An empty translation gives no forms at all, which
    // fails the count check in the test.
    for (std::string form; std::getline(parts, form, '\0');) forms.push_back(form);
    // A plural message is stored as singular, NUL, plural. Only the part before the NUL is kept,
    // to match TMessage::Key.
    catalogue[original.substr(0, original.find('\0'))] = forms;
  }
  return catalogue;
}

// A multiset lets a translation reorder the blanks but not drop or repeat one: a "{file}" used
// twice in English must appear twice.
std::multiset<std::string> BlanksOf(const std::string& text) {
  static const std::regex blank("\\{[a-z]+\\}");
  std::multiset<std::string> blanks;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), blank);
       it != std::sregex_iterator(); ++it)
    blanks.insert(it->str());
  return blanks;
}

// Puts the context in brackets after the text, as the separator does not print: "Menu\004Open"
// becomes "Open" (Menu).
std::string Shown(const std::string& key) {
  const size_t separator = key.find('\004');
  return separator == std::string::npos
             ? "\"" + key + "\""
             : "\"" + key.substr(separator + 1) + "\" (" + key.substr(0, separator) + ")";
}

TEST(CataloguesTest, TheTemplateHoldsEveryMarkedText) {
  const TTempFolder folder;
  const std::filesystem::path fresh = folder.Path() / "tonmira.pot";
  const std::string command =
      (kSource / "scripts/update-po.sh").string() + " --template " + fresh.string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::set<std::string> gathered, kept;
  for (const TMessage& m : ReadTemplate(fresh)) gathered.insert(m.Key);
  for (const TMessage& m : ReadTemplate(kSource / "po/tonmira.pot")) kept.insert(m.Key);
  // The sets are compared both ways: this loop finds texts missing from the kept template, the
  // next one finds texts left over in it.
  for (const std::string& key : gathered)
    EXPECT_TRUE(kept.contains(key)) << Shown(key) << " is marked but not in po/tonmira.pot: run "
                                    << "scripts/update-po.sh and translate it";
  for (const std::string& key : kept)
    EXPECT_TRUE(gathered.contains(key)) << Shown(key) << " is in po/tonmira.pot but no longer "
                                        << "marked: run scripts/update-po.sh";
}

TEST(CataloguesTest, EveryLanguageTranslatesEveryTextKeepingItsBlanks) {
  const std::vector<TMessage> messages = ReadTemplate(kSource / "po/tonmira.pot");
  // With no messages the loops below would check nothing and the test would pass.
  ASSERT_FALSE(messages.empty());
  for (const std::string_view language : ProgramLanguages()) {
    SCOPED_TRACE(std::string(language));
    const auto catalogue = ReadCatalogue(LocaleFolder() / language / "LC_MESSAGES" /
                                         (std::string(Translation::kDomain) + ".mo"));
    for (const TMessage& m : messages) {
      const auto found = catalogue.find(m.Key);
      if (found == catalogue.end()) {
        ADD_FAILURE() << Shown(m.Key) << " is not translated";
        continue;
      }
      // Without a context, find returns npos, and adding 1 wraps it to 0, so the whole key is
      // taken.
      const std::string english = m.Key.substr(m.Key.find('\004') + 1);
      // The number of plural forms differs between languages, so only a lower bound is checked for
      // them.
      if (m.Plural.empty())
        EXPECT_EQ(found->second.size(), 1u) << Shown(m.Key);
      else
        EXPECT_GE(found->second.size(), 2u) << Shown(m.Key) << " lacks a plural form";
      for (const std::string& form : found->second) {
        EXPECT_FALSE(form.empty()) << Shown(m.Key) << " has an empty form";
        // Every form is held against the singular English text, so the singular must contain each
        // blank that the plural forms use.
        EXPECT_EQ(BlanksOf(form), BlanksOf(english)) << Shown(m.Key) << ": \"" << form << "\"";
      }
    }
  }
}

}  // namespace
