// Ten thousand double clicks over every disc with the play boxes ticked in turn while
// the scales sound, and a thousand cover drags, on the real main window: every double
// click shows its key, every box click and every drag does what it should, no error box
// comes up, and the window holds no more than it did before. In the address sanitizer's
// build (some 8 s) its leak checker looks at what is left at exit; the memory the
// session holds is measured by the stress_memory benchmark.
#include <gtest/gtest.h>

#include "tests/stress/MainWindowStress.h"

namespace {

constexpr int kDoubleClicks = 10000;
constexpr int kCoverDrags = 1000;

class MainWindowStressTest : public PlatformTest {};

TEST_F(MainWindowStressTest, TheWindowComesThroughALongSessionWhole) {
  TForm1* form = nullptr;
  Application->CreateForm(form);
  TUi ui(host(), *form);
  ui.AnswerDialogs();
  TMainWindowStress stress(ui, *form);
  const int components = form->ComponentCount();
  const int owned = Application->ComponentCount();

  stress.Run(kDoubleClicks, kCoverDrags);

  const TStressTally& tally = stress.Tally();
  EXPECT_EQ(tally.DoubleClicks, kDoubleClicks);
  EXPECT_EQ(tally.CoverDrags, 1 + kCoverDrags) << "the first pulled the cover up";
  EXPECT_EQ(tally.WrongTexts, 0) << "double clicks that did not show their key";
  EXPECT_EQ(tally.WrongBoxes, 0) << "box clicks that left the boxes otherwise";
  EXPECT_EQ(tally.WrongCovers, 0) << "drags that left the cover short of its limit";
  // Two passes over the discs in three play a scale, and a scale sounds on over the next
  // pass: nearly every pull holds sound.
  EXPECT_GT(tally.SoundingPulls, tally.Pulls * 9 / 10) << "of " << tally.Pulls << " pulls";
  EXPECT_TRUE(ui.Dialogs().empty()) << ui.Dialogs().front().Text;
  EXPECT_EQ(host().Windows(), std::vector<THostWindow>{form->Window()->HostWindow()});
  EXPECT_EQ(form->ComponentCount(), components);
  EXPECT_EQ(Application->ComponentCount(), owned);
}

}  // namespace
