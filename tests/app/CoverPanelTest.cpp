// The cover: a slide panel over the whole main window at start, pulled up by its bottom
// handle to uncover the circle; it never grows back past its start height.
#include "controls/SlidePan.h"
#include "platform/controls/Label.h"
#include "tests/app/MainWindowFixture.h"

namespace {

class TCoverPanelTest : public TMainWindowTest {
 protected:
  void SetUp() override {
    TMainWindowTest::SetUp();
    cover = &Get<TSlidePanel>("SlidePanel1");
  }

  // A point of the handle, which runs along the cover's bottom edge inside its bevel.
  TPoint OnHandle(int y = 3) { return Ui().At(*cover->HandlePanel(), {284, y}); }
  int Bottom() const { return cover->Top() + cover->Height(); }

  TSlidePanel* cover = nullptr;
};

TEST_F(TCoverPanelTest, AtStartItCoversTheWindowBelowAnEightPixelStrip) {
  EXPECT_EQ(cover->BoundsRect(), Bounds(0, 8, 569, 385));
  EXPECT_EQ(Form().WinControls().back(), cover) << "created last, so above every control";
  EXPECT_EQ(cover->HandlePanel()->BoundsRect(), Bounds(1, 378, 567, 6));
  EXPECT_EQ(cover->TabOrder(), 15);
  EXPECT_FALSE(cover->TabStop());
  EXPECT_EQ(cover->Caption(), "");
  Ui().Move(OnHandle());
  EXPECT_EQ(Ui().Host().CurrentCursor(), crVSplit);
}

TEST_F(TCoverPanelTest, RightAfterStartADoubleClickOnADiscDoesNothing) {
  for (const TKeyRow& row : kKeyTable) {
    SCOPED_TRACE(row.Disc);
    DoubleClickDisc(row);
    EXPECT_EQ(Form().Label1->Caption(), "");
    EXPECT_EQ(Form().Label18->Caption(), "");
  }
}

// The bottom edge stays 4 pixels below the pointer while the height is 8 to 385; the
// window's outer height (445) is larger than 385, so MaxSize holds.
TEST_F(TCoverPanelTest, PullingTheHandleUpResizesTheCoverLiveDownToAnEightPixelStrip) {
  ASSERT_EQ(Form().Height(), 445);
  const TPoint press = OnHandle();  // (285, 389)
  Ui().Move(press);
  Ui().Press(press);
  for (int y = press.Y; y >= -20; --y) {
    Ui().Move({press.X, y}, {ssLeft});
    ASSERT_EQ(cover->Top(), 8) << "pointer at " << y;
    ASSERT_EQ(Bottom(), std::max(y + 4, 16)) << "pointer at " << y;
  }
  Ui().Release({press.X, -20});
  EXPECT_EQ(Form().Window()->Capture(), nullptr) << "the release over the menu bar ends it";
  EXPECT_EQ(cover->BoundsRect(), Bounds(0, 8, 569, 8)) << "rows 8 to 15";
  EXPECT_EQ(cover->HandlePanel()->BoundsRect(), Bounds(1, 1, 567, 6));
}

TEST_F(TCoverPanelTest, TheStripCanBeGrabbedAgainButNeverGrowsPast385) {
  Uncover();
  ASSERT_EQ(cover->Height(), 8);
  const TPoint press = OnHandle();  // (285, 12)
  Ui().Move(press);
  Ui().Press(press);
  for (int y = press.Y; y <= 460; ++y) {
    Ui().Move({press.X, y}, {ssLeft});
    ASSERT_EQ(Bottom(), std::min(y + 4, 393)) << "pointer at " << y;
  }
  Ui().Release({press.X, 460});
  EXPECT_EQ(cover->BoundsRect(), Bounds(0, 8, 569, 385));
}

// A disc answers where the cover has left it, and only there.
TEST_F(TCoverPanelTest, DiscsTakeDoubleClicksOnceUncovered) {
  const TPoint press = OnHandle();
  Ui().Drag(press, {press.X, 196});
  ASSERT_EQ(Bottom(), 200);
  for (const TKeyRow& row : kKeyTable) {
    for (int y : {5, 16, 28}) {
      SCOPED_TRACE(testing::Message() << row.Disc << " at row " << row.Top + y);
      Form().Label1->SetCaption("");
      DoubleClickDisc(row, {16, y});
      const bool uncovered = Disc(row).Top() + y >= 200;
      EXPECT_EQ(Form().Label1->Caption(), uncovered ? row.Signature : "");
    }
  }
  Uncover();
  for (const TKeyRow& row : kKeyTable) {
    SCOPED_TRACE(row.Disc);
    Form().Label1->SetCaption("");
    DoubleClickDisc(row);
    EXPECT_EQ(Form().Label1->Caption(), row.Signature);
  }
}

}  // namespace
