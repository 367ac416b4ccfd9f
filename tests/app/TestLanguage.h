// The program's language and note names for a while of a test, given back to English and
// the language's own names when it goes, however the test ends: a test that fails midway
// leaves the tests after it in English.
#pragma once

#include <optional>
#include <string>

#include "app/language.h"
#include "music/TranslatedMusic.h"
#include "platform/classes/Translation.h"

class TTestLanguage {
 public:
  explicit TTestLanguage(const std::string& language,
                         std::optional<TNoteNameSystem> noteNames = std::nullopt)
      : found_(Translation::UseLanguage(language, LocaleFolder())) {
    UseNoteNameSystem(noteNames);
  }
  ~TTestLanguage() {
    UseNoteNameSystem(std::nullopt);
    Translation::UseLanguage("", LocaleFolder());
  }
  TTestLanguage(const TTestLanguage&) = delete;
  TTestLanguage& operator=(const TTestLanguage&) = delete;

  // Whether the language's catalogue was there and taken.
  bool Found() const { return found_; }

 private:
  bool found_;
};
