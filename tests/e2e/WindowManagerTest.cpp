// The real program under real window managers, as users meet it: a click that brings
// the window to the front acts on what it lands on.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/MainWindowE2e.h"
#include "tests/e2e/WindowManager.h"

namespace {

class WindowManagerE2eTest : public MainWindowE2eTest,
                             public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    MainWindowE2eTest::SetUp();
    if (IsSkipped()) return;
    if (!TProcess::Installed(GetParam()))
      GTEST_SKIP() << GetParam() << " is not installed (scripts/install-deps.sh installs it)";
    manager_ = std::make_unique<TWindowManager>(X(), GetParam());
  }

  // Gives the focus to a window of the test's own, with a click, as a user leaves the
  // program for another.
  void FocusElsewhere() {
    if (!other_) other_ = X().OpenWindow(700, 560, 300, 160);
    const TWindowGeometry g = X().Geometry(other_);
    X().Click(g.Left + g.Width / 2, g.Top + g.Height / 2);
    ASSERT_TRUE(X().WaitForFocus(other_)) << "the other window did not get the focus";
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

INSTANTIATE_TEST_SUITE_P(RealWindowManagers, WindowManagerE2eTest,
                         ::testing::Values("openbox", "icewm"),
                         [](const auto& param) { return param.param; });

}  // namespace
