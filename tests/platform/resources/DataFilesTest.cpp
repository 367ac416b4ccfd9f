// Finding a data file by a bare name in any letter case.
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

}  // namespace
