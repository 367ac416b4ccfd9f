// TMediaPlayer: the rules of open, play, stop and close, the texts of its errors, the
// device chosen by the file's type, its completion notices, its buttons, a hidden player,
// and its properties in layout descriptions. Sound is heard by rendering the headless
// host's output and estimating its pitches.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/classes/Exceptions.h"
#include "platform/controls/Panel.h"
#include "platform/layout/LayoutReader.h"
#include "platform/layout/LayoutWriter.h"
#include "platform/media/MediaPlayer.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Listening.h"
#include "tests/harness/PitchEstimate.h"
#include "tests/platform/audio/MidiBytes.h"
#include "tests/support/TempFolder.h"

namespace {

// A piano playing the notes one after another, one a half second, each let go a little
// before the next.
TBytes Tune(std::initializer_list<uint8_t> keys) {
  // The track opens with a program change to instrument 0 on the first channel, so the notes that
  // follow are played on the piano and not on whatever the channel held before.
  TBytes events = Event(0, {0xC0, 0});
  // The first note starts at once. From the second on, the wait before a note is the 10 ticks set
  // at the end of the loop.
  uint32_t gap = 0;
  for (uint8_t key : keys) {
    // Times in a MIDI track are counted from the event before. A note sounds for 86 ticks and the
    // next starts 10 ticks later, so the starts lie 96 ticks apart: for three notes at 0, 96 and
    // 192, with the last let go at 278.
    events = events + Event(gap, {0x90, key, 100}) + Event(86, {0x80, key, 0});
    gap = 10;
  }
  // 96 ticks make a quarter note, and as no tempo is written the MIDI default of half a second per
  // quarter applies. Changing the 96 here without the 86 and 10 above would change the pace of the
  // tune.
  return Header(0, 1, 96) + Track(events + End());
}

// The two tunes share only the pitch 64 and begin differently, so the list of notes heard tells
// which file was playing.
const TBytes kRising = Tune({60, 62, 64});   // C D E
const TBytes kFalling = Tune({67, 65, 64});  // G F E

// Gives each test a form with a player on it, a temporary folder for its files and an ear on the
// host's sound. A test usually goes through OpenFile, then Play, then HearToTheEnd, and time in
// the tune passes as the ear listens.
class MediaPlayerTest : public PlatformTest {
 protected:
  // The base is set up before the form is made from Application. The fixture never deletes the
  // form or the player; the one test that deletes the player itself must not use the pointer
  // afterwards.
  void SetUp() override {
    PlatformTest::SetUp();
    form = new TForm(Application);
    form->SetBounds(0, 0, 320, 120);
    player = new TMediaPlayer(form);
    player->SetParent(form);
    player->SetBounds(8, 8, 57, 30);
  }

  // The string is built from a pair of iterators, which keeps the zero bytes that MIDI data
  // contains; building it from a character pointer would cut the file at the first of them.
  std::string File(const std::string& name, const TBytes& bytes) {
    return folder.Write(name, std::string(bytes.begin(), bytes.end()));
  }
  // Errors of Open pass through to the caller, so a test that expects a refusal wraps this call in
  // DeviceError.
  void OpenFile(const std::string& name, const TBytes& bytes = kRising) {
    player->SetFileName(File(name, bytes));
    player->Open();
  }
  // The text of the EMCIDeviceError that `command` raises; empty when it raises none.
  template <class F>
  std::string DeviceError(F command) {
    // Only EMCIDeviceError is caught. An exception of another type leaves the helper and fails the
    // test, so an error of the wrong class cannot pass for success.
    try {
      command();
    } catch (const EMCIDeviceError& e) {
      return e.what();
    }
    return "";
  }
  // Call it after Play: it waits only for the mode to leave mpPlaying, which is already so for a
  // stopped player. The 4000 is a limit that keeps a play that never ends from hanging the test.
  std::vector<int> HearToTheEnd() {
    return EstimateNotes(ear.ListenUntil([this] { return player->Mode() != mpPlaying; }, 4000),
                         kAudioRate);
  }

  TTempFolder folder;
  TForm* form = nullptr;
  TMediaPlayer* player = nullptr;
  // Built together with the fixture, after the PlatformTest base but before SetUp runs, so host()
  // has to be usable by then.
  TListener ear{host()};
};

TEST_F(MediaPlayerTest, ANewPlayerIsClosedAndShowsEveryButton) {
  // A player of its own, without owner or parent, because SetUp has already changed the bounds of
  // the fixture's player and the default size is checked here.
  TMediaPlayer fresh(nullptr);
  EXPECT_EQ(fresh.FileName(), "");
  EXPECT_EQ(fresh.DeviceType(), dtAutoSelect);
  EXPECT_FALSE(fresh.AutoOpen());
  EXPECT_FALSE(fresh.IsOpen());
  EXPECT_EQ(fresh.Mode(), mpNotReady);
  EXPECT_FALSE(fresh.Notify());
  EXPECT_EQ(fresh.EnabledButtons(), kAllMediaButtons);
  EXPECT_EQ(fresh.VisibleButtons(), kAllMediaButtons);
  EXPECT_TRUE(fresh.Visible());
  EXPECT_TRUE(fresh.TabStop());
  // 253 is 9 * 28 + 1, the rule by which three buttons take 3 * 28 + 1 = 85 pixels in the button
  // test below.
  EXPECT_EQ(fresh.Width(), 253);
  EXPECT_EQ(fresh.Height(), 30);
}

TEST_F(MediaPlayerTest, PlayWithNothingOpenFailsAndCloseDoesNothing) {
  EXPECT_EQ(DeviceError([&] { player->Play(); }), "No MCI device open");
  EXPECT_EQ(DeviceError([&] { player->Close(); }), "");
  // The second half repeats both checks after a file has been open, as Close must bring the player
  // back to the state it had before the first open.
  OpenFile("tune.mid");
  player->Close();
  EXPECT_FALSE(player->IsOpen());
  EXPECT_EQ(DeviceError([&] { player->Play(); }), "No MCI device open");
  EXPECT_EQ(DeviceError([&] { player->Close(); }), "");
}

TEST_F(MediaPlayerTest, PlayStartsFromTheBeginningAndReturnsAtOnce) {
  OpenFile("tune.mid");
  EXPECT_EQ(player->Mode(), mpStopped);
  player->Play();
  // Read before the ear has listened to anything, so a Play that waited for the end of the tune
  // would show here as mpStopped.
  EXPECT_EQ(player->Mode(), mpPlaying) << "playing, not yet played";
  EXPECT_EQ(HearToTheEnd(), (std::vector<int>{60, 62, 64}));
  EXPECT_EQ(player->Mode(), mpStopped);
  EXPECT_TRUE(player->IsOpen()) << "a played file stays open";
  player->Play();
  EXPECT_EQ(HearToTheEnd(), (std::vector<int>{60, 62, 64})) << "again from its start";
}

TEST_F(MediaPlayerTest, StopSilencesAndThePlayAfterStartsFromTheBeginning) {
  OpenFile("tune.mid");
  player->Play();
  ear.Listen(300);
  player->Stop();
  EXPECT_EQ(player->Mode(), mpStopped);
  // The result of this stretch is dropped, so that sound still dying away after Stop is not
  // counted; silence is asked only of the stretch that follows.
  ear.Listen(100);
  EXPECT_TRUE(Silent(ear.Listen(500)));
  player->Play();
  EXPECT_EQ(HearToTheEnd(), (std::vector<int>{60, 62, 64}));
}

TEST_F(MediaPlayerTest, ALostSoundOutputEndsThePlayAndTheNoticeSaysItFailed) {
  std::vector<TMPNotifyValues> notices;
  // The value is copied at the moment of the notice, since a later command may change what
  // NotifyValue returns.
  player->OnNotify = [&](TObject*) { notices.push_back(player->NotifyValue()); };
  OpenFile("tune.mid");
  player->SetNotify(true);
  player->Play();
  ear.Listen(100);
  host().LoseAudio();
  // Runs the waiting messages before the list is read, so a notice still in the queue is counted.
  // Comparing the whole list also rules out a second notice.
  Application->ProcessMessages();
  EXPECT_EQ(player->Mode(), mpStopped);
  EXPECT_EQ(notices, (std::vector<TMPNotifyValues>{nvFailure}));
}

TEST_F(MediaPlayerTest, OpenClosesWhatWasOpenSoOnlyTheNewFileSounds) {
  OpenFile("rising.mid");
  player->Play();
  ear.Listen(300);
  // No Close comes before this open, so the stop and the silence checked below are the work of
  // Open itself.
  OpenFile("falling.mid", kFalling);
  EXPECT_EQ(player->Mode(), mpStopped) << "the old file stopped with its closing";
  ear.Listen(100);
  EXPECT_TRUE(Silent(ear.Listen(300)));
  player->Play();
  EXPECT_EQ(HearToTheEnd(), (std::vector<int>{67, 65, 64}));
}

TEST_F(MediaPlayerTest, CloseWhileSoundingSilences) {
  OpenFile("tune.mid");
  player->Play();
  // Makes sure the tune was really sounding; otherwise the silence after Close would prove
  // nothing.
  ASSERT_FALSE(Silent(ear.Listen(300)));
  player->Close();
  EXPECT_EQ(player->Mode(), mpNotReady);
  ear.Listen(100);
  EXPECT_TRUE(Silent(ear.Listen(500)));
}

TEST_F(MediaPlayerTest, APlayerThatGoesWhileSoundingLeavesSilenceAndNoNotice) {
  OpenFile("tune.mid");
  int notices = 0;
  player->OnNotify = [&](TObject*) { ++notices; };
  player->SetNotify(true);
  player->Play();
  ASSERT_FALSE(Silent(ear.Listen(300)));
  // The pointer dangles from here on, so the rest of the test uses only the ear and the counter.
  // Listening on after the deletion also gives a late notice the chance to show itself.
  delete player;
  ear.Listen(100);
  EXPECT_TRUE(Silent(ear.Listen(500)));
  EXPECT_EQ(notices, 0);
}

TEST_F(MediaPlayerTest, TheFileTypeChoosesTheDevice) {
  const struct {
    const char* Name;
    TMPDeviceTypes Type;
    bool Opens;
  } cases[] = {
      {"song.mid", dtAutoSelect, true},   {"SONG.MID", dtAutoSelect, true},
      {"song.Mid", dtAutoSelect, true},   {"song.rmi", dtAutoSelect, true},
      {"song.midi", dtAutoSelect, false}, {"song.wav", dtAutoSelect, false},
      {"song", dtAutoSelect, false},      {"song.dat", dtSequencer, true},
      {"song.mid", dtSequencer, true},
  };
  // Every file holds the same valid tune, so the name and the device type alone decide the
  // outcome. "song.dat" opens because dtSequencer is given, while "song.wav" under dtAutoSelect is
  // refused although its content could be played.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Name) + " as device type " + std::to_string(c.Type));
    player->SetDeviceType(c.Type);
    const std::string error = DeviceError([&] { OpenFile(c.Name); });
    EXPECT_EQ(player->IsOpen(), c.Opens) << error;
    EXPECT_EQ(error.empty(), c.Opens) << error;
    // Also reached after a refused open, where Close has nothing to do and must not raise.
    player->Close();
  }
}

TEST_F(MediaPlayerTest, EveryFailedOpenSaysWhatIsWrongAndLeavesThePlayerClosed) {
  const struct {
    const char* Case;
    // Runs once a good file is open and changes only the file name, so the failure comes from the
    // Open that follows it.
    std::function<void()> Prepare;
    std::string Text;  // what the error's text begins with
  } cases[] = {
      {"no file name", [&] { player->SetFileName(""); },
       "No media file to open: the file name is empty"},
      {"not a MIDI file's name", [&] { player->SetFileName(File("song.wav", kRising)); },
       "Cannot open \"" + (folder.Path() / "song.wav").string() +
           "\": only MIDI files (.mid) can be played"},
      {"a missing file", [&] { player->SetFileName((folder.Path() / "gone.mid").string()); },
       "Cannot find the file " + (folder.Path() / "gone.mid").string()},
      {"a damaged file", [&] { player->SetFileName(File("bad.mid", Text("MThd\x01"))); },
       (folder.Path() / "bad.mid").string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    player->SetDeviceType(dtAutoSelect);
    // A good file is open before each failure, so the checks that the player is closed show that
    // the failed Open gave up the earlier file too.
    OpenFile("good.mid");
    c.Prepare();
    const std::string error = DeviceError([&] { player->Open(); });
    // Only the beginning is compared: for the damaged file the table gives just the path, leaving
    // the decoder's own words after it free.
    EXPECT_TRUE(error.starts_with(c.Text)) << "the error reads: " << error;
    EXPECT_FALSE(player->IsOpen());
    EXPECT_EQ(DeviceError([&] { player->Play(); }), "No MCI device open");
  }
}

TEST_F(MediaPlayerTest, WithoutASoundOutputOpenFailsWithTheHostsReason) {
  host().FailAudioOpen("the sound card is busy");
  const std::string error = DeviceError([&] { OpenFile("tune.mid"); });
  EXPECT_NE(error.find("the sound card is busy"), std::string::npos) << error;
  EXPECT_FALSE(player->IsOpen());
  host().FailAudioOpen("");
  // The same player is used again, so a failed open must leave nothing behind that blocks a later
  // one.
  OpenFile("tune.mid");
  EXPECT_TRUE(player->IsOpen()) << "the next open tries again";
}

TEST_F(MediaPlayerTest, NoticesTellHowTheCommandThatAskedEnded) {
  std::vector<TMPNotifyValues> notices;
  player->OnNotify = [&](TObject* sender) {
    EXPECT_EQ(sender, player);
    notices.push_back(player->NotifyValue());
  };
  OpenFile("tune.mid");
  player->SetNotify(true);
  player->Play();
  EXPECT_FALSE(player->Notify()) << "Notify applies to one command";
  EXPECT_TRUE(notices.empty()) << "the notice comes at the end";
  HearToTheEnd();
  EXPECT_EQ(notices, (std::vector<TMPNotifyValues>{nvSuccessful}));

  // Each case starts a play that asks for a notice and cuts it short with another command. The
  // value belongs to the play that was cut short, not to the command that did it: a second Play
  // gives nvSuperseded, while Stop, Close and Open give nvAborted.
  const struct {
    const char* Case;
    std::function<void()> Interrupt;
    TMPNotifyValues Value;
  } cases[] = {
      {"stopped", [&] { player->Stop(); }, nvAborted},
      {"played again", [&] { player->Play(); }, nvSuperseded},
      {"closed", [&] { player->Close(); }, nvAborted},
      {"opened again", [&] { player->Open(); }, nvAborted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    // The "closed" case leaves the player closed, so the next case has to open it again.
    if (!player->IsOpen()) player->Open();
    notices.clear();
    player->SetNotify(true);
    player->Play();
    ear.Listen(100);
    c.Interrupt();
    Application->ProcessMessages();
    // One notice exactly: the first Play used up the request, so the interrupting command adds
    // none of its own.
    EXPECT_EQ(notices, (std::vector<TMPNotifyValues>{c.Value}));
    // Ends the play that the "played again" case leaves running. After the "closed" case it is
    // called with nothing open, so Stop must not raise there.
    player->Stop();
  }

  notices.clear();
  player->SetNotify(true);
  player->Close();
  Application->ProcessMessages();
  EXPECT_EQ(notices, (std::vector<TMPNotifyValues>{nvSuccessful})) << "close asked for a notice";
}

TEST_F(MediaPlayerTest, AVisiblePlayerShowsItsButtonsAndTheWorkingOnesAnswerTheMouse) {
  player->SetVisibleButtons(ButtonSet({btPlay, btPause, btStop}));
  player->SetBounds(8, 8, 85, 30);
  TUi ui(host(), *form);
  // Three buttons of 28 pixels sharing their edges.
  EXPECT_EQ(player->ButtonRect(btPlay), (TRect{0, 0, 29, 30}));
  // Right and bottom bounds are exclusive: Play covers columns 0 to 28 and Pause 28 to 56, so
  // column 28 belongs to both.
  EXPECT_EQ(player->ButtonRect(btPause), (TRect{28, 0, 57, 30}));
  EXPECT_EQ(player->ButtonRect(btStop), (TRect{56, 0, 85, 30}));
  EXPECT_EQ(player->ButtonRect(btEject), TRect{}) << "not shown";
  EXPECT_TRUE(player->ButtonWorks(btPlay));
  EXPECT_FALSE(player->ButtonWorks(btPause)) << "the sequencer cannot pause";
  // A raised face: white top-left edge, black bottom-right one; the play glyph in black,
  // the pause glyph etched in grey.
  EXPECT_EQ(ui.Pixel(*player, 0, 0), ColorToRGB(clBtnHighlight));
  // The last column and row of the Play button, in the column it shares with Pause; the dark edge
  // of Play has to win there over the light edge of Pause.
  EXPECT_EQ(ui.Pixel(*player, 28, 29), ColorToRGB(clWindowFrame));
  EXPECT_EQ(ui.Pixel(*player, 12, 14), ColorToRGB(clBtnText)) << "the play triangle";
  EXPECT_EQ(ui.Pixel(*player, 39, 12), ColorToRGB(clBtnShadow)) << "the pause bars";

  OpenFile("tune.mid");
  // Clicks go to the middle of a button: 14 for Play, 28 + 14 = 42 for Pause and 56 + 14 = 70 for
  // Stop.
  ui.Click(ui.At(*player, {14, 15}));
  EXPECT_EQ(player->Mode(), mpPlaying);
  ear.Listen(200);
  ui.Click(ui.At(*player, {42, 15}));
  EXPECT_EQ(player->Mode(), mpPlaying) << "pause does not work here";
  ui.Click(ui.At(*player, {70, 15}));
  EXPECT_EQ(player->Mode(), mpStopped);
}

TEST_F(MediaPlayerTest, AHiddenPlayerTakesNoRoomInputOrPaint) {
  auto* below = new TPanel(form);
  below->SetParent(form);
  below->SetBounds(0, 0, 320, 120);
  below->SetBevelOuter(bvNone);
  below->SetColor(clYellow);
  player->SetParent(below);
  player->SetAlign(alTop);
  player->Hide();
  auto* aligned = new TPanel(form);
  aligned->SetParent(below);
  aligned->SetAlign(alTop);
  aligned->SetHeight(20);
  int clicks = 0;
  below->OnClick = [&](TObject*) { ++clicks; };
  TUi ui(host(), *form);
  // The player is 30 pixels high and was aligned first, so it would push this panel down to 30 if
  // it still counted.
  EXPECT_EQ(aligned->Top(), 0) << "the hidden player takes no room at the top";
  OpenFile("tune.mid");
  ui.Click(ui.At(*below, {14, 60}));
  EXPECT_EQ(clicks, 1) << "the click went to the panel below";
  EXPECT_EQ(player->Mode(), mpStopped);
  EXPECT_EQ(ui.Pixel(*below, 14, 60), ColorToRGB(clYellow)) << "nothing of the player shows";
}

TEST_F(MediaPlayerTest, LayoutDescriptionsSetAndStoreItsProperties) {
  // The file must exist before the description is read, because its path is spliced into the text
  // and AutoOpen opens it during the load.
  const std::string tune = File("tune.mid", kRising);
  auto* read = new TForm(Application);
  ReadLayout(*read,
             R"(Form2: TForm {
  MediaPlayer1: TMediaPlayer {
    Left: 568
    Top: 32
    Width: 57
    Height: 30
    AutoOpen: true
    EnabledButtons: [btPlay, btStop]
    FileName: ")" +
                 tune + R"("
    TabOrder: 0
    Visible: false
    VisibleButtons: [btPlay, btStop]
  }
})",
             "test");
  auto* loaded = dynamic_cast<TMediaPlayer*>(read->FindComponent("MediaPlayer1"));
  // The cast gives null for a missing component as well as for one of another class, and the test
  // has to end here before the pointer is used.
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->EnabledButtons(), ButtonSet({btPlay, btStop}));
  EXPECT_EQ(loaded->VisibleButtons(), ButtonSet({btPlay, btStop}));
  EXPECT_EQ(loaded->FileName(), tune);
  EXPECT_FALSE(loaded->Visible());
  // AutoOpen stands before FileName in the description, so opening as soon as it is set would find
  // no file name; the open has to wait until all properties are read.
  EXPECT_TRUE(loaded->IsOpen()) << "AutoOpen opened the file once loaded";

  const std::string written = WriteLayout(*read);
  // The indent and the line end are part of the search, so a value with something more after it
  // does not match.
  for (const char* line : {"    EnabledButtons: [btPlay, btStop]\n", "    AutoOpen: true\n",
                           "    Visible: false\n", "    VisibleButtons: [btPlay, btStop]\n"})
    EXPECT_NE(written.find(line), std::string::npos) << line << "in:\n" << written;
  // The colon in "Enabled:" matters: without it the search would find EnabledButtons, which is
  // rightly stored.
  for (const char* unstored : {"DeviceType", "TabStop", "Enabled:"})
    EXPECT_EQ(written.find(unstored), std::string::npos) << unstored << " is at its default";
}

}  // namespace
