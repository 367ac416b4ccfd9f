// Scale playback on the real main window: with a play box ticked, a double click on a
// disc shows the key's texts and then plays its scale, which the sound rendered from
// that moment holds, note for note; what a missing file, another key, no ticked box and
// closing the window, or the session ending, do to it.
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/key_table.h"
#include "controls/BtChkBox.h"
#include "platform/controls/Label.h"
#include "platform/media/MediaPlayer.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/harness/Listening.h"
#include "tests/harness/PitchEstimate.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A scale lasts about five seconds: eight half-second notes, the last held longer.
constexpr int kLongestScaleMs = 8000;

class TScalePlaybackTest : public TMainWindowTest {
 protected:
  void SetUp() override {
    TMainWindowTest::SetUp();
    Uncover();
  }

  const TKeyRow& Row(std::string_view disc) { return *FindKeyRow(disc); }
  TBitCheckBox& Major() { return *Form().BitCheckBox1; }
  TBitCheckBox& Minor() { return *Form().BitCheckBox2; }
  TMediaPlayer& Player() { return *Form().MediaPlayer1; }

  // The notes heard in the next `ms` milliseconds.
  std::vector<int> Hear(int ms) { return EstimateNotes(ear_.Listen(ms), kAudioRate); }
  // The notes heard until the scale that sounds has ended.
  std::vector<int> HearToTheEnd() {
    return EstimateNotes(
        ear_.ListenUntil([this] { return Player().Mode() != mpPlaying; }, kLongestScaleMs),
        kAudioRate);
  }

  void ExpectTexts(const TKeyRow& row) {
    EXPECT_EQ(Form().Label1->Caption(), row.Signature);
    EXPECT_EQ(Form().Label18->Caption(), row.MajorScale);
    EXPECT_EQ(Form().Label19->Caption(), row.MinorScale);
  }

  // G's scale sounds, `close` closes the window: the program ends, the player is
  // closed, and the sounding note is released, not cut off; a moment later all is quiet.
  void ExpectClosingSilencesTheScale(const std::function<void()>& close) {
    Ui().Click(Major());
    DoubleClickDisc(Row("Panel2"));
    ASSERT_FALSE(Silent(ear_.Listen(700)));
    close();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(Player().IsOpen());
    ear_.Listen(200);
    EXPECT_TRUE(Silent(ear_.Listen(1000)));
  }

  TListener ear_{host()};
};

TEST_F(TScalePlaybackTest, WithPlayMajorTickedADoubleClickOnGShowsItsTextsAndPlaysItsScale) {
  Ui().Click(Major());
  DoubleClickDisc(Row("Panel2"));
  ExpectTexts(Row("Panel2"));
  EXPECT_EQ(Player().FileName(), "gmaj.mid");
  EXPECT_TRUE(SoundsScale(HearToTheEnd(), "G A B C D E F# G "));
}

TEST_F(TScalePlaybackTest, TickingPlayMinorUnticksPlayMajorAndDThenPlaysBMinor) {
  Ui().Click(Major());
  Ui().Click(Minor());
  EXPECT_FALSE(Major().Checked());
  DoubleClickDisc(Row("Panel3"));
  ExpectTexts(Row("Panel3"));
  EXPECT_EQ(Player().FileName(), "bmin.mid");
  EXPECT_TRUE(SoundsScale(HearToTheEnd(), "B C# D E F# G A B "));
}

TEST_F(TScalePlaybackTest, WithNeitherBoxTickedADoubleClickPlaysNothing) {
  DoubleClickDisc(Row("Panel2"));
  ExpectTexts(Row("Panel2"));
  EXPECT_FALSE(Player().IsOpen());
  EXPECT_TRUE(Silent(ear_.Listen(1000)));
}

TEST_F(TScalePlaybackTest, AnotherKeyWhileAScaleSoundsStopsItAndStartsTheNewOne) {
  Ui().Click(Major());
  DoubleClickDisc(Row("Panel2"));
  const std::vector<int> begun = Hear(1200);
  ASSERT_GE(begun.size(), 2u);
  EXPECT_EQ(begun[0] % 12, 7) << "G's scale begins";
  DoubleClickDisc(Row("Panel3"));
  EXPECT_TRUE(SoundsScale(HearToTheEnd(), "D E F# G A B C# D "))
      << "only D's scale, from its start, sounds after the second double click";
}

TEST_F(TScalePlaybackTest, WithNeitherBoxTickedASoundingScalePlaysOn) {
  Ui().Click(Major());
  DoubleClickDisc(Row("Panel2"));
  std::vector<float> heard = ear_.Listen(1200);
  Ui().Click(Major());
  ASSERT_FALSE(Major().Checked());
  DoubleClickDisc(Row("Panel3"));
  ExpectTexts(Row("Panel3"));
  const std::vector<float> rest =
      ear_.ListenUntil([this] { return Player().Mode() != mpPlaying; }, kLongestScaleMs);
  heard.insert(heard.end(), rest.begin(), rest.end());
  EXPECT_TRUE(SoundsScale(EstimateNotes(heard, kAudioRate), "G A B C D E F# G "));
}

TEST_F(TScalePlaybackTest, ClosingTheWindowWhileAScaleSoundsSilencesIt) {
  ExpectClosingSilencesTheScale([this] { Ui().ChooseMenu("File", "Close"); });
}

// A SIGTERM, or the session's end, reaches the message loop as Quit.
TEST_F(TScalePlaybackTest, TheSessionEndingWhileAScaleSoundsSilencesIt) {
  ExpectClosingSilencesTheScale([this] {
    host().Post({.Type = THostEventType::Quit});
    Ui().Process();
  });
}

// The program's folder as the current directory, with a folder in the place of G major's
// scale file: searched first, it stands in for the program's own file, and is refused.
class TBadScaleFileTest : public TScalePlaybackTest {
 protected:
  void SetUp() override {
    const fs::path program = fs::current_path();
    for (const TKeyRow& row : kKeyTable)
      for (std::string_view file : {row.MajorFile, row.MinorFile})
        if (file != "gmaj.mid") fs::copy_file(program / file, folder_.Path() / file);
    fs::create_directory(folder_.Path() / "gmaj.mid");
    fs::current_path(folder_.Path());
    TScalePlaybackTest::SetUp();
    programFolder_ = program;
  }
  void TearDown() override {
    TScalePlaybackTest::TearDown();
    fs::current_path(programFolder_);
  }

  TTempFolder folder_;
  fs::path programFolder_;
};

TEST_F(TBadScaleFileTest, ShowsTheTextsAndTheMediaErrorPlaysNothingAndTriesAgainNextTime) {
  Ui().AnswerDialogs();
  Ui().Click(Major());
  DoubleClickDisc(Row("Panel2"));
  ExpectTexts(Row("Panel2"));
  ASSERT_EQ(Ui().Dialogs().size(), 1u);
  EXPECT_EQ(Ui().Dialogs()[0].Title, "Error");
  EXPECT_NE(Ui().Dialogs()[0].Text.find("gmaj.mid"), std::string::npos) << Ui().Dialogs()[0].Text;
  EXPECT_FALSE(Player().IsOpen());
  EXPECT_TRUE(Silent(ear_.Listen(1000)));

  // Without it, the program's own file is found.
  fs::remove(folder_.Path() / "gmaj.mid");
  DoubleClickDisc(Row("Panel2"));
  EXPECT_EQ(Ui().Dialogs().size(), 1u) << "no second error";
  EXPECT_TRUE(SoundsScale(HearToTheEnd(), "G A B C D E F# G "));
}

TEST_F(TScalePlaybackTest, EveryScaleFileSoundsTheEightNotesOfItsText) {
  struct TChoice {
    const char* Box;
    std::string_view TKeyRow::*Scale;
  };
  for (const TChoice choice :
       {TChoice{"major", &TKeyRow::MajorScale}, TChoice{"minor", &TKeyRow::MinorScale}}) {
    Ui().Click(choice.Scale == &TKeyRow::MajorScale ? Major() : Minor());
    for (const TKeyRow& row : kKeyTable) {
      SCOPED_TRACE(std::string(row.Disc) + " " + choice.Box);
      DoubleClickDisc(row);
      EXPECT_TRUE(SoundsScale(HearToTheEnd(), row.*choice.Scale));
    }
  }
}

}  // namespace
