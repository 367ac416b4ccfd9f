/*
 * Gives control tests a form to work on and ways to compare what is drawn on it. SetUp builds the
 * form with a second control that can take the focus, and Ui drives it. Capture and FinerPixels
 * let pending work finish before they read pixels, while HasFocusFrame only compares two captures
 * taken earlier.
 */
#include "tests/platform/controls/ControlTest.h"

#include <sstream>

void ControlTest::SetUp() {
  PlatformTest::SetUp();
  form = new TForm(Application);
  form->SetBounds(20, 20, 0, 0);
  form->SetClientSize(320, 240);
  form->Font()->SetName("Liberation Sans");
  form->Font()->SetHeight(-13);
  elsewhere = new TPanel(form);
  elsewhere->SetName("Elsewhere");
  elsewhere->SetParent(form);
  elsewhere->SetBounds(280, 200, 30, 30);
  elsewhere->SetTabStop(true);
}

TUi& ControlTest::Ui() {
  // Made on first use, so a derived SetUp can add its controls to the form beforehand.
  if (!ui_) ui_ = std::make_unique<TUi>(host(), *form);
  return *ui_;
}

std::vector<TColor> ControlTest::Capture(const TControl& c) {
  Ui().Process();
  std::vector<TColor> pixels;
  pixels.reserve(static_cast<size_t>(c.Width() * c.Height()));
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) pixels.push_back(Ui().Pixel(c, x, y));
  return pixels;
}

// Counts screen pixels that differ from the top-left one of their square. At scale 2 a square adds
// at most 3; at scale 1 the result is always 0.
int ControlTest::FinerPixels(const TControl& c, const TRect& r) {
  Ui().Process();
  const int scale = host().Scale();
  const THostWindow window = form->Window()->HostWindow();
  const TPoint o = c.WindowOrigin();
  int finer = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) {
      const int sx = (o.X + x) * scale, sy = (o.Y + y) * scale;
      for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i)
          finer += host().ScreenPixel(window, sx + i, sy + j) != host().ScreenPixel(window, sx, sy);
    }
  return finer;
}

::testing::AssertionResult ControlTest::HasFocusFrame(const TControl& c,
                                                      const std::vector<TColor>& shown,
                                                      const std::vector<TColor>& plain,
                                                      const TRect& frame) {
  std::ostringstream wrong;
  int count = 0;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const bool edge = frame.Contains({x, y}) && (x == frame.Left || x == frame.Right - 1 ||
                                                   y == frame.Top || y == frame.Bottom - 1);
      // The same row-by-row order in which Capture stores its pixels.
      const size_t i = static_cast<size_t>(y * c.Width() + x);
      // The frame is dotted: edge pixels with an even x + y are inverted, so (4, 4) changes and
      // (5, 4) does not. Drawing it twice would invert them back and fail.
      const TColor expected = edge && (x + y) % 2 == 0 ? plain[i] ^ 0xFFFFFF : plain[i];
      // Every difference is counted, but only the first five are listed.
      if (shown[i] != expected && count++ < 5) wrong << " (" << x << ", " << y << ")";
    }
  if (count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << count << " pixels differ from the focus frame on (" << frame.Left << ", " << frame.Top
         << ", " << frame.Right << ", " << frame.Bottom << "), first at" << wrong.str();
}
