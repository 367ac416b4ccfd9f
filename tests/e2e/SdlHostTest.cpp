// The SDL host on a real X server: where its window appears, what it shows, and which
// events the window system's input becomes, as seen by the probe program.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/forms/Form.h"
#include "tests/e2e/E2eTest.h"
#include "tests/e2e/PixelIs.h"
#include "tests/e2e/SdlHostProbe.h"

namespace {

// Where the probe's drawable area must lie: inside the nominal frame and caption.
constexpr int kAreaLeft = kProbeLeft + kFrameWidth;
constexpr int kAreaTop = kProbeTop + kCaptionHeight + kFrameWidth;
// Drops the top byte so that the probe's colours compare equal to screenshot pixels, which carry
// none: 0xFFE0A020 becomes 0xE0A020.
constexpr uint32_t Rgb(uint32_t pixel) {
  return pixel & 0xFFFFFFu;
}

class SdlHostProbeTest : public TE2eTest {
 protected:
  void SetUp() override {
    TE2eTest::SetUp();
    // A skip in the base class only returns from its own SetUp, so without this check the probe
    // would still be launched.
    if (IsSkipped()) return;
    probe_ = &Launch(SDL_HOST_PROBE, {"120"});
    const auto shown = probe_->ReadUntil("Ready", 20000);
    ASSERT_TRUE(shown) << "the probe did not show its window";
    startLines_ = *shown;
    window_ = X().WaitForWindow(kProbeTitle);
    ASSERT_NE(window_, 0u) << "no window titled \"" << kProbeTitle << "\"";
  }

  TProcess& Probe() { return *probe_; }
  // The probe's output up to and including `line`, less pointer motion, exposure and
  // the keyboard's coming and going.
  std::vector<std::string> LinesUntil(const std::string& line) {
    // `line` may be just the start of what the probe says: "MouseUp" stops at "MouseUp left 50 30
    // []". The match comes before the filtering, so waiting for "Expose" works although that line
    // is then dropped. A timeout records a failure and gives an empty list, which callers must
    // check before using back().
    std::vector<std::string> kept;
    const auto lines = probe_->ReadUntil(line, 10000);
    if (!lines) {
      ADD_FAILURE() << "the probe never said \"" << line << "\"";
      return kept;
    }
    for (const std::string& l : *lines)
      if (!l.starts_with("MouseMove") && l != "Expose" && l != "Activate") kept.push_back(l);
    return kept;
  }
  // Looks at the middle of the 200 by 120 area, well clear of the 8-pixel marker, and waits
  // because the redraw follows the press with some delay.
  bool ScreenShowsFill(uint32_t fill) {
    return WaitForScreen(
        [&](const TScreenshot& s) { return s.Pixel(kAreaLeft + 100, kAreaTop + 60) == Rgb(fill); });
  }

  std::vector<std::string> startLines_;
  unsigned long window_ = 0;

 private:
  TProcess* probe_ = nullptr;
};

TEST_F(SdlHostProbeTest, ShowsTheFramebufferInsideTheNominalFrame) {
  EXPECT_EQ(startLines_.front(),
            "Origin " + std::to_string(kAreaLeft) + " " + std::to_string(kAreaTop));
  const TWindowGeometry g = X().Geometry(window_);
  EXPECT_EQ(g.Left, kAreaLeft);
  EXPECT_EQ(g.Top, kAreaTop);
  EXPECT_EQ(g.Width, kProbeWidth);
  EXPECT_EQ(g.Height, kProbeHeight);

  const TScreenshot& shot = Screen();
  const uint32_t marker = Rgb(kProbeMarkerColor), fill = Rgb(kProbeFills[0]);
  // The marker covers offsets 0 to 7, so (7, 7) is its last pixel and (8, 0) is already fill;
  // (199, 119) is the last pixel of the area.
  EXPECT_TRUE(PixelIs(shot, kAreaLeft, kAreaTop, marker));
  EXPECT_TRUE(PixelIs(shot, kAreaLeft + kProbeMarker - 1, kAreaTop + kProbeMarker - 1, marker));
  EXPECT_TRUE(PixelIs(shot, kAreaLeft + kProbeMarker, kAreaTop, fill));
  EXPECT_TRUE(PixelIs(shot, kAreaLeft + kProbeWidth - 1, kAreaTop + kProbeHeight - 1, fill));
  // One pixel beyond each of the four edges the colour must differ, which catches a picture that
  // is shifted or too large.
  EXPECT_NE(shot.Pixel(kAreaLeft - 1, kAreaTop), marker);
  EXPECT_NE(shot.Pixel(kAreaLeft, kAreaTop - 1), marker);
  EXPECT_NE(shot.Pixel(kAreaLeft + kProbeWidth, kAreaTop + kProbeHeight - 1), fill);
  EXPECT_NE(shot.Pixel(kAreaLeft + kProbeWidth - 1, kAreaTop + kProbeHeight), fill);
}

TEST_F(SdlHostProbeTest, MousePressesArriveWithButtonPlaceAndButtonsHeld) {
  struct Case {
    int XdotoolButton;
    std::string Name;
  };
  // X numbers the middle button 2 and the right one 3. The held list includes the button just
  // pressed and is empty again on its release.
  const Case cases[] = {{1, "left"}, {3, "right"}, {2, "middle"}};
  size_t fill = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    X().Click(kAreaLeft + 50, kAreaTop + 30, c.XdotoolButton);
    EXPECT_EQ(LinesUntil("MouseUp"),
              (std::vector<std::string>{"MouseDown " + c.Name + " 50 30 [" + c.Name + "]",
                                        "MouseUp " + c.Name + " 50 30 []"}));
    // Each press moves on one fill and the last wraps to the first, so the three cases expect
    // fills 1, 2 and 0.
    fill = (fill + 1) % std::size(kProbeFills);
    EXPECT_TRUE(ScreenShowsFill(kProbeFills[fill])) << "the press was not shown";
  }
}

TEST_F(SdlHostProbeTest, PointerMovesCarryTheButtonsHeld) {
  X().MoveMouse(kAreaLeft + 10, kAreaTop + 10);
  X().ButtonDown(1);
  X().MoveMouse(kAreaLeft + 60, kAreaTop + 40);
  X().ButtonUp(1);
  // Reads the raw output, since LinesUntil would drop the MouseMove lines. The move is searched
  // for anywhere in it because other positions may be reported on the way.
  const auto lines = Probe().ReadUntil("MouseUp", 10000);
  ASSERT_TRUE(lines);
  EXPECT_NE(std::find(lines->begin(), lines->end(), "MouseMove 60 40 [left]"), lines->end());
  EXPECT_EQ(lines->back(), "MouseUp left 60 40 []");
}

TEST_F(SdlHostProbeTest, KeysArriveAsKeyCodesWithOneCharacterPerPress) {
  struct Case {
    std::string Keys;                  // as xdotool names them
    std::vector<std::string> Presses;  // in this order
    std::set<std::string> Releases;    // key codes; xdotool lets go of them in any order
  };
  // A modifier's own KeyDown already lists it as held, and a character typed with Alt still gives
  // a Char line. In "Char   []" the middle blank is the character itself; Return, Escape and Tab
  // give no Char.
  const Case cases[] = {
      {"a", {"KeyDown 65 []", "Char a []"}, {"65"}},
      {"shift+a", {"KeyDown 16 [shift]", "KeyDown 65 [shift]", "Char A [shift]"}, {"16", "65"}},
      {"alt+f", {"KeyDown 18 [alt]", "KeyDown 70 [alt]", "Char f [alt]"}, {"18", "70"}},
      {"alt+3", {"KeyDown 18 [alt]", "KeyDown 51 [alt]", "Char 3 [alt]"}, {"18", "51"}},
      {"space", {"KeyDown 32 []", "Char   []"}, {"32"}},
      {"Return", {"KeyDown 13 []"}, {"13"}},
      {"Escape", {"KeyDown 27 []"}, {"27"}},
      {"Tab", {"KeyDown 9 []"}, {"9"}},
      {"F10", {"KeyDown 121 []"}, {"121"}},
      {"Left", {"KeyDown 37 []"}, {"37"}},
      {"Next", {"KeyDown 34 []"}, {"34"}},
  };
  // Without a window manager the keyboard follows the pointer.
  X().MoveMouse(kAreaLeft + 20, kAreaTop + 20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Keys);
    X().Key(c.Keys);
    std::vector<std::string> presses;
    std::set<std::string> releases;
    // Each round reads up to one KeyUp and keeps what came before it as presses. For shift+a the
    // first round brings all three press lines and the second just the other release, so a press
    // arriving after a release would still be compared in order.
    while (releases.size() < c.Releases.size()) {
      const std::vector<std::string> lines = LinesUntil("KeyUp ");
      // An empty list means the wait timed out; leaving here avoids looping on a set that no
      // longer grows, and keeps end() - 1 and back() valid.
      if (lines.empty()) break;
      presses.insert(presses.end(), lines.begin(), lines.end() - 1);
      const std::string& up = lines.back();
      // The key code starts at index 6, after "KeyUp ", and runs to the next blank: "KeyUp 65 []"
      // gives "65".
      releases.insert(up.substr(6, up.find(' ', 6) - 6));
    }
    EXPECT_EQ(presses, c.Presses);
    EXPECT_EQ(releases, c.Releases);
  }
}

TEST_F(SdlHostProbeTest, ShowsItsContentAgainAfterTheWindowSystemLostIt) {
  // Moves off the starting fill first, so the later check needs the current content and not merely
  // the initial picture.
  X().Click(kAreaLeft + 50, kAreaTop + 30);
  ASSERT_TRUE(ScreenShowsFill(kProbeFills[1]));
  X().Remap(window_);
  // Without this wait the check below could pass on the picture from before the remap.
  LinesUntil("Expose");
  EXPECT_TRUE(ScreenShowsFill(kProbeFills[1])) << "the content was not presented again";
}

TEST_F(SdlHostProbeTest, AskingTheWindowToCloseEndsTheProbe) {
  X().RequestClose(window_);
  LinesUntil("CloseWindow");
  EXPECT_EQ(Probe().Wait(10000), 0);
}

// Uses no fixture, since the fixture's SetUp needs a window to appear.
TEST(SdlHostWithoutDisplay, ProgramOnItEndsWithAnErrorStatus) {
  TProcess probe({SDL_HOST_PROBE, "5"},
                 {.Env = {"DISPLAY", "WAYLAND_DISPLAY"}, .QuietStderr = true});
  EXPECT_EQ(probe.Wait(20000), 1);
}

}  // namespace
