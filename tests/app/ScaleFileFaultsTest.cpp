// Bad scale files against the real main window: the thirty files copied into a fresh
// current folder, then G major's replaced by something that cannot be played. With
// "play major scale" ticked a double click on G shows G's texts, then one error box that
// names the file and says what is wrong; nothing sounds, the player is left closed, and
// the next double click, on D, plays D's scale.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/key_table.h"
#include "controls/BtChkBox.h"
#include "platform/audio/MediaFile.h"
#include "platform/controls/Label.h"
#include "platform/media/MediaPlayer.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/harness/Listening.h"
#include "tests/harness/PitchEstimate.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLongestScaleMs = 8000;

class ScaleFileFaultsTest : public TMainWindowTest {
 protected:
  void SetUp() override {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    for (const TKeyRow& row : kKeyTable)
      for (std::string_view file : {row.MajorFile, row.MinorFile})
        fs::copy_file(program / file, current_.Folder().Path() / file);
    goodG_ = FileText(program / "gmaj.mid");
    TMainWindowTest::SetUp();
    Uncover();
    Ui().AnswerDialogs();
    Ui().Click(*Form().BitCheckBox1);
  }

  const fs::path& Folder() const { return current_.Folder().Path(); }
  fs::path G() const { return Folder() / "gmaj.mid"; }
  void ReplaceG(const std::string& bytes) {
    fs::remove_all(G());
    current_.Folder().Write("gmaj.mid", bytes);
  }

  // A double click on G gives one error box with `message`, shows G's texts and plays
  // nothing; then D plays.
  void ExpectRefused(const std::string& message) {
    const size_t before = Ui().Dialogs().size();
    DoubleClickDisc(*FindKeyRow("Panel2"));
    EXPECT_EQ(Form().Label18->Caption(), "G A B C D E F# G ") << "the texts come first";
    ASSERT_EQ(Ui().Dialogs().size(), before + 1) << "one box";
    EXPECT_EQ(Ui().Dialogs().back().Title, "Error");
    EXPECT_EQ(Ui().Dialogs().back().Text, message);
    EXPECT_FALSE(Form().MediaPlayer1->IsOpen());
    EXPECT_TRUE(Silent(ear_.Listen(500)));
    EXPECT_EQ(host().Windows().size(), 1u);

    DoubleClickDisc(*FindKeyRow("Panel3"));
    EXPECT_EQ(Ui().Dialogs().size(), before + 1) << "no box for a good file";
    EXPECT_TRUE(SoundsScale(
        EstimateNotes(ear_.ListenUntil([this] { return Form().MediaPlayer1->Mode() != mpPlaying; },
                                       kLongestScaleMs),
                      kAudioRate),
        "D E F# G A B C# D "));
    // Its last note dies away, so that the next case starts in silence.
    ear_.Listen(2000);
  }

  std::string goodG_;
  TListener ear_{host()};

 private:
  TCurrentFolder current_;
};

TEST_F(ScaleFileFaultsTest, EachBadFileIsNamedWithWhatIsWrong) {
  std::string corrupt = goodG_;
  // The first note-on's status byte, in the track after its 22-byte header and the
  // instrument's change, made one that no MIDI file may hold.
  const size_t noteOn = goodG_.find('\x90');
  ASSERT_NE(noteOn, std::string::npos);
  corrupt[noteOn] = '\xF4';
  const struct {
    const char* Case;
    std::string Bytes;
    std::string Message;
  } cases[] = {
      {"empty", "", "gmaj.mid is not a MIDI file: it is empty"},
      {"a text file", "G A B C D E F# G\n",
       "gmaj.mid is not a MIDI file: it does not start with a MIDI header"},
      {"its header cut short", goodG_.substr(0, 10),
       "gmaj.mid is damaged: it ends inside its header"},
      {"cut short in its track", goodG_.substr(0, goodG_.size() / 2),
       "gmaj.mid is damaged: track 1 is cut short"},
      {"an event no file may hold", corrupt,
       "gmaj.mid is damaged: track 1 has an event of a kind that a MIDI file cannot hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    ReplaceG(c.Bytes);
    ExpectRefused(c.Message);
  }
}

// In the current folder, searched first, a folder, a pipe or a huge file of G's name is
// refused for what it is, not passed over for the program's own G.
TEST_F(ScaleFileFaultsTest, WhatIsNoMidiFileIsRefusedBeforeItIsRead) {
  fs::remove(G());
  fs::create_directory(Folder() / "GMAJ.MID");
  ExpectRefused((Folder() / "GMAJ.MID").string() + " is a folder, not a file");
  fs::remove(Folder() / "GMAJ.MID");

  // A pipe no program writes to would hang a reader that waited on it.
  ASSERT_EQ(mkfifo(G().c_str(), 0600), 0);
  ExpectRefused(G().string() + " is not an ordinary file");
  fs::remove(G());

  // Four gigabytes that take no room on the disc.
  std::ofstream(G()).close();
  fs::resize_file(G(), 4ull << 30);
  ExpectRefused(G().string() + " is too large: it holds more than " +
                std::to_string(kMaxMidiFileSize >> 20) + " MiB");
}

// A file that says it is an ordinary one and cannot be read from its start; and one the
// user may not read, which root always may.
TEST_F(ScaleFileFaultsTest, AFileThatCannotBeReadIsNamedWithTheSystemsReason) {
  fs::remove(G());
  fs::create_symlink("/proc/self/mem", G());
  ExpectRefused("Cannot read the file " + G().string() + ": input/output error");
  fs::remove(G());
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file, so a file it may not read is none";
  ReplaceG(goodG_);
  fs::permissions(G(), fs::perms::none);
  ExpectRefused("Cannot read the file " + G().string() + ": permission denied");
}

}  // namespace
