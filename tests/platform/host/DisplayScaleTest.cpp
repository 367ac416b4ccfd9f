// A high-density screen: the scale that the user, the desktop's settings or the display
// give, which of them is asked, and input positions mapped back to window pixels.
#include "platform/host/DisplayScale.h"

#include <gtest/gtest.h>

namespace {

// A 14-inch laptop screen (309 x 174 mm), a 24-inch monitor, and what some TVs report:
// their aspect ratio as their size, 16 x 9 cm.
constexpr TDisplayDensity kLaptop{157.8, 157.6, 1920, 1080};
constexpr TDisplayDensity kDenseLaptop{236.7, 236.4, 2880, 1620};
constexpr TDisplayDensity kMonitor{91.8, 91.4, 1920, 1080};
constexpr TDisplayDensity kTvAsAspect{304.8, 304.8, 1920, 1080};
constexpr TDisplayDensity kUnknownSize{0, 0, 1920, 1080};
// A virtual machine's screen whose height in millimetres is made up.
constexpr TDisplayDensity kOddPixels{200, 100, 1920, 1080};

TEST(DesktopScale, TheRequestThenGdkScaleThenXftDpiThenABelievableDisplay) {
  const struct {
    const char* Name;
    int Requested;
    const char* GdkScale;
    const char* Resources;  // null: no X resources to read
    TDisplayDensity Display;
    int Scale;
    bool ReadsResources;  // opens the second connection to the X server
  } cases[] = {
      {"nothing said", 0, "", "", {}, 1, true},
      {"--scale 3 over everything", 3, "2", "Xft.dpi:\t192\n", kDenseLaptop, 3, false},
      {"--scale 1 on a dense desktop", 1, "", "Xft.dpi:\t192\n", {}, 1, false},
      {"GDK_SCALE=2", 0, "2", "", {}, 2, false},
      {"GDK_SCALE=1 over a dense Xft.dpi", 0, "1", "Xft.dpi:\t192\n", {}, 1, false},
      {"GDK_SCALE not a number", 0, "two", "Xft.dpi:\t192\n", {}, 2, true},
      {"GDK_SCALE=0", 0, "0", "", {}, 1, true},
      {"GDK_SCALE out of reach", 0, "100", "", {}, kMaxScale, false},
      {"Xft.dpi 192 among others",
       0,
       "",
       "Xcursor.size:\t48\nXft.dpi:\t192\nXft.hinting:\t1\n",
       {},
       2,
       true},
      {"Xft.dpi 144: one and a half rounds up", 0, "", "Xft.dpi:\t144\n", {}, 2, true},
      {"Xft.dpi 143", 0, "", "Xft.dpi:\t143\n", {}, 1, true},
      {"Xft.dpi 120: one and a quarter", 0, "", "Xft.dpi:\t120\n", {}, 1, true},
      {"Xft.dpi 240", 0, "", "Xft.dpi:\t240\n", {}, 3, true},
      {"Xft.dpi 288, no tab", 0, "", "Xft.dpi: 288", {}, 3, true},
      {"Xft.dpi 96 over a dense display", 0, "", "Xft.dpi:\t96\n", kDenseLaptop, 1, true},
      {"Xft.dpi not a number", 0, "", "Xft.dpi:\tmany\n", kMonitor, 1, true},
      {"no X resources", 0, nullptr, nullptr, kDenseLaptop, 2, false},
      {"a 14-inch laptop at 158 dpi", 0, "", "", kLaptop, 2, true},
      {"a dense laptop at 237 dpi", 0, "", "", kDenseLaptop, 2, true},
      {"a monitor at 92 dpi", 0, "", "", kMonitor, 1, true},
      {"a TV that gives its aspect ratio as its size", 0, "", "", kTvAsAspect, 1, true},
      {"a display of unknown size", 0, "", "", kUnknownSize, 1, true},
      {"pixels far from square", 0, "", "", kOddPixels, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    bool read = false;
    TScaleSources sources{.Requested = c.Requested, .GdkScale = c.GdkScale ? c.GdkScale : ""};
    sources.Display = c.Display;
    if (c.Resources)
      sources.XResources = [&] {
        read = true;
        return std::string(c.Resources);
      };
    EXPECT_EQ(DesktopScale(sources), c.Scale);
    EXPECT_EQ(read, c.ReadsResources);
  }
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
