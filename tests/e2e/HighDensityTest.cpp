// The real program on a screen that the desktop marks as high density (GDK_SCALE=2): the
// window is twice the size, each of its pixels a 2 x 2 square, and a click at the scaled
// place of a control reaches that control.
#include <string>

#include <gtest/gtest.h>

#include "platform/host/Host.h"
#include "tests/e2e/MainWindowE2e.h"

namespace {

constexpr int kScale = 2;
// The window's outer position in the layout, and the platform's nominal frame.
constexpr int kLayoutLeft = 3, kLayoutTop = 68;

class HighDensityE2eTest : public TE2eTest {
 protected:
  HighDensityE2eTest() {
    screenWidth_ = 1600;
    screenHeight_ = 1200;
  }

  // The screen point of a point of the window's drawable area, given at 1x.
  int ScreenX(int x) const { return left_ + x * kScale; }
  int ScreenY(int y) const { return top_ + y * kScale; }

  int left_ = 0, top_ = 0;
};

TEST_F(HighDensityE2eTest, TheWindowIsDrawnTwiceTheSizeAndClicksReachTheirControls) {
  TProcess& program = Launch(TONMIRA_PROGRAM, {}, {"GDK_SCALE=2"});
  const unsigned long window = X().WaitForWindow("Tonmira");
  ASSERT_NE(window, 0u) << "no window titled \"Tonmira\"";
  const TWindowGeometry g = X().Geometry(window);
  EXPECT_EQ(g.Width, kScale * kClientWidth);
  EXPECT_EQ(g.Height, kScale * (kMenuBarHeight + kClientHeight));
  EXPECT_EQ(g.Left, kScale * (kLayoutLeft + kFrameWidth));
  EXPECT_EQ(g.Top, kScale * (kLayoutTop + kCaptionHeight + kFrameWidth));
  left_ = g.Left;
  top_ = g.Top;

  // The menu bar's "File" and the cover's top edge, drawn as 2 x 2 squares.
  bool squares = false;
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) {
    int ink = 0;
    squares = true;
    for (int y = 0; y < kMenuBarHeight + 12; ++y)
      for (int x = 0; x < 40; ++x) {
        const uint32_t p = s.Pixel(ScreenX(x), ScreenY(y));
        ink += p != kFace;
        squares = squares && s.Pixel(ScreenX(x) + 1, ScreenY(y)) == p &&
                  s.Pixel(ScreenX(x), ScreenY(y) + 1) == p &&
                  s.Pixel(ScreenX(x) + 1, ScreenY(y) + 1) == p;
      }
    return ink > 30;
  })) << "the menu bar did not show";
  EXPECT_TRUE(squares) << "the window's pixels are not 2 x 2 squares";

  // Help, then its first item, clicked where they are drawn at twice the size.
  X().Click(ScreenX(46), ScreenY(10));
  X().Click(ScreenX(75), ScreenY(31));
  const unsigned long box = X().WaitForWindow("Information");
  ASSERT_NE(box, 0u) << "the clicks did not reach Help > message";
  EXPECT_GT(X().Geometry(box).Width, 300 * kScale) << "the message box is drawn at scale too";
  ASSERT_TRUE(X().WaitForFocus(box));
  X().Key("Return");
  ASSERT_TRUE(X().WaitForFocus(window));
  X().Key("F10");
  X().Key("Down");
  X().Key("Return");
  EXPECT_EQ(program.Wait(10000), 0);
}

}  // namespace
