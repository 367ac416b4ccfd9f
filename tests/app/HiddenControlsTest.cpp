// What the cover hides on the main window is out of the keyboard's reach until the
// cover is pulled off it; then it works as before.
#include "controls/BtChkBox.h"
#include "controls/SlidePan.h"
#include "platform/controls/Label.h"
#include "tests/app/MainWindowFixture.h"

namespace {

class THiddenControlsTest : public TMainWindowTest {
 protected:
  TBitCheckBox& Major() { return *Form().BitCheckBox1; }
  TBitCheckBox& Minor() { return *Form().BitCheckBox2; }
  TSlidePanel& Cover() { return Get<TSlidePanel>("SlidePanel1"); }
  bool Hidden(const TKeyRow& row) { return Disc(row).IsCovered(); }
};

// The keyboard is on the cover, the one thing to see; no key takes it anywhere else.
TEST_F(THiddenControlsTest, UnderTheCoverNoKeyTicksABoxOrReachesADisc) {
  for (TWinControl* c : {static_cast<TWinControl*>(&Major()), static_cast<TWinControl*>(&Minor())})
    EXPECT_TRUE(c->IsCovered()) << c->Name();
  for (const TKeyRow& row : kKeyTable) EXPECT_TRUE(Hidden(row)) << row.Disc;
  for (uint16_t key : {vkTab, vkRight, vkLeft, vkHome, vkEnd}) {
    Ui().Key(key);
    Ui().Key(key, {ssShift});
    Ui().Type('p');
    EXPECT_EQ(Form().Window()->Focused(), &Cover()) << "key " << key;
  }
  EXPECT_FALSE(Major().Checked());
  EXPECT_FALSE(Minor().Checked());
  EXPECT_EQ(Form().Label1->Caption(), "");
  EXPECT_EQ(Cover().Height(), 385);
}

TEST_F(THiddenControlsTest, UncoveredTheBoxesTakeTabAndTheSpaceBarAsBefore) {
  Uncover();
  EXPECT_FALSE(Major().IsCovered());
  for (const TKeyRow& row : kKeyTable) EXPECT_FALSE(Hidden(row)) << row.Disc;
  for (int i = 0; i < 20 && !Major().Focused(); ++i) Ui().Tab();
  ASSERT_TRUE(Major().Focused()) << "Tab never came to the box";
  Ui().Type(' ');
  EXPECT_TRUE(Major().Checked());
  Ui().Tab();
  EXPECT_TRUE(Minor().Focused());
  Ui().Type(' ');
  EXPECT_TRUE(Minor().Checked());
  EXPECT_FALSE(Major().Checked());
}

// Pulled down again by the mouse over a box that has the focus, the cover takes the
// keyboard away from it.
TEST_F(THiddenControlsTest, TheCoverPulledBackOverTheFocusedBoxTakesTheKeyboardFromIt) {
  Uncover();
  Ui().Click(Major());
  ASSERT_TRUE(Major().Focused());
  const int x = Cover().Width() / 2;
  Ui().Drag({x, Cover().Top() + Cover().Height() - 4}, {x, 460});
  ASSERT_EQ(Cover().Height(), 385);
  EXPECT_FALSE(Major().Focused());
  Ui().Type(' ');
  EXPECT_TRUE(Major().Checked()) << "ticked by the click, and the space bar leaves it";
}

}  // namespace
