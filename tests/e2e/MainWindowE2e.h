// The real main window on a virtual X server: its colours and boxes, and a fixture that
// starts the program and drives the window with the real mouse and keyboard.
#pragma once

#include <string>
#include <vector>

#include "app/key_table.h"
#include "platform/forms/Menus.h"
#include "platform/graphics/Color.h"
#include "tests/e2e/E2eTest.h"

inline uint32_t Rgb(TColor c) {
  return ColorToPixel(c) & 0xFFFFFF;
}
inline const uint32_t kFace = Rgb(clBtnFace);
inline const uint32_t kCircleFill = Rgb(clInactiveBorder);
inline const uint32_t kWhite = Rgb(clWhite);
inline const uint32_t kBlack = Rgb(clBlack);
inline const uint32_t kGreyText = Rgb(clGrayText);  // the discs' disabled names

inline constexpr int kClientWidth = 569, kClientHeight = 397;

struct TBox {
  int Left, Top, Width, Height;
  bool Contains(int x, int y) const {
    return x >= Left && y >= Top && x < Left + Width && y < Top + Height;
  }
};

// Labels of the window, at their places in the client area.
inline constexpr TBox kTitle{96, 161, 185, 65};
inline constexpr TBox kHeadings[] = {{368, 32, 105, 16}, {376, 96, 113, 16}, {392, 168, 121, 16}};
inline constexpr TBox kFields[] = {{348, 56, 157, 16}, {352, 112, 209, 16}, {368, 185, 201, 16}};
// The two play boxes.
inline constexpr TBox kMajorBox{384, 248, 145, 17};
inline constexpr TBox kMinorBox{384, 288, 137, 17};
// What stays of the cover once pulled up: its rows 8 to 15.
inline constexpr TBox kCoverStrip{0, 8, kClientWidth, 8};

class MainWindowE2eTest : public TE2eTest {
 protected:
  // Starts the program in `folder` (empty: its own folder) and waits for its window.
  void Start(const std::string& program, const std::vector<std::string>& env = {},
             const std::vector<std::string>& args = {}, const std::string& folder = "") {
    program_ = &Launch(program, args, env, folder);
    window_ = X().WaitForWindow("Tonmira");
    ASSERT_NE(window_, 0u) << "no window titled \"Tonmira\"";
    const TWindowGeometry g = X().Geometry(window_);
    ASSERT_EQ(g.Width, kClientWidth);
    ASSERT_EQ(g.Height, kMenuBarHeight + kClientHeight);
    left_ = g.Left;
    top_ = g.Top + kMenuBarHeight;
  }

  // A pixel of the client area.
  uint32_t At(const TScreenshot& s, int x, int y) const { return s.Pixel(left_ + x, top_ + y); }
  uint32_t AtDisc(const TScreenshot& s, const TKeyRow& row, int x, int y) const {
    return At(s, row.Left + x, row.Top + y);
  }

  // Pulls the cover's handle, along its bottom edge, up to the top with the real mouse.
  // Where there is no cover the drag presses on the bare window, which does nothing.
  void Uncover() {
    const int x = left_ + kClientWidth / 2;
    X().MoveMouse(x, top_ + 389);
    X().ButtonDown();
    for (int y = 389 - 16; y > 12; y -= 16) X().MoveMouse(x, top_ + y);
    X().MoveMouse(x, top_ + 12);
    X().ButtonUp();
  }

  // Pulls the cover up and ticks "play major scale" with the real mouse, waiting for each
  // to show.
  void UncoverAndTickMajor() {
    Uncover();
    ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return AllDiscsShow(s); }))
        << "the cover did not go up";
    Click(kMajorBox);
    ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return Ticked(s, kMajorBox); }))
        << "\"play major scale\" did not tick";
  }

  // Runs a command of the Help menu from the keyboard: F10 selects File, Right twice
  // moves past View to Help, Down opens it on its first item and moves on. The virtual
  // server has no window manager: the program gives its windows the keyboard itself.
  void ChooseHelpCommand(int item) {
    X().MoveMouse(left_ + kClientWidth - 8, top_ + kClientHeight - 2);
    X().Key("F10");
    X().Key("Right");
    X().Key("Right");
    for (int i = 0; i <= item; ++i) X().Key("Down");
    X().Key("Return");
  }

  void DoubleClick(int x, int y) { X().DoubleClick(left_ + x, top_ + y); }

  // A disc shows, with its name in the disabled grey: every pixel of the name's box is the
  // white disc or the grey over it at some coverage of the smoothed letters, nothing darker
  // or coloured, and some of the letters' pixels are all but fully inked (a small or narrow
  // name may have no pixel wholly inside a stroke).
  bool DiscShows(const TScreenshot& s, const TKeyRow& row) const {
    const int grey = kGreyText & 0xFF;
    int ink = 0;
    bool dark = false;
    for (int y = 8; y < 24; ++y)
      for (int x = 8; x < 25; ++x) {
        const uint32_t p = AtDisc(s, row, x, y);
        if (p == kWhite) continue;
        const int level = p & 0xFF;
        if (p != level * 0x010101u || level < grey) return false;
        ++ink;
        dark = dark || level <= grey + (255 - grey) / 8;
      }
    return AtDisc(s, row, 0, 0) == kFace && AtDisc(s, row, 16, 0) == kBlack &&
           AtDisc(s, row, 16, 4) == kWhite && ink >= 12 && dark;
  }
  bool AllDiscsShow(const TScreenshot& s) const {
    for (const TKeyRow& row : kKeyTable)
      if (!DiscShows(s, row)) return false;
    return true;
  }

  // Clicks a box's square.
  void Click(const TBox& box) { X().Click(left_ + box.Left + 6, top_ + box.Top + 8); }
  // The tick's long arm ends at glyph pixel (14, 0), one row down in the box; the empty
  // square's glyph has the window's face there.
  bool Ticked(const TScreenshot& s, const TBox& box) const {
    return At(s, box.Left + 14, box.Top + 1) == Rgb(clBlue);
  }

  // The three fields of the chosen key all show text.
  bool FieldsShow(const TScreenshot& s) const {
    for (const TBox& field : kFields)
      if (Ink(s, field) < 20) return false;
    return true;
  }

  // A window of this drawable size shows the face colour beyond where its controls lie.
  bool FaceBeyondTheControls(const TScreenshot& s, int width, int height) const {
    const int clientHeight = height - kMenuBarHeight;
    for (int y = 0; y < clientHeight; y += 7)
      for (int x = kClientWidth; x < width; x += 7)
        if (At(s, x, y) != kFace) return false;
    for (int y = kClientHeight; y < clientHeight; y += 3)
      for (int x = 0; x < width; x += 7)
        if (At(s, x, y) != kFace) return false;
    return true;
  }

  // Pixels of a box other than the face colour: the ink of its text.
  int Ink(const TScreenshot& s, const TBox& box) const {
    int ink = 0;
    for (int y = box.Top; y < box.Top + box.Height; ++y)
      for (int x = box.Left; x < box.Left + box.Width; ++x)
        if (At(s, x, y) != kFace) ++ink;
    return ink;
  }

  TProcess* program_ = nullptr;
  unsigned long window_ = 0;
  int left_ = 0, top_ = 0;
};
