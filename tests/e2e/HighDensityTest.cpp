// The real program on a screen that the desktop marks as high density (GDK_SCALE=2): the
// window is twice the size, its faces and frames in 2 x 2 squares while its text and
// circles are drawn at the screen's own resolution, and input at the scaled place of a
// control reaches that control. The desktop's Xft.dpi of 144, and --scale, double it too.
#include <string>

#include <gtest/gtest.h>

#include "platform/host/Host.h"
#include "tests/e2e/MainWindowE2e.h"
#include "tests/e2e/PixelIs.h"

namespace {

constexpr int kScale = 2;
// The window's outer position in the layout, and the platform's nominal frame.
constexpr int kLayoutLeft = 3, kLayoutTop = 68;
// Where "File" stands on the menu bar, and a stretch of the bar with nothing on it.
constexpr TBox kFileTitle{0, 0, 40, kMenuBarHeight};
constexpr TBox kBareBar{120, 0, 200, kMenuBarHeight};

class HighDensityE2eTest : public TE2eTest {
 protected:
  HighDensityE2eTest() {
    screenWidth_ = 1600;
    screenHeight_ = 1200;
  }

  // The screen point of a point of the window's drawable area, given at 1x.
  int ScreenX(int x) const { return left_ + x * kScale; }
  int ScreenY(int y) const { return top_ + y * kScale; }
  // The same for a point of the client area, below the menu bar.
  int ClientY(int y) const { return ScreenY(kMenuBarHeight + y); }

  // Whether the square of a pixel at 1x holds more than one colour: what no enlargement
  // of a picture drawn at 1x can give.
  bool Mixed(const TScreenshot& s, int x, int y) const {
    const uint32_t p = s.Pixel(ScreenX(x), ScreenY(y));
    return s.Pixel(ScreenX(x) + 1, ScreenY(y)) != p || s.Pixel(ScreenX(x), ScreenY(y) + 1) != p ||
           s.Pixel(ScreenX(x) + 1, ScreenY(y) + 1) != p;
  }
  int MixedSquares(const TScreenshot& s, const TBox& box) const {
    int mixed = 0;
    for (int y = box.Top; y < box.Top + box.Height; ++y)
      for (int x = box.Left; x < box.Left + box.Width; ++x) mixed += Mixed(s, x, y);
    return mixed;
  }
  // Screen pixels of the box, given at 1x, other than the face colour.
  int Ink(const TScreenshot& s, const TBox& box) const {
    int ink = 0;
    for (int y = ScreenY(box.Top); y < ScreenY(box.Top + box.Height); ++y)
      for (int x = ScreenX(box.Left); x < ScreenX(box.Left + box.Width); ++x)
        ink += s.Pixel(x, y) != kFace;
    return ink;
  }
  static TBox InClient(TBox box) {
    box.Top += kMenuBarHeight;
    return box;
  }

  int left_ = 0, top_ = 0;
};

TEST_F(HighDensityE2eTest, AnXftDpiOf144OrTheScaleOptionDoublesTheWindow) {
  const struct {
    const char* Name;
    const char* Resources;
    std::vector<std::string> Args;
    int Scale;
  } cases[] = {
      {"Xft.dpi 144", "Xft.dpi:\t144\n", {}, 2},
      {"--scale 3 over Xft.dpi 144", "Xft.dpi:\t144\n", {"--scale", "3"}, 3},
      {"--scale 1", "Xft.dpi:\t192\n", {"--scale=1"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    X().SetResources(c.Resources);
    TProcess& program = Launch(TONMIRA_PROGRAM, c.Args, {"GDK_SCALE"});
    const unsigned long window = X().WaitForWindow("Tonmira");
    ASSERT_NE(window, 0u) << "no window titled \"Tonmira\"";
    const TWindowGeometry g = X().Geometry(window);
    EXPECT_EQ(g.Width, c.Scale * kClientWidth);
    EXPECT_EQ(g.Height, c.Scale * (kMenuBarHeight + kClientHeight));
    X().RequestClose(window);
    EXPECT_EQ(program.Wait(10000), 0);
  }
}

TEST_F(HighDensityE2eTest, TheWindowIsDrawnSharpAtTwiceTheSizeAndInputReachesItsControls) {
  TProcess& program = Launch(TONMIRA_PROGRAM, {}, {"GDK_SCALE=2"});
  const unsigned long window = X().WaitForWindow("Tonmira");
  ASSERT_NE(window, 0u) << "no window titled \"Tonmira\"";
  const TWindowGeometry g = X().Geometry(window);
  EXPECT_EQ(g.Width, kScale * kClientWidth);
  EXPECT_EQ(g.Height, kScale * (kMenuBarHeight + kClientHeight));
  EXPECT_EQ(g.Left, kScale * (kLayoutLeft + kFrameWidth));
  EXPECT_EQ(g.Top, kScale * (kLayoutTop + kCaptionHeight + kFrameWidth));
  const std::vector<TIconPicture> icons = X().Icons(window);
  ASSERT_FALSE(icons.empty()) << "the window has no icon";
  EXPECT_EQ(icons.front().Size, kScale * 32) << "the window's icon is the larger picture";
  left_ = g.Left;
  top_ = g.Top;

  // "File" is drawn at the screen's resolution; the bare bar beside it is the face
  // colour throughout.
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return Ink(s, kFileTitle) > 60; }))
      << "the menu bar did not show";
  EXPECT_GT(MixedSquares(Screen(), kFileTitle), 10) << "\"File\" is only enlarged";
  EXPECT_EQ(Ink(Screen(), kBareBar), 0);

  // The cover, pulled up by its handle where it is drawn at twice the size.
  const int handle = kClientWidth / 2;
  X().MoveMouse(ScreenX(handle), ClientY(389));
  X().ButtonDown();
  for (int y = 389 - 16; y > 12; y -= 16) X().MoveMouse(ScreenX(handle), ClientY(y));
  X().MoveMouse(ScreenX(handle), ClientY(12));
  X().ButtonUp();

  // The disc of G: its circle's edge is smooth at 2x and stays inside the disc, whose
  // corners show the face colour.
  const TKeyRow& key = *FindKeyRow("Panel2");
  const TBox disc = InClient({key.Left, key.Top, kDiscSize, kDiscSize});
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) {
    return s.Pixel(ScreenX(disc.Left + 16), ScreenY(disc.Top)) == kBlack;
  })) << "the cover did not come up";
  const TScreenshot& shot = Screen();
  EXPECT_GT(MixedSquares(shot, {disc.Left, disc.Top, kDiscSize, 4}), 8)
      << "the disc's edge is only enlarged";
  for (const int y : {disc.Top, disc.Top + kDiscSize - 1})
    for (const int x : {disc.Left, disc.Left + kDiscSize - 1}) {
      EXPECT_TRUE(PixelIs(shot, ScreenX(x), ScreenY(y), kFace));
      EXPECT_FALSE(Mixed(shot, x, y)) << "at (" << x << ", " << y << ")";
    }

  // A double click on the disc, at twice its place, fills the fields.
  X().DoubleClick(ScreenX(disc.Left + 16), ScreenY(disc.Top + 16));
  EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) {
    for (const TBox& field : kFields)
      if (Ink(s, InClient(field)) < 40) return false;
    return true;
  })) << "the double click did not fill the fields";

  // Help, then its first item, clicked where they are drawn at twice the size.
  X().Click(ScreenX(81), ScreenY(10));
  X().Click(ScreenX(110), ScreenY(31));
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
