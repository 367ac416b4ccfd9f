// A data file with translations is found in its language's folder first, in each data
// folder in turn, and in English beside them where the language has none; English looks
// only where it always did.
#include <gtest/gtest.h>

#include "platform/resources/DataFiles.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(LanguageFolders, TheLanguagesFolderOfEachDataFolderComesFirstThenTheEnglish) {
  const TTempFolder current, program;
  current.Write("tonmira.HLP", "English here");
  program.Write("tonmira.HLP", "English there");
  program.Write("de/tonmira.HLP", "Deutsch dort");
  current.Write("fr/other.txt", "");
  const std::vector<fs::path> folders{current.Path(), program.Path()};

  const struct {
    const char* Language;
    std::vector<fs::path> Searched;
    const char* Found;
  } cases[] = {
      {"", folders, "English here"},
      {"de", {program.Path() / "de", current.Path(), program.Path()}, "Deutsch dort"},
      {"fr", {current.Path() / "fr", current.Path(), program.Path()}, "English here"},
      {"it", folders, "English here"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Language);
    const std::vector<fs::path> searched = LanguageFolders(folders, c.Language);
    EXPECT_EQ(searched, c.Searched);
    EXPECT_EQ(ReadDataFile("TONMIRA.hlp", 1000, searched).Bytes, c.Found);
  }
}

TEST(LanguageFolders, AFileFoundNowhereNamesEveryFolderTried) {
  const TTempFolder data;
  data.Write("de/readme.txt", "");
  try {
    ReadDataFile("tonmira.HLP", 1000, LanguageFolders({data.Path()}, "de"));
    FAIL() << "a file that is nowhere was found";
  } catch (const EDataFileError& error) {
    EXPECT_EQ(error.Message(), "Cannot find the file tonmira.HLP in " +
                                   (data.Path() / "de").string() + " or " + data.Path().string());
  }
}

}  // namespace
