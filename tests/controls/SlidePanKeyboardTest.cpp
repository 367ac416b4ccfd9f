// The slide panel worked from the keyboard: Tab comes to it, the arrow keys along its
// handle's axis move the handle all the way, Enter and the space bar toggle, always
// within the limits of a drag, the edge without the handle staying put.
#include "tests/controls/SlidePanFixture.h"

namespace {

class SlidePanKeyboardTest : public SlidePanelTest {
 protected:
  void SetUp() override {
    SlidePanelTest::SetUp();
    panel->SetMinSize(20);
    panel->SetMaxSize(150);
  }
};

TEST_F(SlidePanKeyboardTest, ArrowsMoveTheHandleAllTheWayAndEnterToggles) {
  const struct {
    THandlePosition Handle;
    uint16_t Inward, Outward;
    TRect Collapsed, Expanded;  // from (100, 80, 300, 200)
  } cases[] = {
      {hpLeft, vkRight, vkLeft, {280, 80, 300, 200}, {150, 80, 300, 200}},
      {hpRight, vkLeft, vkRight, {100, 80, 120, 200}, {100, 80, 250, 200}},
      {hpTop, vkDown, vkUp, {100, 180, 300, 200}, {100, 50, 300, 200}},
      {hpBottom, vkUp, vkDown, {100, 80, 300, 100}, {100, 80, 300, 230}},
  };
  panel->SetTabStop(false);
  Ui().Tab();
  ASSERT_TRUE(panel->Focused()) << "Tab comes to it though it is no tab stop";
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "handle " << int(c.Handle));
    panel->SetHandlePosition(c.Handle);
    panel->SetBounds(100, 80, 200, 120);
    Ui().Key(c.Inward);
    EXPECT_EQ(panel->BoundsRect(), c.Collapsed);
    EXPECT_TRUE(panel->Collapsed());
    Ui().Key(c.Inward);
    EXPECT_EQ(panel->BoundsRect(), c.Collapsed);
    Ui().Key(vkReturn);
    EXPECT_EQ(panel->BoundsRect(), c.Expanded);
    EXPECT_FALSE(panel->Collapsed());
    Ui().Key(vkSpace);
    EXPECT_EQ(panel->BoundsRect(), c.Collapsed);
    Ui().Key(c.Outward);
    EXPECT_EQ(panel->BoundsRect(), c.Expanded);
    Ui().Key(c.Inward, {ssShift});
    EXPECT_EQ(panel->BoundsRect(), c.Expanded) << "with Shift the key is not the panel's";
  }
}

TEST_F(SlidePanKeyboardTest, LimitsThatLeaveNoSizeLeaveThePanelAsItIs) {
  panel->SetHandlePosition(hpBottom);
  panel->SetMinSize(20);
  panel->SetMaxSize(10);  // below MinSize: the parent's height bounds it instead
  Ui();
  panel->SetFocus();
  Ui().Key(vkDown);
  EXPECT_EQ(panel->Height(), kPH);
  panel->SetBevelWidth(20);  // the handle and the frame need 46, above MaxSize 40
  panel->SetMaxSize(40);
  panel->SetHeight(60);
  for (uint16_t key : {vkUp, vkDown, vkReturn}) {
    Ui().Key(key);
    EXPECT_EQ(panel->Height(), 60);
  }
}

}  // namespace
