// The real program under real window managers, as users meet it: a click that brings
// the window to the front acts on what it lands on; the frame maximizes and restores the
// window, whose controls keep their places, and closes it; a second instance opens beside
// the first instead of over it.
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/host/Host.h"
#include "tests/e2e/MainWindowE2e.h"
#include "tests/e2e/WindowManager.h"

namespace {

struct TWindowManagerKind {
  std::string Name;
  // openbox maximizes only a window that it may also resize by its edges.
  bool ResizesWhatItMaximizes = false;
};

// The test's name in ctest's list says which window manager it runs under.
void PrintTo(const TWindowManagerKind& kind, std::ostream* out) {
  *out << kind.Name;
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

class WindowManagerE2eTest : public MainWindowE2eTest,
                             public ::testing::WithParamInterface<TWindowManagerKind> {
 protected:
  void SetUp() override {
    MainWindowE2eTest::SetUp();
    if (IsSkipped()) return;
    const std::string& name = GetParam().Name;
    if (!TProcess::Installed(name))
      GTEST_SKIP() << name << " is not installed (scripts/install-deps.sh installs it)";
    manager_ = std::make_unique<TWindowManager>(X(), name);
  }

  // Gives the focus to a window of the test's own, with a click, as a user leaves the
  // program for another.
  void FocusElsewhere() {
    if (!other_) other_ = X().OpenWindow(700, 560, 300, 160);
    const TWindowGeometry g = X().Geometry(other_);
    X().Click(g.Left + g.Width / 2, g.Top + g.Height / 2);
    ASSERT_TRUE(X().WaitForFocus(other_)) << "the other window did not get the focus";
  }

  // Where the client area now lies, after the window manager moved the window.
  void Follow(const TWindowGeometry& g) {
    left_ = g.Left;
    top_ = g.Top + kMenuBarHeight;
  }
  std::vector<std::string> AllowedActions() {
    return X().AtomNames(window_, "_NET_WM_ALLOWED_ACTIONS");
  }

  std::unique_ptr<TWindowManager> manager_;
  unsigned long other_ = 0;
};

TEST_P(WindowManagerE2eTest, AClickThatActivatesTheWindowActsOnWhatItLandsOn) {
  // The double click plays G's scale: a driver that plays nowhere will do.
  Start(TONMIRA_PROGRAM, {"SDL_AUDIODRIVER=dummy"});
  FocusElsewhere();
  Uncover();
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return AllDiscsShow(s); }))
      << "the drag that activated the window did not pull the cover up";

  FocusElsewhere();
  Click(kMajorBox);
  EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) { return Ticked(s, kMajorBox); }))
      << "the click that activated the window did not tick the box";

  FocusElsewhere();
  const TKeyRow& g = *FindKeyRow("Panel2");
  DoubleClick(g.Left + 16, g.Top + 16);
  EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) { return FieldsShow(s); }))
      << "the double click whose first click activated the window did not show G's texts";
}

TEST_P(WindowManagerE2eTest, MaximizeAndRestoreKeepTheControlsInPlaceAndCloseRunsTheHandler) {
  Start(TONMIRA_PROGRAM);
  Uncover();
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return AllDiscsShow(s); }));
  const TWindowGeometry normal = X().Geometry(window_);
  ASSERT_TRUE(WaitUntil([&] { return Holds(AllowedActions(), "_NET_WM_ACTION_MAXIMIZE_HORZ"); }))
      << "the window manager does not offer to maximize the window";
  EXPECT_TRUE(Holds(AllowedActions(), "_NET_WM_ACTION_MINIMIZE"));
  EXPECT_EQ(Holds(AllowedActions(), "_NET_WM_ACTION_RESIZE"), GetParam().ResizesWhatItMaximizes)
      << "whether the window may be resized by its edges";

  X().RequestMaximize(window_, true);
  ASSERT_TRUE(WaitUntil([&] {
    const TWindowGeometry g = X().Geometry(window_);
    return g.Width > TXServer::kScreenWidth - 20 && g.Height > normal.Height + 200;
  })) << "the window was not maximized";
  // A window manager may move the frame and size the window in two steps, so the place is
  // read again beside each screenshot rather than once when the size first looks right.
  EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) {
    const TWindowGeometry maximized = X().Geometry(window_);
    Follow(maximized);
    return AllDiscsShow(s) && FaceBeyondTheControls(s, maximized.Width, maximized.Height);
  })) << "maximized, the discs are not in their places or the face colour is not beyond them";

  X().RequestMaximize(window_, false);
  ASSERT_TRUE(WaitUntil([&] {
    const TWindowGeometry g = X().Geometry(window_);
    return g.Left == normal.Left && g.Top == normal.Top && g.Width == normal.Width &&
           g.Height == normal.Height;
  })) << "the window did not come back to its place and size";
  Follow(normal);
  EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) { return AllDiscsShow(s); }))
      << "restored, the discs are not in their places";

  X().RequestCloseFromWindowManager(window_);
  EXPECT_EQ(program_->Wait(10000), 0) << "the frame's close did not end the program";
}

TEST_P(WindowManagerE2eTest, ASecondInstanceOpensDownAndRightOfTheFirst) {
  Start(TONMIRA_PROGRAM);
  const TWindowGeometry first = X().Geometry(window_);
  // The layout's place, left 3 and top 68, less the platform's nominal frame and caption.
  EXPECT_EQ(first.Left, 3 + kFrameWidth);
  EXPECT_EQ(first.Top, 68 + kCaptionHeight + kFrameWidth);

  Launch(TONMIRA_PROGRAM);
  const std::vector<unsigned long> shown = X().WaitForWindows("Tonmira", 2);
  ASSERT_EQ(shown.size(), 2u) << "the second instance's window did not show";
  const unsigned long second = shown[0] == window_ ? shown[1] : shown[0];
  const TWindowGeometry g = X().Geometry(second);
  EXPECT_GE(g.Left - first.Left, kCaptionHeight) << "the first window's left edge is hidden";
  EXPECT_GE(g.Top - first.Top, kCaptionHeight) << "the first window's caption is hidden";
  EXPECT_LE(g.Left + g.Width, TXServer::kScreenWidth);
  EXPECT_LE(g.Top + g.Height, TXServer::kScreenHeight);
  const TWindowGeometry firstNow = X().Geometry(window_);
  EXPECT_EQ(firstNow.Left, first.Left) << "the first window moved";
  EXPECT_EQ(firstNow.Top, first.Top) << "the first window moved";
}

INSTANTIATE_TEST_SUITE_P(RealWindowManagers, WindowManagerE2eTest,
                         ::testing::Values(TWindowManagerKind{"openbox", true},
                                           TWindowManagerKind{"icewm", false}),
                         [](const auto& param) { return param.param.Name; });

}  // namespace
