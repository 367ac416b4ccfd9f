#include "platform/classes/Translation.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <system_error>

// glibc keeps what it has looked up until this counter changes; a new LANGUAGE alone
// does not change it.
extern "C" int _nl_msg_cat_cntr;

namespace {

std::string gLanguage;

// The English text of a key: what follows its context.
const char* WithoutContext(const char* key) {
  const char* separator = std::strchr(key, '\004');
  return separator ? separator + 1 : key;
}

// gettext reads LANGUAGE only while the messages' locale is not C. A desktop locale that
// the system has not generated leaves it C, so C.UTF-8, which glibc always has, stands
// in: the catalogue gives the texts either way, in UTF-8.
bool UseMessagesLocale() {
  const char* locale = std::setlocale(LC_MESSAGES, "");
  if (!locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0)
    locale = std::setlocale(LC_MESSAGES, "C.UTF-8");
  return locale != nullptr;
}

}  // namespace

namespace Translation {

bool UseLanguage(const std::string& language, const std::filesystem::path& folder) {
  if (language.empty()) {
    gLanguage.clear();
    return true;
  }
  std::error_code ec;
  const auto catalogue = folder / language / "LC_MESSAGES" / (std::string(kDomain) + ".mo");
  if (!std::filesystem::is_regular_file(catalogue, ec) || !UseMessagesLocale()) {
    gLanguage.clear();
    return false;
  }
  setenv("LANGUAGE", language.c_str(), 1);
  bindtextdomain(kDomain, folder.c_str());
  bind_textdomain_codeset(kDomain, "UTF-8");
  ++_nl_msg_cat_cntr;
  gLanguage = language;
  return true;
}

const std::string& Language() {
  return gLanguage;
}

const char* Text(const char* key) {
  if (gLanguage.empty()) return WithoutContext(key);
  const char* text = dgettext(kDomain, key);
  return text == key ? WithoutContext(key) : text;
}

const char* Plural(const char* singular, const char* plural, unsigned long n) {
  if (!gLanguage.empty()) {
    const char* text = dngettext(kDomain, singular, plural, n);
    if (text != singular && text != plural) return text;
  }
  return n == 1 ? WithoutContext(singular) : plural;
}

}  // namespace Translation

std::string FormatText(std::string_view pattern, std::initializer_list<TBlank> blanks) {
  std::string text;
  text.reserve(pattern.size());
  size_t done = 0;
  for (size_t open = pattern.find('{'); open != std::string_view::npos;
       open = pattern.find('{', open + 1)) {
    const size_t close = pattern.find('}', open);
    if (close == std::string_view::npos) break;
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    for (const TBlank& blank : blanks) {
      if (blank.Name != name) continue;
      text.append(pattern.substr(done, open - done)).append(blank.Value);
      done = close + 1;
      open = close;
      break;
    }
  }
  return text.append(pattern.substr(done));
}
