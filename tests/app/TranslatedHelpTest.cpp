// Every language has a translation of the help file, with the English file's topics in the
// same order and in each topic the same links in the same order; it names its notes as its
// language does (never the English "F#"), and it is the file the help viewer shows in that
// language.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/language.h"
#include "platform/help/HelpFile.h"
#include "platform/help/HelpPageView.h"
#include "platform/help/HelpViewer.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/TestLanguage.h"
#include "tests/support/FileText.h"

namespace {

const std::filesystem::path kData = std::filesystem::path(TONMIRA_SOURCE_DIR) / "app/data";

THelpFile ParseHelp(const std::filesystem::path& path) {
  return THelpFile::Parse(FileText(path), path.string());
}

// Each topic's id and the targets of its links, in order.
std::vector<std::string> Outline(const THelpFile& file) {
  std::vector<std::string> outline;
  for (const THelpTopic& topic : file.Topics()) {
    std::string line = topic.Id + ":";
    for (const THelpBlock& block : topic.Blocks)
      for (const THelpSpan& span : block.Spans)
        if (!span.Target.empty()) line += " " + span.Target;
    outline.push_back(line);
  }
  return outline;
}

// The text of the topics that teach the music and the window's fields, to read their note
// names in; the topics on the options and the staff window name the English letters too.
std::string MusicTextOf(const THelpFile& file) {
  static const std::set<std::string> kMusic = {
      "choose-key",  "play-scales",    "circle",     "signatures", "order",    "reading",
      "major-scale", "relative-minor", "enharmonic", "examples",   "shortcuts"};
  std::string text;
  for (const THelpTopic& topic : file.Topics()) {
    if (!kMusic.contains(topic.Id)) continue;
    text += topic.Title + "\n";
    for (const THelpBlock& block : topic.Blocks)
      for (const THelpSpan& span : block.Spans) text += span.Text;
    text += "\n";
  }
  return text;
}

std::vector<std::string> TranslatedLanguages() {
  std::vector<std::string> languages;
  for (const std::string_view language : ProgramLanguages())
    if (std::filesystem::exists(kData / language / "tonmira.HLP")) languages.emplace_back(language);
  return languages;
}

TEST(TranslatedHelp, EveryLanguageHasItsOwn) {
  EXPECT_EQ(TranslatedLanguages(),
            std::vector<std::string>(ProgramLanguages().begin(), ProgramLanguages().end()));
}

TEST(TranslatedHelp, HasEveryTopicAndLinkOfTheEnglishInTheSameOrder) {
  const std::vector<std::string> english = Outline(ParseHelp(kData / "tonmira.HLP"));
  for (const std::string& language : TranslatedLanguages()) {
    SCOPED_TRACE(language);
    const THelpFile translation = ParseHelp(kData / language / "tonmira.HLP");
    EXPECT_EQ(Outline(translation), english);
    const std::string text = MusicTextOf(translation);
    std::smatch englishSharp;
    EXPECT_FALSE(std::regex_search(text, englishSharp, std::regex("\\b[A-G]#")))
        << "the English spelling \"" << englishSharp.str() << "\" in \""
        << text.substr(std::max<std::ptrdiff_t>(0, englishSharp.position() - 40), 80) << "\"";
  }
}

class TTranslatedHelpViewerTest : public TMainWindowTest {};

TEST_F(TTranslatedHelpViewerTest, TheHelpCommandShowsTheLanguagesOwnHelp) {
  for (const std::string& language : TranslatedLanguages()) {
    SCOPED_TRACE(language);
    const TTestLanguage in(language);
    ASSERT_TRUE(in.Found());
    Form().Help2Click(nullptr);
    ASSERT_NE(THelpViewer::Current(), nullptr);
    const THelpFile& shown = THelpViewer::Current()->Page().File();
    EXPECT_EQ(shown.Contents().Title, ParseHelp(kData / language / "tonmira.HLP").Contents().Title);
    EXPECT_NE(shown.FileName().find("/" + language + "/"), std::string::npos) << shown.FileName();
    THelpViewer::Current()->Close();
  }
}

}  // namespace
