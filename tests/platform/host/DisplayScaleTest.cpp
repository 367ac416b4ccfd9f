// A high-density screen: the scale that the desktop's settings give, and input positions
// mapped back to window pixels.
#include "platform/host/DisplayScale.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopScale, FollowsGdkScaleThenXftDpiThenTheDisplay) {
  const struct {
    const char* Name;
    const char* GdkScale;
    const char* Resources;
    double Dpi;
    int Scale;
  } cases[] = {
      {"nothing said", "", "", 0, 1},
      {"GDK_SCALE=2", "2", "", 0, 2},
      {"GDK_SCALE=1 over a dense Xft.dpi", "1", "Xft.dpi:\t192\n", 0, 1},
      {"GDK_SCALE not a number", "two", "Xft.dpi:\t192\n", 0, 2},
      {"GDK_SCALE=0", "0", "", 0, 1},
      {"GDK_SCALE out of reach", "100", "", 0, 8},
      {"Xft.dpi 192 among others", "", "Xcursor.size:\t48\nXft.dpi:\t192\nXft.hinting:\t1\n", 0, 2},
      {"Xft.dpi 144: not dense enough", "", "Xft.dpi:\t144\n", 0, 1},
      {"Xft.dpi 288", "", "Xft.dpi: 288", 0, 3},
      {"Xft.dpi 96 over a dense display", "", "Xft.dpi:\t96\n", 192, 1},
      {"the display at 192 dpi", "", "", 192, 2},
      {"the display just under", "", "", 191.9, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DesktopScale(c.GdkScale, c.Resources, c.Dpi), c.Scale) << c.Name;
}

TEST(DesktopScale, InputPositionsAndSizesMapBackToWindowPixels) {
  THostEvent e;
  e.X = 5;
  e.Y = -1;
  e.Width = 1139;
  e.Height = 834;
  const THostEvent at2 = ToWindowPixels(e, 2);
  EXPECT_EQ(at2.X, 2);
  EXPECT_EQ(at2.Y, -1) << "a point above the window stays above it";
  EXPECT_EQ(at2.Width, 570) << "the half-covered column at the right edge counts";
  EXPECT_EQ(at2.Height, 417);
  const THostEvent at3 = ToWindowPixels(e, 3);
  EXPECT_EQ(at3.X, 1);
  EXPECT_EQ(at3.Y, -1);
  EXPECT_EQ(at3.Width, 380);
  e.X = -4;
  EXPECT_EQ(ToWindowPixels(e, 3).X, -2);
}

}  // namespace
