// The real program chooses its language from the desktop's locale: in English it opens no
// catalogue at all, and in German or French, from a locale the system has not generated, it
// opens that language's catalogue and no other. In each the discs show their names, the
// German letters and fixed do's syllables drawn in the narrow face, opened from its file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/MainWindowE2e.h"
#include "tests/e2e/MappedFiles.h"

namespace {

// The catalogues of the program's domain that the process has mapped.
std::vector<std::string> MappedCatalogues(pid_t pid) {
  std::istringstream maps(MappedFiles(pid));
  std::vector<std::string> found;
  for (std::string line; std::getline(maps, line);)
    if (line.ends_with("/tonmira.mo") &&
        (found.empty() || found.back() != line.substr(line.find('/'))))
      found.push_back(line.substr(line.find('/')));
  return found;
}

class LanguageE2eTest : public MainWindowE2eTest {};

TEST_F(LanguageE2eTest, EnglishOpensNoCatalogueAndAnotherLanguageItsOwn) {
  const struct {
    const char* Lang;
    const char* Catalogue;
  } desktops[] = {{"en_US.UTF-8", nullptr},
                  {"C", nullptr},
                  {"de_DE.UTF-8", "/de/LC_MESSAGES/"},
                  {"fr_FR.UTF-8", "/fr/LC_MESSAGES/"}};
  for (const auto& desktop : desktops) {
    SCOPED_TRACE(desktop.Lang);
    Start(TONMIRA_PROGRAM,
          {std::string("LANG=") + desktop.Lang, "LANGUAGE", "LC_ALL", "LC_MESSAGES"});
    if (HasFatalFailure()) return;
    const std::vector<std::string> mapped = MappedCatalogues(program_->Pid());
    if (!desktop.Catalogue) {
      EXPECT_TRUE(mapped.empty()) << mapped.front();
    } else {
      ASSERT_EQ(mapped.size(), 1u);
      EXPECT_NE(mapped[0].find(desktop.Catalogue), std::string::npos) << mapped[0];
    }
    Uncover();
    EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) { return AllDiscsShow(s); }))
        << "the discs' names did not show";
    // Their faces, the narrow one too, come straight from their files: fontconfig, which
    // only a font of another name needs, is not even loaded.
    EXPECT_EQ(MappedFiles(program_->Pid()).find("libfontconfig"), std::string::npos);
    X().RequestClose(window_);
    EXPECT_EQ(program_->Wait(10000), 0);
  }
}

}  // namespace
