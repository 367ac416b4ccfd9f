// Finding and reading a data file by name, as the help file and the scale files are: the
// current folder, then the program's folder, then the installed data folder, each in any
// letter case; the first folder that holds the name decides; the same refusals, in the
// same words, for every kind of file.
#include "platform/resources/DataFiles.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kLimit = 16 << 20;

// A program installed in a temporary tree, started from a current folder of its own:
// <tree>/usr/bin/tonmira with its data in <tree>/usr/share/tonmira.
class DataFilesTest : public testing::Test {
 protected:
  DataFilesTest() {
    fs::create_directories(Bin());
    fs::create_directories(Share());
  }
  fs::path Here() const { return current_.Folder().Path(); }
  fs::path Bin() const { return tree_.Path() / "usr" / "bin"; }
  fs::path Share() const { return tree_.Path() / "usr" / "share" / "tonmira"; }
  std::vector<fs::path> Folders() const { return DataFolders(Here(), Bin() / "tonmira"); }
  static void Write(const fs::path& file) { std::ofstream(file, std::ios::binary) << "x"; }

  // Where ReadDataFile found `name`, or the message it refused it with.
  std::string Outcome(const std::string& name) const {
    try {
      const TDataFile file = ReadDataFile(name, kLimit, Folders());
      EXPECT_EQ(file.Bytes, "x") << name;
      return file.Path.string();
    } catch (const EDataFileError& e) {
      return e.what();
    }
  }

  TTempFolder tree_;
  TCurrentFolder current_;
};

TEST_F(DataFilesTest, FindsEachFileInTheFirstFolderThatHoldsItsName) {
  Write(Here() / "Guide.hlp");
  Write(Bin() / "guide.hlp");
  Write(Bin() / "gmaj.mid");
  Write(Bin() / "dmaj.mid");
  Write(Share() / "dmaj.mid");
  Write(Share() / "AMIN.MID");
  for (const char* name : {"Notes.mid", "notes.mid", "NOTES.MID"}) Write(Here() / name);
  fs::create_directory(Here() / "fmaj.mid");
  Write(Here() / "FMAJ.MID");
  fs::create_directory(Here() / "Emaj.mid");
  Write(Bin() / "emaj.mid");
  ASSERT_EQ(mkfifo((Here() / "bmaj.mid").c_str(), 0600), 0);
  Write(Share() / "bmaj.mid");
  fs::create_symlink(Here() / "nowhere", Here() / "cmaj.mid");
  Write(Bin() / "cmaj.mid");
  std::ofstream(Here() / "huge.mid").close();
  fs::resize_file(Here() / "huge.mid", kLimit + 1);  // it holds no data, so takes no room
  fs::create_directory(Here() / "sub");
  Write(Here() / "sub" / "bmin.mid");

  const struct {
    const char* Case;
    std::string Name;
    std::string Outcome;
  } cases[] = {
      {"the current folder first, in any case", "GUIDE.HLP", (Here() / "Guide.hlp").string()},
      {"then the program's folder", "gmaj.mid", (Bin() / "gmaj.mid").string()},
      {"the program's folder before the data folder", "DMaj.mid", (Bin() / "dmaj.mid").string()},
      {"then the data folder", "amin.mid", (Share() / "AMIN.MID").string()},
      {"the exact spelling first", "notes.mid", (Here() / "notes.mid").string()},
      {"else the first in byte order", "NoTeS.MiD", (Here() / "NOTES.MID").string()},
      {"a file before a folder of that name", "fmaj.mid", (Here() / "FMAJ.MID").string()},
      {"a link to nothing is no file", "cmaj.mid", (Bin() / "cmaj.mid").string()},
      {"a folder is refused, not passed over", "emaj.mid",
       (Here() / "Emaj.mid").string() + " is a folder, not a file"},
      {"a pipe is refused before it is opened", "BMAJ.MID",
       (Here() / "bmaj.mid").string() + " is not an ordinary file"},
      {"a device", "/dev/null", "/dev/null is not an ordinary file"},
      {"a file too large is refused before it is read", "Huge.mid",
       (Here() / "huge.mid").string() + " is too large: it holds more than 16 MiB"},
      // It says it is a regular file but cannot be read from its start.
      {"a file that cannot be read", "/proc/self/mem",
       "Cannot read the file /proc/self/mem: input/output error"},
      {"a name with a folder part is taken as given", "sub/bmin.mid", "sub/bmin.mid"},
      {"and its case is not ignored", "sub/BMIN.MID", "Cannot find the file sub/BMIN.MID"},
      {"a file nowhere names every folder", "nosuch.mid",
       "Cannot find the file nosuch.mid in " + Here().string() + ", " + Bin().string() + " or " +
           Share().string()},
      {"no name", "", "No file name was given"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    EXPECT_EQ(Outcome(c.Name), c.Outcome);
  }
}

TEST_F(DataFilesTest, SaysWhenItMayNotReadAFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file, so a file it may not read is none";
  Write(Here() / "locked.mid");
  fs::permissions(Here() / "locked.mid", fs::perms::none);
  EXPECT_EQ(Outcome("LOCKED.mid"),
            "Cannot read the file " + (Here() / "locked.mid").string() + ": permission denied");
}

TEST_F(DataFilesTest, EachFolderIsSearchedOnceAndOnlyWhenItIsThere) {
  const fs::path program = Bin() / "tonmira";
  EXPECT_EQ(DataFolders(Here(), program), (std::vector<fs::path>{Here(), Bin(), Share()}));
  EXPECT_EQ(DataFolders(Bin(), program), (std::vector<fs::path>{Bin(), Share()}))
      << "started from its own folder";
  EXPECT_EQ(DataFolders(fs::path(), program), (std::vector<fs::path>{Bin(), Share()}))
      << "with no current folder";
  fs::remove(Share());
  EXPECT_EQ(DataFolders(Here(), program), (std::vector<fs::path>{Here(), Bin()}))
      << "as the build tree has it: the data beside the program, no data folder";
}

TEST(DataFileFolders, ListsReadAsASentence) {
  EXPECT_EQ(FolderList({"/a"}), "/a");
  EXPECT_EQ(FolderList({"/a", "/b"}), "/a or /b");
  EXPECT_EQ(FolderList({"/a", "/b", "/c"}), "/a, /b or /c");
}

}  // namespace
