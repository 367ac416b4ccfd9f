// Finding a help file by bare name: current directory first, then the executable's
// folder, letter case ignored; a name with a directory part is taken as given.
#include "platform/help/HelpFileLocator.h"

#include <gtest/gtest.h>

#include "platform/help/HelpFileError.h"
#include "tests/platform/help/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class HelpFileLocatorTest : public testing::Test {
 protected:
  void SetUp() override {
    // The current directory belongs to the whole process, so it is saved here and put back for
    // later tests.
    previous_ = fs::current_path();
    fs::current_path(folder_.Path());
  }
  // Runs before folder_ is destroyed, so the process has left the folder by then.
  void TearDown() override { fs::current_path(previous_); }

  TTempFolder folder_;
  fs::path previous_;
};

// A file's path as found through the current directory.
std::string Here(const std::string& name) {
  // Uses current_path() because it may spell the folder differently from folder_.Path(), for
  // instance with symbolic links resolved.
  return (fs::current_path() / name).string();
}

fs::path ExecutableFolder() {
  // This link exists on Linux and names the running test program.
  return fs::read_symlink("/proc/self/exe").parent_path();
}

TEST_F(HelpFileLocatorTest, LooksInTheCurrentDirectoryThenBesideTheExecutable) {
  const std::vector<fs::path> folders = HelpFileFolders();
  // Asserted, since the next lines index both entries.
  ASSERT_EQ(folders.size(), 2u);
  EXPECT_EQ(folders[0], fs::current_path());
  EXPECT_EQ(folders[1], ExecutableFolder());
}

TEST_F(HelpFileLocatorTest, FindsABareNameInAnyLetterCase) {
  folder_.Write("guide.hlp", "x");
  EXPECT_EQ(LocateHelpFile("guide.hlp"), Here("guide.hlp"));
  EXPECT_EQ(LocateHelpFile("Guide.HLP"), Here("guide.hlp"));
  EXPECT_EQ(LocateHelpFile("GUIDE.hlp"), Here("guide.hlp"));
}

TEST_F(HelpFileLocatorTest, PrefersTheExactSpellingThenTheFirstInByteOrder) {
  // Needs a file system that tells letter case apart. Upper-case letters have the lower byte
  // values, so NOTES.HLP sorts before Notes.hlp and notes.hlp.
  for (const char* name : {"Notes.hlp", "notes.hlp", "NOTES.HLP"}) folder_.Write(name, "x");
  EXPECT_EQ(LocateHelpFile("notes.hlp"), Here("notes.hlp"));
  EXPECT_EQ(LocateHelpFile("NoTeS.hLp"), Here("NOTES.HLP"));
}

TEST_F(HelpFileLocatorTest, ReportsAFolderOfThatNameAsAFolder) {
  fs::create_directory(folder_.Path() / "Manual.hlp");
  try {
    LocateHelpFile("manual.HLP");
    FAIL();
  } catch (const EHelpFileError& e) {
    // The message carries the spelling found on disk, not the one asked for.
    EXPECT_EQ(e.Reason, Here("Manual.hlp") + " is a directory, not a file");
  }
}

TEST_F(HelpFileLocatorTest, NamesEveryFolderWhenTheFileIsNowhere) {
  try {
    LocateHelpFile("no-such-help.HLP");
    FAIL();
  } catch (const EHelpFileError& e) {
    EXPECT_EQ(e.FileName, "no-such-help.HLP");
    EXPECT_EQ(e.Line, 0);
    EXPECT_EQ(e.Reason, "there is no such file in " + fs::current_path().string() + " or " +
                            ExecutableFolder().string());
  }
}

TEST_F(HelpFileLocatorTest, TakesANameWithADirectoryPartAsGiven) {
  folder_.Write("sub.hlp", "x");
  // Only sub.hlp exists, yet the name comes back unchanged: with a directory part there is neither
  // a case-blind search nor a check that the file exists.
  EXPECT_EQ(LocateHelpFile("./SUB.HLP"), "./SUB.HLP");
  EXPECT_EQ(LocateHelpFile("/elsewhere/x.hlp"), "/elsewhere/x.hlp");
}

TEST_F(HelpFileLocatorTest, RefusesAnEmptyName) {
  EXPECT_THROW(LocateHelpFile(""), EHelpFileError);
}

}  // namespace
