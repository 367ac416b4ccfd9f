// The real program on a virtual X server: its window shows the circle, the fifteen discs
// with their names, the title and the three headings where the layout puts them; a real
// double click on a disc fills the fields; the window's close ends the program with 0.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/IconImage.h"
#include "platform/host/Host.h"
#include "tests/e2e/InstalledProgram.h"
#include "tests/e2e/MainWindowE2e.h"
#include "tests/support/TempFolder.h"

// Xlib's macros (None, KeyPress...) clash with the platform's names, so it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A copy of the program alone in a fresh folder, so that no help file is in the folder it
// starts from or beside it; removed afterwards.
class TLoneProgram {
 public:
  TLoneProgram() { std::filesystem::copy_file(TONMIRA_PROGRAM, Path()); }
  std::string Path() const { return (folder_.Path() / "tonmira").string(); }

 private:
  TTempFolder folder_;
};

bool Covered(int x, int y) {
  for (const TKeyRow& row : kKeyTable)
    if (TBox{row.Left, row.Top, kDiscSize, kDiscSize}.Contains(x, y)) return true;
  for (const TBox& b : kHeadings)
    if (b.Contains(x, y)) return true;
  for (const TBox& b : kFields)
    if (b.Contains(x, y)) return true;
  return kTitle.Contains(x, y) || kCoverStrip.Contains(x, y);
}

TEST_F(MainWindowE2eTest, ShowsTheCircleTheDiscsTheTitleAndTheHeadings) {
  Start(TONMIRA_PROGRAM);
  Uncover();
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return AllDiscsShow(s); }))
      << "the fifteen discs did not all show";
  const TScreenshot& shot = Screen();
  for (const TKeyRow& row : kKeyTable) EXPECT_TRUE(DiscShows(shot, row)) << row.Disc;

  // The big circle: 337 across, centred in its box at (23, -7), 337 x 433.
  const double cx = 23 + 337 / 2.0, cy = 41 + 337 / 2.0, r = 337 / 2.0;
  int rim = 0;
  for (int degrees = 0; degrees < 360; degrees += 5) {
    const double a = degrees * std::numbers::pi / 180;
    auto probe = [&](double radius, uint32_t expected) {
      const int x = static_cast<int>(std::floor(cx + radius * std::cos(a)));
      const int y = static_cast<int>(std::floor(cy - radius * std::sin(a)));
      if (Covered(x, y) || y < 0 || y >= kClientHeight) return;
      EXPECT_EQ(HexColor(At(shot, x, y)), HexColor(expected))
          << "at " << degrees << " degrees, client (" << x << ", " << y << ")";
      ++rim;
    };
    probe(r - 1.5, kBlack);
    probe(r - 8, kCircleFill);
    probe(r + 4, kFace);
  }
  EXPECT_GT(rim, 30) << "enough of the circle shows to be checked";

  EXPECT_GT(Ink(shot, kTitle), 100) << "the title";
  for (const TBox& heading : kHeadings) EXPECT_GT(Ink(shot, heading), 20) << "a heading";
  for (const TBox& field : kFields) EXPECT_EQ(Ink(shot, field), 0) << "an empty field";
}

TEST_F(MainWindowE2eTest, DoubleClickOnADiscFillsTheFields) {
  Start(TONMIRA_PROGRAM);
  Uncover();
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return AllDiscsShow(s); }));
  const TKeyRow& g = *FindKeyRow("Panel2");
  DoubleClick(g.Left + 16, g.Top + 16);
  EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) { return FieldsShow(s); }))
      << "the three fields did not fill";
}

TEST_F(MainWindowE2eTest, ARealClickTicksAPlayBoxAndUnticksTheOther) {
  Start(TONMIRA_PROGRAM);
  Uncover();
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return AllDiscsShow(s); }));
  const auto shows = [&](const TScreenshot& s, const TBox& box) {
    return At(s, box.Left, box.Top + 2) == kWhite && Ink(s, {box.Left + 23, box.Top, 90, 17}) > 40;
  };
  EXPECT_TRUE(shows(Screen(), kMajorBox)) << "the major box's square and caption";
  EXPECT_TRUE(shows(Screen(), kMinorBox)) << "the minor box's square and caption";
  Click(kMajorBox);
  EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) {
    return Ticked(s, kMajorBox) && !Ticked(s, kMinorBox);
  })) << "the major box did not tick";
  Click(kMinorBox);
  EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) {
    return Ticked(s, kMinorBox) && !Ticked(s, kMajorBox);
  })) << "the minor box did not tick, or the major one stayed ticked";
}

TEST_F(MainWindowE2eTest, HelpOpensTheViewerBesideTheWindowAndTheWheelScrollsIt) {
  Start(TONMIRA_PROGRAM);
  ChooseHelpCommand(1);
  const unsigned long viewer = X().WaitForWindow("Tonmira Help");
  ASSERT_NE(viewer, 0u) << "no help viewer window";
  const TWindowGeometry g = X().Geometry(viewer);
  EXPECT_GE(g.Left, left_ + kClientWidth) << "the viewer lies over the main window";
  EXPECT_LE(g.Left + g.Width, TXServer::kScreenWidth) << "the viewer runs off the screen";

  // The page's rows below the tool bar, as shown.
  auto page = [&](const TScreenshot& s) {
    std::vector<uint32_t> rows;
    for (int y = g.Top + 60; y < g.Top + g.Height - 10; y += 2)
      for (int x = g.Left + 10; x < g.Left + g.Width - 30; x += 2) rows.push_back(s.Pixel(x, y));
    return rows;
  };
  ASSERT_TRUE(X().WaitForFocus(viewer));
  const std::vector<uint32_t> before = page(Screen());
  X().Click(g.Left + g.Width / 2, g.Top + g.Height / 2, 5);  // the wheel, towards the user
  EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) { return page(s) != before; }))
      << "the wheel did not scroll the page";
  X().Key("Escape");
  EXPECT_TRUE(X().WaitForFocus(window_)) << "Escape did not close the viewer";
}

TEST_F(MainWindowE2eTest, HelpWithoutItsFileSaysSoAndTheProgramCarriesOn) {
  const TLoneProgram lone;
  Start(lone.Path());
  ChooseHelpCommand(1);
  const unsigned long error = X().WaitForWindow("Error");
  EXPECT_NE(error, 0u) << "no message box about the missing help file";
  if (error) X().RequestClose(error);
  ASSERT_TRUE(X().WaitForFocus(window_)) << "the keyboard did not come back to the window";
  Uncover();
  const TKeyRow& c = *FindKeyRow("Panel1");
  DoubleClick(c.Left + 16, c.Top + 16);
  EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) { return Ink(s, kFields[0]) > 20; }))
      << "the window no longer answers";
  X().RequestClose(window_);
  EXPECT_EQ(program_->Wait(10000), 0);
}

// Started from another folder, the program finds its help file: installed, in its data
// folder; in the build tree, beside it.
TEST_F(MainWindowE2eTest, InstalledAndStartedFromTheRootItFindsItsHelpInItsDataFolder) {
  const TInstalledProgram installed;
  Start(installed.Path(), {}, {}, "/");
  ChooseHelpCommand(1);
  EXPECT_NE(X().WaitForWindow("Tonmira Help"), 0u)
      << "the help file in share/tonmira was not found";
}

TEST_F(MainWindowE2eTest, StartedFromAnotherFolderItFindsItsHelpBesideIt) {
  const TTempFolder elsewhere;
  Start(TONMIRA_PROGRAM, {}, {}, elsewhere.Path().string());
  ChooseHelpCommand(1);
  EXPECT_NE(X().WaitForWindow("Tonmira Help"), 0u)
      << "the help file beside the program was not found";
}

TEST_F(MainWindowE2eTest, AfterTheMessageBoxTheKeyboardClosesTheProgram) {
  Start(TONMIRA_PROGRAM);
  ASSERT_TRUE(X().WaitForFocus(window_)) << "the window did not get the keyboard at start";
  ChooseHelpCommand(0);
  const unsigned long box = X().WaitForWindow("Information");
  ASSERT_NE(box, 0u) << "no message box";
  ASSERT_TRUE(X().WaitForFocus(box)) << "the message box did not get the keyboard";
  X().Key("Return");
  ASSERT_TRUE(X().WaitForFocus(window_)) << "the keyboard did not come back to the window";
  // F10 selects File, Down opens it on Close, Return chooses it.
  X().Key("F10");
  X().Key("Down");
  X().Key("Return");
  EXPECT_EQ(program_->Wait(10000), 0);
}

TEST_F(MainWindowE2eTest, MaximizedTheWindowShowsTheFaceColourBeyondItsControls) {
  Start(TONMIRA_PROGRAM);
  Uncover();
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return AllDiscsShow(s); }));
  const int width = TXServer::kScreenWidth - left_, height = TXServer::kScreenHeight - top_;
  X().Resize(window_, width, kMenuBarHeight + height);
  const bool filled = WaitForScreen([&](const TScreenshot& s) {
    return FaceBeyondTheControls(s, width, kMenuBarHeight + height);
  });
  EXPECT_TRUE(filled) << "the area beyond the controls is not the face colour";
  EXPECT_TRUE(AllDiscsShow(Screen())) << "the discs stay where they were";
}

TEST_F(MainWindowE2eTest, WindowCarriesTheProgramsIconAtEverySize) {
  Start(TONMIRA_PROGRAM);
  // The larger pictures follow the first frame.
  std::vector<TIconPicture> icons;
  ASSERT_TRUE(WaitUntil([&] {
    icons = X().Icons(window_);
    return icons.size() >= std::size(kIconSizes);
  })) << "the window's icon has "
      << icons.size() << " pictures";
  EXPECT_EQ(icons.front().Size, 32) << "the window's own icon size comes first";
  std::vector<int> sizes;
  for (const TIconPicture& icon : icons) sizes.push_back(icon.Size);
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, std::vector<int>(std::begin(kIconSizes), std::end(kIconSizes)));

  const TIconPicture& picture = icons.front();
  EXPECT_EQ(picture.Pixels[0], 0u) << "the corner is transparent";
  EXPECT_EQ(picture.Pixels[2 * 32 + 15], 0xFFFF0000u) << "C's red disc, opaque";
  // Every size is the picture's own pixels, each a sharp square (or every other one left
  // out), as in the icon theme's files.
  for (const TIconPicture& icon : icons) {
    int blurred = 0;
    for (int y = 0; y < icon.Size; ++y)
      for (int x = 0; x < icon.Size; ++x)
        blurred +=
            icon.Pixels[static_cast<size_t>(y) * icon.Size + x] !=
            picture.Pixels[static_cast<size_t>(y * 32 / icon.Size) * 32 + x * 32 / icon.Size];
    EXPECT_EQ(blurred, 0) << "pixels of the " << icon.Size << "-pixel picture";
  }
}

TEST_F(MainWindowE2eTest, ClosingTheWindowEndsTheProgramWithZero) {
  Start(TONMIRA_PROGRAM);
  X().RequestClose(window_);
  EXPECT_EQ(program_->Wait(10000), 0);
}

}  // namespace
