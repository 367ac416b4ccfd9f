// Finding a data file by a bare name in any letter case, and the folders it is looked for in.
#include "platform/resources/DataFiles.h"

#include <gtest/gtest.h>

#include "tests/platform/help/TempFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(DataFiles, PrefersTheExactSpellingThenTheFirstInByteOrder) {
  TTempFolder folder;
  for (const char* name : {"Notes.mid", "notes.mid", "NOTES.MID"}) folder.Write(name, "x");
  EXPECT_EQ(FindIgnoringCase(folder.Path(), "notes.mid"), folder.Path() / "notes.mid");
  EXPECT_EQ(FindIgnoringCase(folder.Path(), "NoTeS.mId"), folder.Path() / "NOTES.MID");
  EXPECT_EQ(FindIgnoringCase(folder.Path(), "note.mid"), std::nullopt);
}

TEST(DataFiles, OnlyTheEntrySearchFindsAFolderOfThatName) {
  TTempFolder folder;
  fs::create_directory(folder.Path() / "manual.hlp");
  EXPECT_EQ(FindIgnoringCase(folder.Path(), "MANUAL.HLP"), std::nullopt);
  EXPECT_EQ(FindEntryIgnoringCase(folder.Path(), "MANUAL.HLP"), folder.Path() / "manual.hlp");
}

TEST(DataFiles, AFileWinsOverAFolderInAnotherCase) {
  TTempFolder folder;
  fs::create_directory(folder.Path() / "gmaj.mid");
  folder.Write("GMAJ.MID", "x");
  EXPECT_EQ(FindIgnoringCase(folder.Path(), "gmaj.mid"), folder.Path() / "GMAJ.MID");
}

TEST(DataFiles, LookInTheCurrentFolderThenInTheInstalledDataFolder) {
  TTempFolder tree;
  const fs::path program = tree.Path() / "usr" / "bin" / "tonmira";
  const fs::path current = tree.Path() / "home";
  EXPECT_EQ(DataFolders(current, program), std::vector<fs::path>{current})
      << "a data folder that is not there is not searched";
  fs::create_directories(tree.Path() / "usr" / "share" / "tonmira");
  EXPECT_EQ(DataFolders(current, program),
            (std::vector<fs::path>{current, tree.Path() / "usr" / "share" / "tonmira"}));
  EXPECT_EQ(DataFolders(tree.Path() / "usr" / "share" / "tonmira", program),
            std::vector<fs::path>{tree.Path() / "usr" / "share" / "tonmira"})
      << "each folder once";
  EXPECT_EQ(DataFolders(fs::path(), program),
            std::vector<fs::path>{tree.Path() / "usr" / "share" / "tonmira"})
      << "with no current folder";
}

TEST(DataFiles, FolderListsReadAsASentence) {
  EXPECT_EQ(FolderList({"/a"}), "/a");
  EXPECT_EQ(FolderList({"/a", "/b"}), "/a or /b");
  EXPECT_EQ(FolderList({"/a", "/b", "/c"}), "/a, /b or /c");
}

}  // namespace
