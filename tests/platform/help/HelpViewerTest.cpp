// The help viewer on the headless host: it opens at the contents page beside the main
// window, follows links, goes back, scrolls by keys, bar and wheel, moves a visible focus
// by Tab, closes by Escape, flows its text to a new width, is re-used, closes alone, and
// reports a file it cannot show.
#include "platform/help/HelpViewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/accessibility/AccessibleView.h"
#include "platform/classes/Utf8.h"
#include "platform/controls/Button.h"
#include "platform/help/HelpPageView.h"
#include "platform/help/HelpScrollBar.h"
#include "tests/harness/Harness.h"
#include "tests/support/TempFolder.h"

namespace {

// Gives one whole topic of 60 paragraphs, each closed by a blank line. It starts with its own
// @topic line, so it can be joined to the end of a help file as it is.
std::string LongTopic() {
  std::string text = "@topic long A long topic\n";
  for (int i = 1; i <= 60; ++i)
    text += "Paragraph " + std::to_string(i) + " of a topic too long for the window.\n\n";
  // The only link stands last, so it comes into view only when the page is scrolled down to it.
  // The tests of scrolling and of the keyboard focus depend on that.
  return text + "The end: back to [the contents](contents).\n";
}

// Open() has to run before Page(), TopicId() or ClickLink(), because these go through viewer_ and
// ui_ without a check. Tests that open the viewer by ShowHelp themselves either ask
// THelpViewer::Current() or set viewer_ first.
class HelpViewerTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // Each link here needs its topic in the same text, since a file with a link to no topic is
    // refused whole. The order of the contents page's links (apples, pears, long) is also the
    // order in which Tab reaches them.
    file_ = folder_.Write("test.hlp",
                          "@topic contents Test Help\n"
                          "Read about [apples](apples), [pears](pears) or [more](long).\n"
                          "@topic apples Apples\n"
                          "# Round\n"
                          "Apples are round. See [pears](pears) too.\n"
                          "@topic pears Pears\n"
                          "Pears are not.\n" +
                              LongTopic());
    // A main window, as in the program, so that closing the viewer can be seen to leave
    // the program running.
    Application->CreateForm(mainForm_);
    mainForm_->Show();
  }

  // Opens the viewer on the test file and drives it.
  TUi& Open() {
    EXPECT_TRUE(ShowHelp(file_, HELP_CONTENTS, 0));
    viewer_ = THelpViewer::Current();
    // The function returns a reference, so the ASSERT macros, which return nothing, cannot be
    // used. An exception ends the test here instead of letting a null viewer be dereferenced
    // below.
    if (!viewer_) throw std::logic_error("no viewer opened");
    // emplace ends a driver left from an earlier Open and makes a new one for the viewer just
    // opened.
    ui_.emplace(host(), *viewer_);
    return *ui_;
  }
  THelpPageView& Page() { return viewer_->Page(); }
  const std::string& TopicId() { return Page().Topic().Id; }

  // Clicks the middle of the first link to `target` on the page as drawn.
  void ClickLink(const std::string& target) {
    // Takes the first link with this target. It returns straight after the click, since the click
    // can put another topic's links on the page while this loop is still walking the old ones.
    for (const THelpLink& link : Page().Links()) {
      if (link.Target != target) continue;
      const TRect& r = link.Bounds;
      ui_->Click(ui_->At(Page(), {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
      return;
    }
    // This marks the test as failed but does not stop it, so the checks after the call still run
    // on the page that was not left.
    ADD_FAILURE() << "no link to " << target;
  }

  TTempFolder folder_;
  std::string file_;
  TForm* mainForm_ = nullptr;
  // Not owned, and not cleared when the viewer closes. After a close the pointer must not be used
  // until Open() sets it again, which is why the closing tests ask THelpViewer::Current().
  THelpViewer* viewer_ = nullptr;
  // Empty until Open(), because a driver needs a viewer to be made for.
  std::optional<TUi> ui_;
};

TEST_F(HelpViewerTest, OpensItsOwnWindowAtTheContentsPage) {
  Open();
  EXPECT_TRUE(viewer_->Visible());
  EXPECT_FALSE(viewer_->IsModal());
  // The main window and the viewer.
  EXPECT_EQ(host().Windows().size(), 2u);
  EXPECT_EQ(viewer_->ClientWidth(), 480);
  EXPECT_EQ(viewer_->ClientHeight(), 400);
  EXPECT_EQ(viewer_->Caption(), "Test Help");
  EXPECT_EQ(host().Find(viewer_->Window()->HostWindow())->Params.Title, "Test Help");
  EXPECT_EQ(TopicId(), "contents");
  EXPECT_FALSE(viewer_->BackButton().Enabled());
  EXPECT_TRUE(Page().Focused());
}

TEST_F(HelpViewerTest, EveryContentsCommandShowsTheContentsPage) {
  // The second pass finds the viewer of the first still open, so the other command is tried on a
  // re-used window.
  for (int command : {HELP_CONTENTS, HELP_CONTEXT}) {
    EXPECT_TRUE(ShowHelp(file_, command, 0));
    ASSERT_NE(THelpViewer::Current(), nullptr);
    EXPECT_EQ(THelpViewer::Current()->Page().Topic().Id, "contents");
  }
  // A command the viewer does not know is answered with false.
  EXPECT_FALSE(ShowHelp(file_, 99, 0));
}

TEST_F(HelpViewerTest, ALinkShowsItsTopicAndBackReturns) {
  TUi& ui = Open();
  ClickLink("apples");
  EXPECT_EQ(TopicId(), "apples");
  // The caption is the contents page's title, then the topic's own. On the contents page it is the
  // first part alone.
  EXPECT_EQ(viewer_->Caption(), "Test Help - Apples");
  EXPECT_TRUE(viewer_->BackButton().Enabled());

  ClickLink("pears");
  EXPECT_EQ(TopicId(), "pears");
  ui.Click(viewer_->BackButton());
  EXPECT_EQ(TopicId(), "apples");
  ui.Click(viewer_->BackButton());
  EXPECT_EQ(TopicId(), "contents");
  EXPECT_EQ(viewer_->Caption(), "Test Help");
  EXPECT_FALSE(viewer_->BackButton().Enabled());
  // The history is used up and the button disabled, so one more click must change nothing.
  ui.Click(viewer_->BackButton());
  EXPECT_EQ(TopicId(), "contents");
}

// The press lands one pixel inside the link's corner and the release 40 pixels below its bottom
// edge. A link is followed only if the button also comes up on it.
TEST_F(HelpViewerTest, APressThatSlidesOffALinkFollowsNothing) {
  TUi& ui = Open();
  const TRect r = Page().Links().front().Bounds;
  ui.Press(ui.At(Page(), {r.Left + 1, r.Top + 1}));
  ui.Release(ui.At(Page(), {r.Left + 1, r.Bottom + 40}));
  EXPECT_EQ(TopicId(), "contents");
}

TEST_F(HelpViewerTest, KeysAndButtonsNavigate) {
  const struct {
    const char* Name;
    // The viewer is passed in as an argument because the table is built before Open() has set
    // viewer_.
    std::function<void(TUi&, THelpViewer&)> Back;
  } ways[] = {
      {"Backspace", [](TUi& ui, THelpViewer&) { ui.Key(vkBack); }},
      {"Alt+Left", [](TUi& ui, THelpViewer&) { ui.Key(vkLeft, {ssAlt}); }},
      {"Alt+B", [](TUi& ui, THelpViewer&) { ui.Alt('b'); }},
      {"Back button", [](TUi& ui, THelpViewer& v) { ui.Click(v.BackButton()); }},
  };
  TUi& ui = Open();
  // Each way starts on the contents page and has to bring the test back there, or ClickLink in the
  // next pass would look for its link on the wrong page.
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Name);
    ClickLink("pears");
    ASSERT_EQ(TopicId(), "pears");
    way.Back(ui, *viewer_);
    EXPECT_EQ(TopicId(), "contents");
  }
  ui.Key(vkLeft);
  EXPECT_EQ(TopicId(), "contents") << "Left without Alt is no way back";

  // Going to the contents by key or by button adds to the history and does not clear it. The pages
  // run contents, apples, contents, pears, contents, so a single Back lands on pears.
  ClickLink("apples");
  ui.Alt('c');
  EXPECT_EQ(TopicId(), "contents");
  ClickLink("pears");
  ui.Click(viewer_->ContentsButton());
  EXPECT_EQ(TopicId(), "contents");
  ui.Key(vkBack);
  EXPECT_EQ(TopicId(), "pears") << "Contents is a step that Back undoes";
}

TEST_F(HelpViewerTest, LinksAreDrawnBlueAndUnderlined) {
  TUi& ui = Open();
  for (const THelpLink& link : Page().Links()) {
    const TRect& r = link.Bounds;
    bool underlined = false;
    // Looks for one row of the link's rectangle that is blue from edge to edge. Letters leave gaps
    // between them, so only an underline running the full width of the link gives such a row.
    for (int y = r.Top; y < r.Bottom && !underlined; ++y) {
      bool row = true;
      for (int x = r.Left; x < r.Right && row; ++x) row = ui.Pixel(Page(), x, y) == clBlue;
      underlined = row;
    }
    EXPECT_TRUE(underlined) << link.Target;
  }
  // Left of the text, inside the margin, is the page's white.
  EXPECT_EQ(ui.Pixel(Page(), 2, 2), clWhite);
}

TEST_F(HelpViewerTest, ScrollsByKeysAndByTheScrollBar) {
  TUi& ui = Open();
  ClickLink("long");
  // One page view shows every topic in turn, so this reference stays good while links are followed
  // and Back is used below.
  THelpPageView& page = Page();
  THelpScrollBar& bar = viewer_->ScrollBar();
  const int line = page.LineStep();
  // Page Down and Page Up move by the window's height less one line, so the last line read stays
  // in view.
  const int screen = page.ClientHeight() - line;
  const int max = page.MaxScrollTop();
  // With less text the steps below would stop at the end of the page before reaching the places
  // expected of them.
  ASSERT_GT(max, 3 * screen);
  EXPECT_EQ(page.ScrollTop(), 0);

  // The steps run on from one another, each starting where the last one left the page. Down, Down,
  // Up leaves it at one line, Page Down takes it to line + screen, Page Up brings it back to one
  // line, and the next Page Up stops at 0 instead of going above the top.
  const struct {
    const char* Name;
    std::function<void()> Act;
    int Expected;
  } steps[] = {
      {"Down", [&] { ui.Key(vkDown); }, line},
      {"Down again", [&] { ui.Key(vkDown); }, 2 * line},
      {"Up", [&] { ui.Key(vkUp); }, line},
      {"Page Down", [&] { ui.Key(vkNext); }, line + screen},
      {"Page Up", [&] { ui.Key(vkPrior); }, line},
      {"Page Up at the top", [&] { ui.Key(vkPrior); }, 0},
      {"End", [&] { ui.Key(vkEnd); }, max},
      {"Down at the end", [&] { ui.Key(vkDown); }, max},
      {"Home", [&] { ui.Key(vkHome); }, 0},
      {"Down arrow",
       [&] {
         // 8 pixels in from the bar's lower end is on its arrow, which moves the page one line
         // like the Down key.
         ui.Click(ui.At(bar, {8, bar.Height() - 8}));
       },
       line},
      {"Up arrow",
       [&] {
         ui.Click(ui.At(bar, {8, 8}));
       },
       0},
      {"Track below the thumb",
       [&] {
         // The thumb moves with the page, so its place is read when the step runs and not when the
         // table is built. A click on the track moves by the full height of the window, one line
         // more than Page Down does.
         ui.Click(ui.At(bar, {8, bar.Thumb().Bottom + 4}));
       },
       page.ClientHeight()},
      {"Track above the thumb",
       [&] {
         ui.Click(ui.At(bar, {8, bar.Thumb().Top - 4}));
       },
       0},
      {"Thumb dragged to the end",
       [&] {
         // The drag ends at the bar's lower edge, further than the thumb can go, and the page has
         // to stop exactly at its end.
         ui.Drag(ui.At(bar, {8, bar.Thumb().Top + 2}), ui.At(bar, {8, bar.Height()}));
       },
       max},
  };
  for (const auto& step : steps) {
    step.Act();
    EXPECT_EQ(page.ScrollTop(), step.Expected) << step.Name;
    // Whether the keys or the bar moved the page, both must show the same place afterwards.
    EXPECT_EQ(bar.Position(), page.ScrollTop()) << step.Name;
  }

  // At the end the last link is in view where it is drawn, and clicking it works.
  const THelpLink last = page.Links().back();
  // Link rectangles are given as scrolled, from the top of the window and not of the whole text.
  // That lets ClickLink click them without adding the scroll position.
  EXPECT_LE(last.Bounds.Bottom, page.ClientHeight());
  EXPECT_GE(last.Bounds.Top, 0);
  ClickLink("contents");
  EXPECT_EQ(TopicId(), "contents");
  ui.Key(vkBack);
  EXPECT_EQ(TopicId(), "long");
  EXPECT_EQ(page.ScrollTop(), max) << "Back returns to where the page was scrolled";
}

TEST_F(HelpViewerTest, TheWheelScrollsThePageWhereverItTurnsOverTheWindow) {
  TUi& ui = Open();
  ClickLink("long");
  THelpPageView& page = Page();
  // One notch of the wheel is three lines.
  const int notch = 3 * page.LineStep();
  // The turns add up, negative notches scrolling down: one notch down gives 1, two more give 3,
  // one up gives 2, and five up would pass the top and stop at 0. The point {-2, 2} is just left
  // of the Contents button, on the bare tool bar.
  const struct {
    const char* Over;
    TPoint At;
    int Notches;
    int Expected;
  } turns[] = {
      {"the page, towards the user", ui.At(page), -1, notch},
      {"the scroll bar", ui.At(viewer_->ScrollBar()), -2, 3 * notch},
      {"the tool bar, away from the user", ui.At(viewer_->ContentsButton(), {-2, 2}), 1, 2 * notch},
      {"a button", ui.At(viewer_->BackButton()), 5, 0},
  };
  for (const auto& turn : turns) {
    ui.Wheel(turn.At, turn.Notches);
    EXPECT_EQ(page.ScrollTop(), turn.Expected) << turn.Over;
    EXPECT_EQ(viewer_->ScrollBar().Position(), page.ScrollTop()) << turn.Over;
  }
}

// Counts the dotted focus frame's pixels just left of a link, in the page's margin.
int FocusDots(TUi& ui, THelpPageView& page, const std::string& target) {
  // Adds up the dots of all links with this target, so the count is that of one frame only where
  // the target occurs once on the page.
  int dots = 0;
  for (const THelpLink& link : page.Links())
    if (link.Target == target)
      for (int y = link.Bounds.Top; y < link.Bounds.Bottom; ++y)
        dots += ui.Pixel(page, link.Bounds.Left - 1, y) == clBlack;
  return dots;
}

TEST_F(HelpViewerTest, TabMovesAVisibleFocusAmongTheLinksAndButtonsAndEnterFollows) {
  TUi& ui = Open();
  THelpPageView& page = Page();
  TWinControl* contents = &viewer_->ContentsButton();
  TWinControl* back = &viewer_->BackButton();
  // What has the focus: a button, or the page and the link framed on it.
  auto focus = [&]() -> std::string {
    if (contents->Focused()) return "Contents";
    if (back->Focused()) return "Back";
    // With no link framed this gives "page " with its trailing space, which is the form the table
    // below expects.
    if (page.Focused()) return "page " + page.FocusedLink();
    return "nothing";
  };
  EXPECT_EQ(focus(), "page ");
  EXPECT_EQ(FocusDots(ui, page, "apples"), 0);

  // Each step starts from the focus the last one left. On the contents page Back is disabled, so
  // Tab goes from Contents round to the first link. Enter then opens the long topic, which enables
  // Back and leaves no link framed. Shift+Tab from there goes to the page's last link, its only
  // one.
  const struct {
    const char* Key;
    std::function<void()> Press;
    const char* Focus;
  } steps[] = {
      {"Tab", [&] { ui.Tab(); }, "page apples"},
      {"Tab", [&] { ui.Tab(); }, "page pears"},
      {"Tab", [&] { ui.Tab(); }, "page long"},
      {"Tab past the last link", [&] { ui.Tab(); }, "Contents"},
      {"Tab skips Back, disabled", [&] { ui.Tab(); }, "page apples"},
      {"Shift+Tab", [&] { ui.ShiftTab(); }, "Contents"},
      {"Shift+Tab into the page", [&] { ui.ShiftTab(); }, "page long"},
      {"Enter", [&] { ui.Key(vkReturn); }, "page "},
      {"Shift+Tab from the top of the page", [&] { ui.ShiftTab(); }, "page contents"},
      {"Tab", [&] { ui.Tab(); }, "Contents"},
      {"Tab to Back, enabled now", [&] { ui.Tab(); }, "Back"},
      {"Enter on Back", [&] { ui.Key(vkReturn); }, "page "},
  };
  for (const auto& step : steps) {
    step.Press();
    EXPECT_EQ(focus(), step.Focus) << step.Key;
    // Only steps that end on a framed link are looked at here, not those on a button or on the
    // page with no link framed.
    if (std::string(step.Focus).starts_with("page ") && !page.FocusedLink().empty()) {
      EXPECT_GT(FocusDots(ui, page, page.FocusedLink()), 3) << step.Key << ": the frame shows";
      for (const THelpLink& link : page.Links())
        if (link.Target == page.FocusedLink()) {
          // This matters most on the long topic, where the link reached by Shift+Tab lies far
          // below the window until the page scrolls to it.
          EXPECT_GE(link.Bounds.Top, 0) << step.Key << ": the framed link is in view";
          EXPECT_LE(link.Bounds.Bottom, page.ClientHeight()) << step.Key;
        }
    }
    // Matches the step that follows the link and not "Enter on Back", which ends on another topic.
    if (std::string(step.Key) == "Enter") {
      EXPECT_EQ(TopicId(), "long");
    }
  }
  EXPECT_EQ(TopicId(), "contents") << "Enter on Back went back";
}

TEST_F(HelpViewerTest, EscapeClosesTheViewerWhereverTheFocusIs) {
  const struct {
    const char* Focus;
    std::function<void(TUi&)> Before;
  } cases[] = {
      {"the page", [](TUi&) {}},
      {"a link", [](TUi& ui) { ui.Tab(); }},
      {"a button",
       [this](TUi& ui) {
         ui.Click(viewer_->ContentsButton());
         ui.ShiftTab();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Focus);
    // Escape destroyed the viewer of the last pass, so each pass opens a new one.
    TUi& ui = Open();
    c.Before(ui);
    ui.Key(vkEscape);
    EXPECT_EQ(THelpViewer::Current(), nullptr);
    EXPECT_EQ(host().Windows(), std::vector<THostWindow>{mainForm_->Window()->HostWindow()});
    EXPECT_EQ(host().ActiveWindow(), mainForm_->Window()->HostWindow());
    // The driver was made for the viewer that has just closed, so it is dropped before another is
    // opened.
    ui_.reset();
  }
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(HelpViewerTest, ResizedItsTextFlowsToTheNewWidth) {
  TUi& ui = Open();
  ClickLink("apples");
  THelpPageView& page = Page();
  EXPECT_EQ(host().Find(viewer_->Window()->HostWindow())->Params.Frame,
            hfResizable | hfMinimize | hfMaximize);
  // The height of the text at the width the viewer opens with, which the narrower and wider
  // layouts are compared to.
  const int wideHeight = page.PageHeight();
  int lastHeight = 0;
  for (const int width : {480, 160, 20, 900}) {
    SCOPED_TRACE(width);
    THostEvent resized;
    resized.Type = THostEventType::Resize;
    resized.Window = viewer_->Window()->HostWindow();
    resized.Width = width;
    // The host counts the window's height from above the client area, so ClientTop() is added to
    // leave 300 pixels for the client.
    resized.Height = viewer_->Window()->ClientTop() + 300;
    host().Post(resized);
    ui.Process();
    EXPECT_EQ(viewer_->ClientWidth(), width);
    EXPECT_EQ(viewer_->ClientHeight(), 300);
    // The scroll bar keeps its width and the page gets the rest, never less than 0 however narrow
    // the window is.
    EXPECT_EQ(page.ClientWidth(), std::max(width - viewer_->ScrollBar().Width(), 0));
    EXPECT_EQ(viewer_->ScrollBar().Left(), page.ClientWidth());
    for (const THelpLink& link : page.Links()) {
      // At 20 pixels the two margins alone are wider than the window. A word too wide for its line
      // is not broken but drawn past the edge, so links cannot be expected to fit there.
      if (width >= 160) {
        EXPECT_LE(link.Bounds.Right, page.ClientWidth() - kHelpMargin);
      }
    }
    // Follows a link at the place the new layout gave it, then goes back to Apples so that the
    // remaining widths measure the same text.
    if (width == 160) {
      EXPECT_GT(page.PageHeight(), wideHeight) << "narrower, the text takes more lines";
      ClickLink("pears");
      EXPECT_EQ(TopicId(), "pears") << "a link is where it is drawn";
      ui.Key(vkBack);
    }
    // After the loop this holds the height at 900, the last and widest of the widths.
    lastHeight = page.PageHeight();
  }
  EXPECT_LE(lastHeight, wideHeight) << "wider again, it takes fewer lines";
}

TEST_F(HelpViewerTest, OpensBesideTheMainWindowWhereTheScreenHasRoom) {
  // The main window is 328 wide. At 3 it ends at 331, where the viewer starts. At 1000 only 272
  // pixels remain on the right, so the viewer goes left, to 1000 - 488 = 512. At 300 on the 1024
  // screen it ends at 628 and the viewer is cut to the 396 left there. At 420 the left side is the
  // larger, with 420 pixels against 276.
  const struct {
    const char* Name;
    TRect Screen;
    int MainLeft;
    // On the 600 screen neither side has enough room, even for a narrower viewer: 269 on the right
    // in one case, 270 on the left in the other. The viewer then keeps its full 488 and overlaps
    // the main window, either ending at the screen's right edge (600 - 488 = 112) or starting at
    // 0.
    int Left, Width;  // of the viewer, outer
  } cases[] = {
      {"room on the right", {0, 0, 1600, 900}, 3, 331, 488},
      {"room on the left", {0, 0, 1600, 900}, 1000, 512, 488},
      {"a little room on the right: narrower", {0, 0, 1024, 768}, 300, 628, 396},
      {"a little room on the left: narrower", {0, 0, 1024, 768}, 420, 0, 420},
      {"no room: at the screen's far edge", {0, 0, 600, 600}, 3, 112, 488},
      {"no room, the main window on the right: at the left edge", {0, 0, 600, 600}, 270, 0, 488},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    host().SetWorkArea(c.Screen);
    mainForm_->SetBounds(c.MainLeft, 68, 328, 268);
    Open();
    EXPECT_EQ(viewer_->Left(), c.Left);
    EXPECT_EQ(viewer_->Width(), c.Width);
    EXPECT_EQ(viewer_->Top(), 68);
    viewer_->Close();
    ui_.reset();
    // Lets the close run to its end before the next pass, because ShowHelp re-uses a viewer that
    // is still open.
    Application->ProcessMessages();
  }
}

TEST_F(HelpViewerTest, ContentsOnTheContentsPageIsNoStepToGoBackTo) {
  TUi& ui = Open();
  ui.Click(viewer_->ContentsButton());
  ui.Alt('c');
  EXPECT_EQ(TopicId(), "contents");
  EXPECT_FALSE(Page().CanGoBack());
  EXPECT_FALSE(viewer_->BackButton().Enabled());
  ClickLink("long");
  ui.Key(vkEnd);
  ui.Click(viewer_->ContentsButton());
  // The second click finds the contents already shown and adds no step. If it did, the first Back
  // below would land on the contents and not on the long topic.
  ui.Click(viewer_->ContentsButton());
  ui.Key(vkBack);
  EXPECT_EQ(TopicId(), "long");
  ui.Key(vkBack);
  EXPECT_EQ(TopicId(), "contents");
  EXPECT_FALSE(Page().CanGoBack());
}

TEST_F(HelpViewerTest, AskingAgainReusesTheWindowAtTheContentsPage) {
  Open();
  ClickLink("apples");
  // The host's window is compared as well as the viewer's address, since a new viewer could be
  // given the address of a destroyed one.
  const THostWindow window = viewer_->Window()->HostWindow();
  EXPECT_TRUE(ShowHelp(file_, HELP_CONTENTS, 0));
  EXPECT_EQ(THelpViewer::Current(), viewer_);
  EXPECT_EQ(viewer_->Window()->HostWindow(), window);
  EXPECT_EQ(host().Windows().size(), 2u);
  EXPECT_EQ(TopicId(), "contents");
  // Asking for help again starts a new history, whereas the Contents button adds a step to the old
  // one.
  EXPECT_FALSE(Page().CanGoBack());
}

TEST_F(HelpViewerTest, HelpQuitClosesTheViewer) {
  Open();
  EXPECT_TRUE(ShowHelp(file_, HELP_QUIT, 0));
  EXPECT_EQ(THelpViewer::Current(), nullptr);
  EXPECT_EQ(host().Windows(), std::vector<THostWindow>{mainForm_->Window()->HostWindow()});
  EXPECT_TRUE(ShowHelp(file_, HELP_QUIT, 0)) << "quitting with no viewer open is no fault";
}

TEST_F(HelpViewerTest, ClosingTheWindowReleasesTheViewerAndNothingElse) {
  Open();
  // A component the viewer owns tells when the viewer is destroyed.
  struct TWatch : TComponent {
    TWatch(TComponent* owner, bool& flag) : TComponent(owner), Flag(flag) {}
    ~TWatch() override { Flag = true; }
    bool& Flag;
  };
  bool destroyed = false;
  // The viewer owns the watch and deletes it with itself, so nothing is deleted here. The flag has
  // to outlive the viewer, because the destructor writes to it.
  new TWatch(viewer_, destroyed);
  THostEvent close;
  close.Type = THostEventType::CloseWindow;
  close.Window = viewer_->Window()->HostWindow();
  host().Post(close);
  // The posted close is only acted on when the queue is run.
  Application->ProcessMessages();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(THelpViewer::Current(), nullptr);
  EXPECT_FALSE(Application->Terminated());
  EXPECT_EQ(host().Windows(), std::vector<THostWindow>{mainForm_->Window()->HostWindow()});

  EXPECT_TRUE(ShowHelp(file_, HELP_CONTENTS, 0)) << "a new request opens a new viewer";
  EXPECT_NE(THelpViewer::Current(), nullptr);
}

TEST_F(HelpViewerTest, AFileItCannotShowIsReportedAndNoWindowIsLeft) {
  const std::string broken = folder_.Write("broken.hlp", "@topic a A\nsee [b](b)\n");
  const struct {
    std::string Name;
    std::vector<std::string> Told;  // parts of the message
  } cases[] = {
      {"no-such-help.HLP", {"Cannot find the file no-such-help.HLP in "}},
      {broken, {"\"" + broken + "\"", "line 2", "\"b\" is not a topic"}},
  };
  // No viewer opens in this test, so the driver is made for the main form.
  TUi ui(host(), *mainForm_);
  // Set before the first call, because the error dialog is shown and answered while ShowHelp is
  // still running.
  ui.AnswerDialogs();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The dialogs of both passes gather in one list, so each pass counts from where it began.
    const size_t before = ui.Dialogs().size();
    EXPECT_FALSE(ShowHelp(c.Name, HELP_CONTENTS, 0));
    ASSERT_EQ(ui.Dialogs().size(), before + 1);
    EXPECT_EQ(ui.Dialogs().back().Title, "Error");
    for (const std::string& part : c.Told)
      EXPECT_NE(ui.Dialogs().back().Text.find(part), std::string::npos) << ui.Dialogs().back().Text;
    EXPECT_EQ(THelpViewer::Current(), nullptr);
    EXPECT_EQ(host().Windows(), std::vector<THostWindow>{mainForm_->Window()->HostWindow()});
  }
}

// What a screen reader is told as the page is read: the page whole as its description
// when it loads (cleared first, so a page shown again is read again), the keyboard back
// on the page from a link followed, each link Tab comes to as the part with the
// keyboard, and a caret that the reader's keys move through the text, each move told.
class TReadingLog : public TAccessibilityListener {
 public:
  // Registers itself for as long as it lives. The destructor has to take it out again, or later
  // changes would be sent to an object that is gone.
  TReadingLog() { SetAccessibilityListener(this); }
  ~TReadingLog() override { SetAccessibilityListener(nullptr); }
  // Records the kind of change and the order, but not which object changed.
  void Changed(TObject&, TAccessibleChange change) override { Told.push_back(change); }
  bool Has(TAccessibleChange change) const {
    return std::find(Told.begin(), Told.end(), change) != Told.end();
  }
  std::vector<TAccessibleChange> Told;
};

TEST_F(HelpViewerTest, AScreenReaderReadsEachPageByItsCaretAndHearsEachLink) {
  TUi& ui = Open();
  const std::string contents = Page().ReadableText();
  EXPECT_EQ(AccessibleView::Description(Page()), contents) << "read as it opens";
  EXPECT_EQ(AccessibleView::Caret(Page()), 0);
  EXPECT_EQ(AccessibleView::FocusedPart(Page()), -1);

  // Made after the viewer is open, so the changes of the first page loading are not in the log.
  TReadingLog log;
  ui.Key(vkTab);
  EXPECT_EQ(AccessibleView::FocusedPart(Page()), 0);
  EXPECT_TRUE(log.Has(TAccessibleChange::PartFocus));
  ui.Key(vkTab);
  EXPECT_EQ(AccessibleView::FocusedPart(Page()), 1);
  // Emptied so that the order checked below is that of the page loaded by Enter alone. Two Tabs
  // have reached part 1, the link to pears.
  log.Told.clear();
  ui.Key(vkReturn);
  ASSERT_EQ(TopicId(), "pears");
  // Description comes twice: once when the old text is cleared and once when the new one is set.
  // The search wants these four next to each other and in this order, with other changes allowed
  // before and after.
  const std::vector<TAccessibleChange> loaded{
      TAccessibleChange::PageLoaded, TAccessibleChange::PartFocus, TAccessibleChange::Description,
      TAccessibleChange::Description};
  EXPECT_TRUE(std::search(log.Told.begin(), log.Told.end(), loaded.begin(), loaded.end()) !=
              log.Told.end())
      << "loaded, the keyboard back on the page, then the page read";
  EXPECT_EQ(AccessibleView::FocusedPart(Page()), -1);
  EXPECT_EQ(AccessibleView::Description(Page()), Page().ReadableText());

  ui.Key(vkBack);
  // The caret counts characters, not bytes, so the text is decoded before places are looked up in
  // it.
  const std::u32string text = DecodeUtf8(Page().ReadableText());
  const int secondLine = static_cast<int>(text.find(U'\n')) + 1;
  // The moves follow on from one another, starting at 0. "Test Help" is 9 characters and its line
  // break the tenth, so Down goes to 10. Ctrl+Right from there passes "Read" and the space at 14,
  // and stops at 15, the start of the next word.
  const struct {
    const char* Keys;
    std::function<void()> Press;
    int Caret;
  } moves[] = {
      {"Down", [&] { ui.Key(vkDown); }, secondLine},
      {"Right", [&] { ui.Key(vkRight); }, secondLine + 1},
      {"Left", [&] { ui.Key(vkLeft); }, secondLine},
      {"Ctrl+Right", [&] { ui.Key(vkRight, {ssCtrl}); },
       static_cast<int>(text.find(U' ', secondLine)) + 1},
      {"Ctrl+Left", [&] { ui.Key(vkLeft, {ssCtrl}); }, secondLine},
      {"Up", [&] { ui.Key(vkUp); }, 0},
      {"End", [&] { ui.Key(vkEnd); }, static_cast<int>(text.size())},
      {"Right at the end", [&] { ui.Key(vkRight); }, static_cast<int>(text.size())},
      {"Home", [&] { ui.Key(vkHome); }, 0},
  };
  for (const auto& move : moves) {
    log.Told.clear();
    const int before = Page().Caret();
    move.Press();
    EXPECT_EQ(Page().Caret(), move.Caret) << move.Keys;
    // A move is told only if the caret really moved: Right at the end of the text leaves it in
    // place and must report nothing.
    EXPECT_EQ(log.Has(TAccessibleChange::Caret), move.Caret != before) << move.Keys;
  }
  EXPECT_EQ(AccessibleView::Description(Page()), "") << "once read by the caret, not again whole";
  AccessibleView::SetCaret(Page(), 5);
  EXPECT_EQ(Page().Caret(), 5) << "a reader reading on moves the caret";
}

// A written example is drawn as written and read out in its words: the page's text, which
// a screen reader reads, holds the words in its place, and a link after it is found at its
// place in that text.
TEST_F(HelpViewerTest, AScreenReaderReadsAWrittenExampleInItsWords) {
  // The square brackets hold what is drawn and the braces what is read out. With round brackets
  // after it, as for pears, the same form is a link.
  const std::string file = folder_.Write(
      "examples.hlp",
      "@topic contents Scales\n"
      "G major is [G A B C D E F# G]{G, A, B, C, D, E, F sharp, G}; see [pears](pears).\n"
      "@topic pears Pears\n"
      "Pears.\n");
  ASSERT_TRUE(ShowHelp(file, HELP_CONTENTS, 0));
  viewer_ = THelpViewer::Current();
  ASSERT_NE(viewer_, nullptr);
  const std::string read = "Scales\nG major is G, A, B, C, D, E, F sharp, G; see pears.";
  EXPECT_EQ(Page().ReadableText(), read);
  EXPECT_EQ(AccessibleView::Description(Page()), read) << "read so as it opens";
  const std::vector<TAccessiblePart> links = AccessibleView::Parts(Page());
  // The written example is not a link, so pears is the only part.
  ASSERT_EQ(links.size(), 1u);
  const std::u32string text = DecodeUtf8(read);
  // The place is counted in the text as read out, which is longer here than the text drawn.
  // TextEnd is one past the last of the 5 letters.
  EXPECT_EQ(links[0].TextStart, static_cast<int>(text.find(U"pears")));
  EXPECT_EQ(links[0].TextEnd, links[0].TextStart + 5);
}

}  // namespace
