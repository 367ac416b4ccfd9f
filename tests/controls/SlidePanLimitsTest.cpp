// The limits that a press takes for its drag: the minimum from MinSize and the current
// frame, the maximum from MaxSize or the parent's outer size.
#include <gtest/gtest.h>

#include "tests/controls/SlidePanFixture.h"

namespace {

class SlideLimitsTest : public SlidePanelTest {
 protected:
  // One live drag of a left (top) handle that asks for `size`: the near edge moves by
  // the size's difference. True when the panel took it; a refused move leaves it as it was.
  bool Accepts(int size) {
    const TRect start = panel->BoundsRect();
    const bool across = panel->HandlePosition() == hpLeft;
    const TPoint press = OnHandle({3, 3});
    const int travel = (across ? start.Width() : start.Height()) - size;
    const TPoint to =
        across ? TPoint{press.X + travel, press.Y} : TPoint{press.X, press.Y + travel};
    Press(press);
    MoveHeld(to);
    Release(to);
    Ui().Host().Advance(1000);
    const TRect now = panel->BoundsRect();
    panel->SetBounds(start.Left, start.Top, start.Width(), start.Height());
    if (now == start) return false;
    const TRect taken = across ? TRect{start.Right - size, start.Top, start.Right, start.Bottom}
                               : TRect{start.Left, start.Bottom - size, start.Right, start.Bottom};
    EXPECT_EQ(now, taken) << "size " << size;
    return true;
  }

  // Accepts exactly the sizes from `min` to `max`, checked at both ends.
  void ExpectLimits(int min, int max) {
    EXPECT_FALSE(Accepts(min - 1)) << "below the minimum " << min;
    EXPECT_TRUE(Accepts(min)) << "the minimum " << min;
    EXPECT_TRUE(Accepts(max)) << "the maximum " << max;
    EXPECT_FALSE(Accepts(max + 1)) << "above the maximum " << max;
  }
};

TEST_F(SlideLimitsTest, MinSizeBelowTheDefaultMinimumGivesTheDefault) {
  for (int16_t minSize : {int16_t{0}, int16_t{-20}, int16_t{7}}) {
    SCOPED_TRACE(testing::Message() << "MinSize " << minSize);
    panel->SetMinSize(minSize);
    panel->SetMaxSize(150);
    ExpectLimits(8, 150);
  }
}

// The parent is the form: its outer width 408 and height 328 are larger than its client
// area, so the panel reaches past the client area to get there.
TEST_F(SlideLimitsTest, MaxSizeFallsBackToTheParentsOuterSize) {
  struct Row {
    int16_t minSize, maxSize;
    int max;
    const char* what;
  };
  const Row rows[] = {
      {8, 0, kPW, "MaxSize 0"},
      {8, -5, kPW, "MaxSize negative"},
      {50, 40, kPW, "MaxSize below MinSize"},
      {8, kPW, kPW, "MaxSize equal to the parent's Width"},
      {8, kPW + 50, kPW, "MaxSize above the parent's Width"},
      {8, kPW - 1, kPW - 1, "MaxSize just below the parent's Width"},
      {50, 50, 50, "MaxSize equal to MinSize"},
  };
  panel->SetBounds(100, 80, 350, 120);  // right edge 450, past the client area
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    panel->SetMinSize(row.minSize);
    panel->SetMaxSize(row.maxSize);
    ExpectLimits(row.minSize, row.max);
  }
}

TEST_F(SlideLimitsTest, AVerticalHandleIsBoundByTheParentsOuterHeight) {
  panel->SetHandlePosition(hpTop);
  panel->SetBounds(100, 80, 200, 260);  // bottom edge 340
  ExpectLimits(8, kPH);
  panel->SetMaxSize(kPH - 1);
  ExpectLimits(8, kPH - 1);
}

TEST_F(SlideLimitsTest, AMinimumAboveTheMaximumRefusesEveryMove) {
  struct Row {
    THandlePosition position;
    TSlideType type;
  };
  const Row rows[] = {{hpLeft, stFull}, {hpRight, stLine}, {hpTop, stLine}, {hpBottom, stFull}};
  // MaxSize is not below MinSize, so it holds, but the default minimum lies above it.
  panel->SetMinSize(4);
  panel->SetMaxSize(6);
  Ui();
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << int(row.position) << ", " << int(row.type));
    panel->SetHandlePosition(row.position);
    panel->SetSlideType(row.type);
    const TPoint press = OnHandle({3, 3});
    Press(press);
    for (int d = -150; d <= 150; ++d) {
      MoveHeld({press.X + d, press.Y + d});
      ASSERT_EQ(panel->BoundsRect(), Bounds(100, 80, 200, 120)) << "travel " << d;
      if (row.type == stLine) {
        const TPoint line{slide->Left(), slide->Top()};
        ASSERT_EQ(line,
                  (row.position == hpRight ? TPoint{press.X - 2, 81} : TPoint{101, press.Y - 2}))
            << "the line stays at the press";
      }
    }
    Release({press.X + 150, press.Y + 150});
    EXPECT_EQ(panel->BoundsRect(), Bounds(100, 80, 200, 120)) << "after the release";
    Ui().Host().Advance(1000);
  }
}

// The default minimum is the handle plus the frame, taken at each press.
TEST_F(SlideLimitsTest, TheDefaultMinimumFollowsTheFrame) {
  struct Row {
    TPanelBevel outer, inner;
    int bevelWidth, borderWidth;
    int min;
  };
  const Row rows[] = {
      {bvRaised, bvNone, 1, 0, 6 + 2},       {bvNone, bvNone, 1, 0, 6},
      {bvRaised, bvRaised, 1, 0, 6 + 2 + 2}, {bvLowered, bvLowered, 3, 0, 6 + 6 + 6},
      {bvNone, bvLowered, 2, 0, 6 + 4},      {bvRaised, bvNone, 1, 3, 6 + 2 + 6},
      {bvNone, bvNone, 4, 2, 6 + 4},
  };
  panel->SetMinSize(0);
  panel->SetMaxSize(150);
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "bevels " << int(row.outer) << "/" << int(row.inner)
                                    << " of " << row.bevelWidth << ", border " << row.borderWidth);
    panel->SetBevelOuter(row.outer);
    panel->SetBevelInner(row.inner);
    panel->SetBevelWidth(row.bevelWidth);
    panel->SetBorderWidth(row.borderWidth);
    EXPECT_EQ(panel->DefaultMinSize(), row.min);
    ExpectLimits(row.min, 150);
  }
}

TEST_F(SlideLimitsTest, MinSizeKeepsItsValueWhenTheFrameChanges) {
  EXPECT_EQ(panel->MinSize(), 8);
  panel->SetBevelOuter(bvNone);
  EXPECT_EQ(panel->DefaultMinSize(), 6);
  EXPECT_EQ(panel->MinSize(), 8);
  panel->SetMaxSize(150);
  ExpectLimits(8, 150);
  panel->SetBorderWidth(2);
  ExpectLimits(10, 150);
}

}  // namespace
