// The sound going wrong under the real main window: no sound output, the output lost
// while a scale sounds, and a sound font given on the command line that cannot be used.
// With "play major scale" ticked a double click shows its key's texts whatever happens;
// a scale that cannot sound is said so in one error box, and the next double click
// tries again.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/key_table.h"
#include "controls/BtChkBox.h"
#include "platform/audio/Synthesizer.h"
#include "platform/controls/Label.h"
#include "platform/media/MediaPlayer.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/harness/Listening.h"
#include "tests/harness/PitchEstimate.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLongestScaleMs = 8000;

class SoundFaultsTest : public TMainWindowTest {
 protected:
  void SetUp() override {
    TMainWindowTest::SetUp();
    Uncover();
    Ui().AnswerDialogs();
    Ui().Click(*Form().BitCheckBox1);
  }
  void TearDown() override {
    // The sound font is the process's; the next test gets the system's again.
    SetSoundFontPath("");
    TMainWindowTest::TearDown();
  }

  TMediaPlayer& Player() { return *Form().MediaPlayer1; }
  const TKeyRow& G() { return *FindKeyRow("Panel2"); }
  const TKeyRow& D() { return *FindKeyRow("Panel3"); }

  // Double-clicks the disc and expects its texts and one error box that says `message`.
  void ExpectRefused(const TKeyRow& row, const std::string& message) {
    const size_t before = Ui().Dialogs().size();
    DoubleClickDisc(row);
    EXPECT_EQ(Form().Label18->Caption(), row.MajorScale) << "the texts come first";
    ASSERT_EQ(Ui().Dialogs().size(), before + 1) << "one box";
    EXPECT_EQ(Ui().Dialogs().back().Title, "Error");
    EXPECT_EQ(Ui().Dialogs().back().Text, message);
    EXPECT_FALSE(Player().IsOpen());
    EXPECT_TRUE(Silent(ear_.Listen(500)));
  }
  // Double-clicks the disc and expects its scale to sound, with no box.
  void ExpectPlays(const TKeyRow& row) {
    const size_t before = Ui().Dialogs().size();
    DoubleClickDisc(row);
    EXPECT_EQ(Ui().Dialogs().size(), before) << "no box";
    EXPECT_TRUE(SoundsScale(
        EstimateNotes(
            ear_.ListenUntil([this] { return Player().Mode() != mpPlaying; }, kLongestScaleMs),
            kAudioRate),
        row.MajorScale));
  }

  TListener ear_{host()};
};

TEST_F(SoundFaultsTest, WithoutASoundOutputTheBoxSaysWhyAndTheNextTryPlays) {
  const std::string reason = "cannot open the sound output: no audio device is available";
  host().FailAudioOpen(reason);
  ExpectRefused(G(), "The MIDI sequencer cannot play: " + reason);
  ExpectRefused(D(), "The MIDI sequencer cannot play: " + reason);
  host().FailAudioOpen("");
  ExpectPlays(D());
}

TEST_F(SoundFaultsTest, TheOutputLostWhileAScaleSoundsStopsItAndTheNextDoubleClickPlays) {
  DoubleClickDisc(G());
  ASSERT_FALSE(Silent(ear_.Listen(700)));
  host().LoseAudio();
  EXPECT_TRUE(Silent(ear_.Listen(1000))) << "nothing sounds with no output";
  EXPECT_TRUE(Ui().Dialogs().empty()) << "a scale that stops sounding is no error";
  EXPECT_EQ(Form().Label18->Caption(), G().MajorScale);
  // A new output, as when a headset is plugged in again.
  ExpectPlays(D());
  // And one that cannot come back.
  host().LoseAudio();
  host().FailAudioOpen("cannot open the sound output: the device is gone");
  ExpectRefused(G(),
                "The MIDI sequencer cannot play: cannot open the sound output: the device "
                "is gone");
}

TEST_F(SoundFaultsTest, ASoundFontGivenThatCannotBeUsedIsNamedWithWhatIsWrong) {
  const TTempFolder folder;
  std::string font;
  {
    std::ifstream in("/usr/share/sounds/sf2/TimGM6mb.sf2", std::ios::binary);
    font.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const struct {
    const char* Case;
    std::string Name;
    std::string Bytes;  // nothing is written when empty
    std::string Why;
  } cases[] = {
      {"missing", "none.sf2", "", "there is no such file"},
      {"a text file", "text.sf2", "not a sound font\n",
       "it is not a SoundFont file, or cannot be read"},
      {"cut short", "cut.sf2", font.substr(0, font.size() / 3),
       "FluidSynth cannot load it (SoundFont file size mismatch)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const std::string path = (folder.Path() / c.Name).string();
    if (!c.Bytes.empty()) folder.Write(c.Name, c.Bytes);
    SetSoundFontPath(path);
    StartSynthesizerLoading();
    ExpectRefused(G(), "The sound font " + path + " cannot be used: " + c.Why + ".");
  }
  SetSoundFontPath("");
  ExpectPlays(D());
}

}  // namespace
