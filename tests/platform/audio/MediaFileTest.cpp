// Finding and reading a MIDI file by name, as every data file is found and read (the
// resolver's own cases are in DataFilesTest): a bare name in any letter case, the file
// named as given when what it holds is no MIDI file.
#include "platform/audio/MediaFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/platform/audio/MidiBytes.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const TBytes kScaleFile =
    Header(0, 1, 96) + Track(Event(0, {0x90, 67, 80}) + Event(96, {0x80, 67, 0}) + End());

class MediaFileTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    fs::current_path(folder_.Path());
  }
  void TearDown() override { fs::current_path(previous_); }

  void Write(const std::string& name, const TBytes& bytes) {
    folder_.Write(name, std::string(bytes.begin(), bytes.end()));
  }
  // The message LoadMidiFile refuses `name` with; empty when it reads the file.
  static std::string Refusal(const std::string& name) {
    try {
      LoadMidiFile(name);
      return "";
    } catch (const Exception& e) {  // EDataFileError or EMidiFileError
      return e.what();
    }
  }

  TTempFolder folder_;
  fs::path previous_;
};

TEST_F(MediaFileTest, FindsABareNameInAnyLetterCase) {
  Write("GMaj.MID", kScaleFile);
  for (const char* name : {"gmaj.mid", "GMAJ.MID", "GMaj.MID"}) {
    SCOPED_TRACE(name);
    const TMidiSong song = LoadMidiFile(name);
    ASSERT_EQ(song.Events.size(), 2u);
    EXPECT_EQ(song.Events[0].Data1, 67);
  }
}

TEST_F(MediaFileTest, PrefersTheExactSpelling) {
  Write("gmaj.mid", kScaleFile);
  Write("GMAJ.MID", Text("not a MIDI file"));
  EXPECT_EQ(Refusal("gmaj.mid"), "");
  EXPECT_EQ(Refusal("GMAJ.MID"),
            "GMAJ.MID is not a MIDI file: it does not start with a MIDI header");
}

TEST_F(MediaFileTest, TakesANameWithAFolderPartAsGiven) {
  fs::create_directory("sub");
  Write("sub/bmin.mid", kScaleFile);
  EXPECT_EQ(Refusal("sub/bmin.mid"), "");
  EXPECT_EQ(Refusal((folder_.Path() / "sub/bmin.mid").string()), "");
  EXPECT_EQ(Refusal("sub/BMIN.MID"), "Cannot find the file sub/BMIN.MID");
}

TEST_F(MediaFileTest, RefusesWhatIsNoMidiFileBeforeReadingItAsEveryDataFile) {
  fs::create_directory("amin.mid");
  // Far larger than the limit, yet it takes no room: it holds no data.
  std::ofstream("huge.mid").close();
  fs::resize_file("huge.mid", kMaxMidiFileSize + 1);
  const fs::path here = folder_.Path();
  const std::string program = fs::read_symlink("/proc/self/exe").parent_path().string();
  const struct {
    const char* Name;
    std::string Message;
  } cases[] = {
      {"", "No file name was given"},
      {"nosuch.mid", "Cannot find the file nosuch.mid in " + here.string() + " or " + program},
      {"AMIN.MID", (here / "amin.mid").string() + " is a folder, not a file"},
      {"Huge.mid", (here / "huge.mid").string() + " is too large: it holds more than 16 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Refusal(c.Name), c.Message);
  }
}

TEST_F(MediaFileTest, NamesTheFileAsGivenWhenItIsDamaged) {
  Write("dmaj.mid", Header(0, 1, 96) + Track(Event(0, {0x90, 62})));
  EXPECT_EQ(Refusal("DMaj.mid"), "DMaj.mid is damaged: track 1 ends in the middle of an event");
}

}  // namespace
