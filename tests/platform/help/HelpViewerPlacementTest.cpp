// Where the help viewer opens beside a main window of the program's size and place, on
// small and large screens at 1x, 2x and 3x: beside it where there is room, else on the
// same screen, and never beyond the screen's work area, which the main window keeps to
// as well.
#include <gtest/gtest.h>

#include "platform/forms/Application.h"
#include "platform/help/HelpViewer.h"
#include "platform/host/HeadlessHost.h"
#include "tests/support/TempFolder.h"

namespace {

// The main window's outer place and size at 1x, and the viewer's own outer size.
constexpr TRect kMainWindow{3, 68, 3 + 577, 68 + 445};
constexpr int kViewerWidth = 488, kViewerHeight = 428;

bool Inside(const TRect& r, const TRect& area) {
  return r.Left >= area.Left && r.Top >= area.Top && r.Right <= area.Right &&
         r.Bottom <= area.Bottom;
}

TEST(HelpViewerPlacement, BesideTheMainWindowWhereThereIsRoomAndAlwaysOnTheScreen) {
  const struct {
    const char* Name;
    int Scale;
    int ScreenWidth, ScreenHeight;  // in screen pixels
    int MainTop;                    // where the main window shows
    TRect Viewer;                   // where the viewer shows
  } cases[] = {
      {"1x, 1024 x 768: narrower on the right", 1, 1024, 768, 68, {580, 68, 1024, 496}},
      {"1x, 1920 x 1080: beside it", 1, 1920, 1080, 68, {580, 68, 1068, 496}},
      {"2x, 1600 x 1000: on the screen's far edge, the main window moved up",
       2,
       1600,
       1000,
       55,
       {312, 55, 800, 483}},
      {"2x, 1366 x 768: shortened too", 2, 1366, 768, 0, {195, 0, 683, 384}},
      {"2x, 3840 x 2160: beside it", 2, 3840, 2160, 68, {580, 68, 1068, 496}},
      {"3x, 2560 x 1600: on the screen's far edge", 3, 2560, 1600, 68, {365, 68, 853, 496}},
      {"3x, 1920 x 1080: shortened to the screen", 3, 1920, 1080, 0, {152, 0, 640, 360}},
      {"3x, 5760 x 3240: beside it", 3, 5760, 3240, 68, {580, 68, 1068, 496}},
  };
  const TTempFolder folder;
  const std::string file = folder.Write("test.hlp", "@topic contents Test Help\nSome help.\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    THeadlessHost host(c.Scale);
    const TRect area{0, 0, c.ScreenWidth / c.Scale, c.ScreenHeight / c.Scale};
    host.SetWorkArea(area);
    InitPlatform(host);
    TForm* main = nullptr;
    Application->CreateForm(main);
    main->SetBounds(kMainWindow.Left, kMainWindow.Top, kMainWindow.Width(), kMainWindow.Height());
    main->Show();
    ASSERT_TRUE(ShowHelp(file, HELP_CONTENTS, 0));
    const THelpViewer* viewer = THelpViewer::Current();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(main->Top(), c.MainTop);
    EXPECT_EQ(main->Left(), kMainWindow.Left);
    EXPECT_EQ(viewer->BoundsRect(), c.Viewer);
    EXPECT_TRUE(Inside(viewer->BoundsRect(), area));
    EXPECT_LE(viewer->Width(), kViewerWidth);
    EXPECT_LE(viewer->Height(), kViewerHeight);
    DonePlatform();
  }
}

}  // namespace
