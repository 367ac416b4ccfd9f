// The main window worked with the keyboard alone: the cover, the fifteen keys round the
// circle, both play boxes and the scale they play, every menu command, the dialogs and
// the help viewer; and the focus cue on a disc or the cover, drawn only while the
// keyboard is in use.
#include "controls/BtChkBox.h"
#include "controls/SlidePan.h"
#include "platform/controls/Label.h"
#include "platform/help/HelpPageView.h"
#include "platform/help/HelpViewer.h"
#include "platform/media/MediaPlayer.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/harness/Listening.h"
#include "tests/harness/PitchEstimate.h"
#include "tests/support/TempFolder.h"

namespace {

// The discs as the arrow keys go round: clockwise from C, a fifth up at each step.
constexpr std::string_view kClockwise[] = {"Panel1",  "Panel2",  "Panel3",  "Panel4",  "Panel5",
                                           "Panel6",  "Panel7",  "Panel8",  "Panel15", "Panel14",
                                           "Panel13", "Panel12", "Panel11", "Panel10", "Panel9"};

// Each helper asks the window for its state afresh, so a test can call Focused() or Cover() after
// every key and get the present answer. Row() dereferences what FindKeyRow returns, so it may be
// given only names that are in the key table.
class TKeyboardUseTest : public TMainWindowTest {
 protected:
  TSlidePanel& Cover() { return Get<TSlidePanel>("SlidePanel1"); }
  TBitCheckBox& Major() { return *Form().BitCheckBox1; }
  TBitCheckBox& Minor() { return *Form().BitCheckBox2; }
  TWinControl* Focused() { return Form().Window()->Focused(); }
  const TKeyRow& Row(std::string_view disc) { return *FindKeyRow(disc); }

  // The keyboard lifts the cover; it stays on the cover.
  void LiftCover() {
    // An ASSERT that fails in a helper returns from the helper alone and the test goes on, so
    // later failures may only follow from this one. The cover must have the focus first, as Return
    // goes to whichever control is focused.
    ASSERT_EQ(Focused(), &Cover());
    Ui().Key(vkReturn);
    ASSERT_EQ(Cover().Height(), 8);
  }
  void TabTo(const TWinControl& c) {
    // With the cover lifted, Tab goes round four stops: the two boxes, the circle and the cover.
    // Eight presses are two full rounds, and none is made if the focus is already there. The
    // circle is one stop, so a disc can be reached this way only if it is the one the circle was
    // last on, or Panel1 at the start.
    for (int i = 0; i < 8 && Focused() != &c; ++i) Ui().Tab();
    ASSERT_EQ(Focused(), &c) << "Tab never came to " << c.Name();
  }
  void ExpectTexts(const TKeyRow& row) {
    EXPECT_EQ(Form().Label1->Caption(), row.Signature);
    EXPECT_EQ(Form().Label18->Caption(), row.MajorScale);
    EXPECT_EQ(Form().Label19->Caption(), row.MinorScale);
  }
  // F10, Right to the menu's title, Down to open it and on to the item, Return.
  void ChooseMenu(int title, int item) {
    Ui().Key(vkF10);
    for (int i = 0; i < title; ++i) Ui().Key(vkRight);
    // Both numbers count from zero and the first Down only opens the menu, hence <=. ChooseMenu(2,
    // 1) presses Right twice, then Down twice.
    for (int i = 0; i <= item; ++i) Ui().Key(vkDown);
    Ui().Key(vkReturn);
  }
  std::vector<TColor> WindowPixels() {
    std::vector<TColor> pixels;
    for (int y = 0; y < Form().ClientHeight(); ++y)
      for (int x = 0; x < Form().ClientWidth(); ++x) pixels.push_back(Ui().Pixel(x, y));
    return pixels;
  }
  // A system colour such as clBtnFace has to be turned into its RGB value before its bits are
  // flipped. Inverting twice gives the first colour back.
  static TColor Inverted(TColor c) { return ColorToRGB(c) ^ 0xFFFFFF; }
};

TEST_F(TKeyboardUseTest, TheKeyboardStartsOnTheCoverWhoseKeysLiftAndLowerIt) {
  EXPECT_EQ(Focused(), &Cover()) << "the one control the user can see";
  // The presses run on from one another, so each height depends on the row before. Up on a lifted
  // cover leaves it at 8, Down on a lowered one leaves it at 385, and Left, Right, Home and Tab
  // move nothing.
  const struct {
    uint16_t Key;
    int Height;
  } presses[] = {{vkTab, 385},   {vkReturn, 8}, {vkReturn, 385}, {vkSpace, 8},
                 {vkSpace, 385}, {vkUp, 8},     {vkUp, 8},       {vkLeft, 8},
                 {vkDown, 385},  {vkDown, 385}, {vkRight, 385},  {vkHome, 385}};
  for (const auto& p : presses) {
    SCOPED_TRACE(testing::Message() << "key " << p.Key);
    Ui().Key(p.Key);
    EXPECT_EQ(Cover().BoundsRect(), Bounds(0, 8, 569, p.Height)) << "its top stays";
    EXPECT_EQ(Focused(), &Cover());
  }
}

TEST_F(TKeyboardUseTest, RoundTheCircleEnterOrSpaceChoosesEachKeyThroughItsDoubleClick) {
  // Each disc's handler as the layout bound it, counted.
  int runs = 0;
  for (const TKeyRow& row : kKeyTable) {
    // The handler is copied out before it is replaced and captured by value, so the counting
    // wrapper calls the layout's own handler and not itself.
    TNotifyEvent bound = Disc(row).OnDblClick;
    Disc(row).OnDblClick = [&runs, bound](TObject* sender) {
      ++runs;
      bound(sender);
    };
  }
  LiftCover();
  Ui().ShiftTab();
  // The first lap uses Return and Right, the second Space and Down. The second starts on Panel1
  // only if Right from Panel9 closed the circle, and its last Down comes back to Panel1, where the
  // steps below begin.
  for (int lap = 0; lap < 2; ++lap) {
    for (std::string_view disc : kClockwise) {
      SCOPED_TRACE(disc);
      ASSERT_EQ(Focused(), &Get<TPanel>(disc));
      const int before = runs;
      Ui().Key(lap == 0 ? vkReturn : vkSpace);
      EXPECT_EQ(runs, before + 1);
      ExpectTexts(Row(disc));
      Ui().Key(lap == 0 ? vkRight : vkDown);
    }
  }
  // Left from Panel1 wraps to Panel9, and End goes there too: the last disc is the last clockwise,
  // not the one with the highest number.
  const struct {
    uint16_t Key;
    std::string_view To;
  } steps[] = {{vkLeft, "Panel9"}, {vkUp, "Panel10"}, {vkHome, "Panel1"}, {vkEnd, "Panel9"}};
  for (const auto& s : steps) {
    Ui().Key(s.Key);
    EXPECT_EQ(Focused(), &Get<TPanel>(s.To)) << "key " << s.Key;
  }
  // Two laps of fifteen discs make 30, so the moves and the four steps above added none.
  EXPECT_EQ(runs, 30) << "moving chooses nothing";
}

TEST_F(TKeyboardUseTest, TabComesToTheCircleAsOneStopAtTheKeyLastOn) {
  LiftCover();
  const TWinControl* expected[] = {&Major(), &Minor(), &Get<TPanel>("Panel1"), &Cover(), &Major()};
  for (const TWinControl* c : expected) {
    Ui().Tab();
    EXPECT_EQ(Focused(), c) << c->Name();
  }
  // From the major box, one Shift+Tab goes back to the cover and the next to the circle.
  Ui().ShiftTab();
  Ui().ShiftTab();
  ASSERT_EQ(Focused(), &Get<TPanel>("Panel1"));
  Ui().Key(vkRight);
  Ui().Key(vkRight);
  Ui().Tab();
  EXPECT_EQ(Focused(), &Cover());
  Ui().ShiftTab();
  EXPECT_EQ(Focused(), &Get<TPanel>("Panel3")) << "back on D, where it was";
  Ui().Key(vkTab, {ssCtrl});
  Ui().Key(vkRight, {ssShift});
  EXPECT_EQ(Focused(), &Get<TPanel>("Panel3"))
      << "with Ctrl or Shift the keys are not the circle's";
}

// With the cover pulled down to row 200, the discs above are out of reach: Tab comes to
// the first one left to see, and the arrow keys pass the hidden ones by.
TEST_F(TKeyboardUseTest, TheArrowKeysPassTheDiscsThatTheCoverStillHides) {
  const int x = Cover().Width() / 2;
  // The cover's bottom edge starts at 8 + 385 = 393, so the press is at 389. Released at 196, the
  // edge keeps its 4 pixels below the mouse and comes to 200.
  Ui().Drag({x, Cover().Top() + Cover().Height() - 4}, {x, 196});
  ASSERT_EQ(Cover().Top() + Cover().Height(), 200);
  std::vector<std::string_view> shown;
  for (std::string_view disc : kClockwise)
    if (!Get<TPanel>(disc).IsCovered()) shown.push_back(disc);
  ASSERT_EQ(shown.size(), 8u);
  ASSERT_EQ(Focused(), &Cover());
  Ui().ShiftTab();
  // Nine checks for eight discs: at i = 8 the index is 0 again, which shows that the arrow key
  // jumps over the hidden discs back to the first one shown.
  for (int i = 0; i <= 8; ++i) {
    EXPECT_EQ(Focused(), &Get<TPanel>(shown[i % 8])) << i;
    Ui().Key(vkRight);
  }
}

TEST_F(TKeyboardUseTest, EitherBoxTickedWithTheSpaceBarMakesEnterOnAKeyPlayItsScale) {
  TListener ear(host());
  LiftCover();
  TabTo(Major());
  Ui().Type(' ');
  ASSERT_TRUE(Major().Checked());
  TabTo(Get<TPanel>("Panel1"));
  Ui().Key(vkRight);
  Ui().Key(vkReturn);
  ExpectTexts(Row("Panel2"));
  EXPECT_EQ(Form().MediaPlayer1->FileName(), "gmaj.mid");
  // The file name shows only what was chosen; here the sound itself is turned into notes and
  // compared with the scale. Listening ends when the player is no longer playing, with 8000 as the
  // limit.
  EXPECT_TRUE(SoundsScale(
      EstimateNotes(
          ear.ListenUntil([this] { return Form().MediaPlayer1->Mode() != mpPlaying; }, 8000),
          kAudioRate),
      "G A B C D E F# G "));

  TabTo(Minor());
  Ui().Type(' ');
  EXPECT_TRUE(Minor().Checked());
  EXPECT_FALSE(Major().Checked());
  // The circle was left on Panel2, so that is where Tab enters it; waiting for Panel1 would fail.
  // Right then goes to D, whose relative minor is B, hence bmin.mid.
  TabTo(Get<TPanel>("Panel2"));
  Ui().Key(vkRight);
  Ui().Key(vkSpace);
  ExpectTexts(Row("Panel3"));
  EXPECT_EQ(Form().MediaPlayer1->FileName(), "bmin.mid");
  EXPECT_EQ(Form().MediaPlayer1->Mode(), mpPlaying);
}

TEST_F(TKeyboardUseTest, EveryMenuCommandAndItsBoxAreReachedAndLeftWithKeys) {
  const struct {
    const char* What;
    int Title, Item;
    uint16_t Answer;
    const char* TextStart;
  } commands[] = {
      {"message, answered with Return", 2, 0, vkReturn, "grab the bevel"},
      {"message, answered with Escape", 2, 0, vkEscape, "grab the bevel"},
      {"about, answered with Return", 2, 2, vkReturn, "Tonmira\n"},
      {"about, answered with Escape", 2, 2, vkEscape, "Tonmira\n"},
  };
  size_t seen = 0;
  for (const auto& c : commands) {
    SCOPED_TRACE(c.What);
    Ui().AnswerDialogs(c.Answer);
    ChooseMenu(c.Title, c.Item);
    // The list of dialogs grows through the whole loop, so each command must add exactly one.
    ASSERT_EQ(Ui().Dialogs().size(), ++seen);
    EXPECT_EQ(Ui().Dialogs().back().Title, "Information");
    EXPECT_TRUE(Ui().Dialogs().back().Text.starts_with(c.TextStart)) << Ui().Dialogs().back().Text;
    EXPECT_EQ(Application->ModalForm(), nullptr);
    EXPECT_EQ(TTopWindow::Active(), Form().Window()) << "the keyboard is back on the window";
    EXPECT_EQ(Focused(), &Cover());
  }
  // Close comes last, since it ends the application.
  ChooseMenu(0, 0);
  EXPECT_TRUE(Application->Terminated()) << "File, Close";
}

TEST_F(TKeyboardUseTest, TheHelpViewerIsOpenedReadAndClosedWithKeys) {
  LiftCover();
  ChooseMenu(2, 1);
  THelpViewer* viewer = THelpViewer::Current();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(TTopWindow::Active(), viewer->Window());
  THelpPageView& page = viewer->Page();
  ASSERT_TRUE(page.Focused());
  // A copy, because the page's topic changes when the link is followed and is compared with this
  // one after Backspace.
  const std::string contents = page.Topic().Id;
  ASSERT_FALSE(page.Links().empty());
  Ui().KeyToDialog(*viewer, vkTab);
  Ui().Process();
  const std::string link = page.FocusedLink();
  ASSERT_FALSE(link.empty());
  Ui().KeyToDialog(*viewer, vkReturn);
  Ui().Process();
  EXPECT_EQ(page.Topic().Id, link);
  Ui().KeyToDialog(*viewer, vkBack);
  Ui().Process();
  EXPECT_EQ(page.Topic().Id, contents);
  Ui().KeyToDialog(*viewer, vkEscape);
  Ui().Process();
  // The viewer is gone after Escape, so neither viewer nor page may be used from here on.
  EXPECT_EQ(THelpViewer::Current(), nullptr);
  EXPECT_EQ(TTopWindow::Active(), Form().Window());
  EXPECT_EQ(Focused(), &Cover()) << "the keyboard is where it was";
}

TEST_F(TKeyboardUseTest, TheFocusCueShowsFromAKeyToTheNextMousePress) {
  const std::vector<TColor> untouched = WindowPixels();
  ASSERT_EQ(Focused(), &Cover());
  const TColor inside = Ui().Pixel(Cover(), 1, 1);
  // F10 twice goes into the menu bar and out again, which counts as using the keyboard but leaves
  // the focus and the cover as they were.
  Ui().Key(vkF10);
  Ui().Key(vkF10);
  EXPECT_EQ(Ui().Pixel(Cover(), 1, 1), Inverted(inside))
      << "a dotted frame inside the cover's bevel";
  EXPECT_EQ(Ui().Pixel(Cover(), 2, 1), inside);
  // A press on the cover, which does nothing, ends the cue.
  Ui().Click({300, 100});
  EXPECT_EQ(WindowPixels(), untouched) << "after the mouse, the window is as it was";

  LiftCover();
  // Read while the cue is on the cover, since Return has just lifted it. The colour without the
  // cue is therefore the inverse of this one.
  const TColor strip = Ui().Pixel(Cover(), 1, 1);
  Ui().ShiftTab();
  EXPECT_EQ(Ui().Pixel(Cover(), 1, 1), Inverted(strip)) << "the cue leaves the cover...";
  const TPanel& c = Get<TPanel>("Panel1");
  EXPECT_EQ(Ui().Pixel(c, 0, 0), Inverted(clBtnFace)) << "...for C";
  Ui().Key(vkRight);
  const TPanel& g = Get<TPanel>("Panel2");
  ASSERT_EQ(Focused(), &g);
  EXPECT_EQ(Ui().Pixel(g, 0, 0), Inverted(clBtnFace)) << "the frame's corner, dotted";
  EXPECT_EQ(Ui().Pixel(g, 1, 0), ColorToRGB(clBtnFace));
  // The corner opposite (0, 0). At the points tested here, the dots fall where x + y is even: (0,
  // 0) and (32, 32) are inverted, (1, 0) is not.
  EXPECT_EQ(Ui().Pixel(g, 32, 32), Inverted(clBtnFace));
  EXPECT_EQ(Ui().Pixel(c, 0, 0), ColorToRGB(clBtnFace)) << "gone from C";
  Ui().Click({500, 380});
  EXPECT_EQ(Ui().Pixel(g, 0, 0), ColorToRGB(clBtnFace));
  EXPECT_EQ(Focused(), &g) << "the mouse hides the cue, the keyboard stays";
  Ui().Key(vkRight);
  EXPECT_EQ(Ui().Pixel(Get<TPanel>("Panel3"), 0, 0), Inverted(clBtnFace));
}

// With a scale file that cannot be played, the error box that Enter on the key brings up
// closes with Enter, and the keyboard is back on the key, ready for the next.
class TKeyboardErrorBoxTest : public TKeyboardUseTest {
 protected:
  // As a fixture member it is constructed before SetUp runs and lasts until after TearDown.
  TCurrentFolder current_;  // searched first, so its empty G is the one opened
};

TEST_F(TKeyboardErrorBoxTest, TheErrorBoxOfAKeyClosesWithEnterAndTheKeyboardStaysOnTheKey) {
  current_.Folder().Write("gmaj.mid", "");
  Ui().AnswerDialogs(vkReturn);
  LiftCover();
  TabTo(Major());
  Ui().Type(' ');
  TabTo(Get<TPanel>("Panel1"));
  Ui().Key(vkRight);
  Ui().Key(vkReturn);
  // The three fields are filled even though the scale cannot be played.
  ExpectTexts(Row("Panel2"));
  ASSERT_EQ(Ui().Dialogs().size(), 1u);
  EXPECT_EQ(Ui().Dialogs()[0].Title, "Error");
  EXPECT_EQ(Ui().Dialogs()[0].Text, "gmaj.mid is not a MIDI file: it is empty");
  EXPECT_EQ(TTopWindow::Active(), Form().Window());
  EXPECT_EQ(Focused(), &Get<TPanel>("Panel2"));
  Ui().Key(vkRight);
  Ui().Key(vkReturn);
  // Only gmaj.mid was written to the folder, so dmaj.mid is found elsewhere and the count stays at
  // the one box from before.
  EXPECT_EQ(Ui().Dialogs().size(), 1u) << "D's file is good";
  EXPECT_EQ(Form().MediaPlayer1->FileName(), "dmaj.mid");
  EXPECT_EQ(Form().MediaPlayer1->Mode(), mpPlaying);
}

}  // namespace
