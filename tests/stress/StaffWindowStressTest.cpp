// Six hundred gestures on the staff and keyboard window while the main window's scales
// and its own sound, with the window closed and opened again every ninety-seven: every
// key, form and tempo shows as chosen, nothing lit is outside what plays, no error box
// comes up, and closed at the end the window leaves nothing behind. In the address
// sanitizer's build its leak checker looks at what is left at exit.
#include <gtest/gtest.h>

#include "app/staff_window.h"
#include "tests/stress/StaffWindowStress.h"

namespace {

constexpr int kSteps = 600;

class StaffWindowStressTest : public PlatformTest {};

TEST_F(StaffWindowStressTest, TheWindowComesThroughALongSessionWhileScalesSound) {
  TForm1* form = nullptr;
  Application->CreateForm(form);
  TUi ui(host(), *form);
  ui.AnswerDialogs();
  const int owned = Application->ComponentCount();
  {
    TStaffWindowStress stress(ui, *form);
    stress.Run(kSteps);
    const TStaffStressTally& tally = stress.Tally();
    EXPECT_EQ(tally.Steps, kSteps);
    EXPECT_EQ(tally.Openings, 1 + (kSteps - 1) / TStaffWindowStress::kReopenEvery);
    EXPECT_EQ(tally.WrongKeys, 0) << "double clicks the window did not follow";
    EXPECT_EQ(tally.WrongForms, 0) << "forms clicked that it did not show";
    EXPECT_EQ(tally.WrongTempos, 0) << "keys that left the tempo elsewhere";
    EXPECT_EQ(tally.StrayLights, 0) << "keys lit that nothing played";
    // A play every three steps, and the main window's scales besides: sound after most
    // steps, and the window's own notes lit often.
    EXPECT_GT(tally.Sounding, kSteps * 3 / 4);
    EXPECT_GT(tally.Lit, kSteps / 3);
  }
  EXPECT_TRUE(ui.Dialogs().empty()) << ui.Dialogs().front().Text;
  TStaffWindow::Current()->Close();
  ui.Process();
  EXPECT_EQ(TStaffWindow::Current(), nullptr);
  EXPECT_EQ(host().Windows(), std::vector<THostWindow>{form->Window()->HostWindow()});
  EXPECT_EQ(Application->ComponentCount(), owned) << "the closed window is gone";
}

}  // namespace
