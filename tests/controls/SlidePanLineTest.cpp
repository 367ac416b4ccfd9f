// The drag line of stLine drags: where the press puts it, how it looks (horizontal
// stripes from its own top, 4 pixels thick, spanning the handle), that it lies above
// every sibling, and which moves have the parent repaint before the handler returns.
#include <gtest/gtest.h>

#include <vector>

#include "tests/controls/SlidePanFixture.h"

namespace {

// A drag line's pattern starts at its own top: its odd rows are black.
TColor Stripe(int row) {
  return row % 2 == 1 ? ColorToRGB(clBlack) : ColorToRGB(clBtnFace);
}

class SlideLineTest : public SlidePanelTest {
 protected:
  void SetUp() override {
    SlidePanelTest::SetUp();
    panel->SetSlideType(stLine);
  }

  // The presented colours of column x from row `top`, `count` rows down.
  std::vector<TColor> Column(int x, int top, int count) {
    std::vector<TColor> colours;
    for (int y = top; y < top + count; ++y) colours.push_back(Ui().Pixel(x, y));
    return colours;
  }
};

TEST_F(SlideLineTest, APressPutsTheLineOverTheHandleAtThePointerLessTwo) {
  struct Row {
    THandlePosition position;
    TPoint local;
    TRect line;
  };
  const Row rows[] = {
      {hpLeft, {3, 40}, Bounds(102, 81, 4, 118)},
      {hpRight, {3, 40}, Bounds(294, 81, 4, 118)},
      {hpTop, {40, 3}, Bounds(101, 82, 198, 4)},
      {hpBottom, {40, 3}, Bounds(101, 194, 198, 4)},
  };
  Ui();
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "position " << int(row.position));
    panel->SetHandlePosition(row.position);
    const TPoint press = OnHandle(row.local);
    Press(press);
    EXPECT_EQ(slide->BoundsRect(), row.line);
    EXPECT_EQ(slide->Parent(), form);
    EXPECT_EQ(form->WinControls().back(), slide) << "above the slide panel";
    EXPECT_TRUE(slide->Visible());
    Release(press);
    Ui().Host().Advance(1000);
  }
}

TEST_F(SlideLineTest, AHorizontalLineShowsTwoBlackRowsAcrossTheHandle) {
  panel->SetHandlePosition(hpBottom);
  const TColor face = ColorToRGB(clBtnFace), black = ColorToRGB(clBlack);
  const TColor light = ColorToRGB(clBtnHighlight), shadow = ColorToRGB(clBtnShadow);
  // Rows 192 to 199 at x 150: the panel's face, the handle (border, raised bevel around a
  // 2-pixel core, border) and the panel's bottom bevel.
  const std::vector<TColor> handleRows = {face, face, light, face, face, shadow, face, shadow};
  ASSERT_EQ(Column(150, 192, 8), handleRows);

  const TPoint press = OnHandle({40, 3});  // (141, 196): the line takes rows 194 to 197
  Press(press);
  EXPECT_EQ(Column(150, 192, 8),
            (std::vector<TColor>{face, face, face, black, face, black, face, shadow}));
  for (int x = 101; x < 299; ++x)
    for (int y = 194; y < 198; ++y) ASSERT_EQ(Ui().Pixel(x, y), Stripe(y - 194)) << x << "," << y;
  EXPECT_EQ(Ui().Pixel(100, 195), light) << "the panel's left bevel is not covered";
  EXPECT_EQ(Ui().Pixel(299, 195), shadow) << "the panel's right bevel is not covered";

  MoveHeld({141, 150});  // the line moves to rows 148 to 151
  EXPECT_EQ(Column(150, 192, 8), handleRows) << "the old place is repainted";
  for (int y = 148; y < 152; ++y) EXPECT_EQ(Ui().Pixel(150, y), Stripe(y - 148)) << y;

  Release({141, 150});
  EXPECT_EQ(panel->BoundsRect(), Bounds(100, 80, 200, 74));
  // The handle now takes rows 147 to 152, where the line was.
  EXPECT_EQ(Column(150, 147, 6), (std::vector<TColor>{face, light, face, face, shadow, face}));
}

TEST_F(SlideLineTest, AVerticalLineAlternatesBlackAndFaceAlongItsLength) {
  const TPoint press = OnHandle({3, 40});  // (104, 121): the line takes columns 102 to 105
  Press(press);
  for (int y = 81; y < 199; ++y)
    for (int x = 102; x < 106; ++x) ASSERT_EQ(Ui().Pixel(x, y), Stripe(y - 81)) << x << "," << y;
  EXPECT_EQ(Ui().Pixel(104, 80), ColorToRGB(clBtnHighlight)) << "the panel's top bevel";
  EXPECT_EQ(Ui().Pixel(104, 199), ColorToRGB(clBtnShadow)) << "the panel's bottom bevel";
  EXPECT_EQ(Ui().Pixel(101, 100), ColorToRGB(clBtnFace)) << "the handle's border";
  EXPECT_EQ(Ui().Pixel(106, 100), ColorToRGB(clBtnFace)) << "the handle's border";
  Release(press);
}

// The line is attached afresh at every press, so it also covers siblings created after
// the previous drag.
TEST_F(SlideLineTest, TheLineLiesAboveEverySibling) {
  auto sibling = [this](int top) {
    auto* p = new TPanel(form);
    p->SetParent(form);
    p->SetBounds(90, top, 40, 40);
    p->SetColor(clWhite);
    return p;
  };
  sibling(120);
  const TPoint press = OnHandle({3, 3});  // (104, 84): the line takes columns 102 to 105
  ASSERT_EQ(Ui().Pixel(103, 130), ColorToRGB(clWhite));
  Press(press);
  EXPECT_EQ(Ui().Pixel(103, 130), Stripe(130 - 81));
  EXPECT_EQ(Ui().Pixel(103, 131), Stripe(131 - 81));
  Release(press);
  EXPECT_EQ(Ui().Pixel(103, 131), ColorToRGB(clWhite));
  Ui().Host().Advance(1000);

  sibling(160);
  Ui().Process();
  ASSERT_EQ(Ui().Pixel(103, 170), ColorToRGB(clWhite));
  Press(press);
  EXPECT_EQ(form->WinControls().back(), slide);
  EXPECT_EQ(Ui().Pixel(103, 170), Stripe(170 - 81));
  EXPECT_EQ(Ui().Pixel(103, 171), Stripe(171 - 81));
  Release(press);
}

// Moves of a line, and live moves of a top edge, repaint the parent before the handler
// returns; the other live moves leave the repaint to the idle time.
TEST_F(SlideLineTest, LineMovesAndTopEdgeMovesRepaintAtOnce) {
  struct Row {
    THandlePosition position;
    TSlideType type;
    bool atOnce;
  };
  const Row rows[] = {
      {hpLeft, stLine, true},   {hpRight, stLine, true},   {hpTop, stLine, true},
      {hpBottom, stLine, true}, {hpLeft, stFull, false},   {hpRight, stFull, false},
      {hpTop, stFull, true},    {hpBottom, stFull, false},
  };
  std::vector<bool> dirtyAfterMove;
  const TMouseMoveEvent bound = handle->OnMouseMove;
  handle->OnMouseMove = [&](TObject* sender, TShiftState shift, int x, int y) {
    bound(sender, shift, x, y);
    dirtyAfterMove.push_back(form->Window()->HasDirtyRegion());
  };
  Ui();
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message()
                 << "position " << int(row.position) << ", type " << int(row.type));
    panel->SetBounds(100, 80, 200, 120);
    panel->SetHandlePosition(row.position);
    panel->SetSlideType(row.type);
    Ui().Process();
    const TPoint press = OnHandle({3, 3});
    Press(press);
    dirtyAfterMove.clear();
    MoveHeld({press.X + 10, press.Y + 10});
    ASSERT_EQ(dirtyAfterMove.size(), 1u);
    EXPECT_EQ(dirtyAfterMove[0], !row.atOnce);
    Release({press.X + 10, press.Y + 10});
    Ui().Host().Advance(1000);
  }
}

}  // namespace
