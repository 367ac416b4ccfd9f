// A grand staff drawn on a white surface at a scale, and what a reader finds in it: the
// rows of its staff lines, the ink between them.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engraving/GrandStaff.h"
#include "platform/graphics/Canvas.h"
#include "tests/harness/FailureScreens.h"

struct TDrawnStaff {
  static constexpr int kMargin = 4;  // canvas pixels left and right of the frame
  static constexpr TPixel kPaper = 0xFFFFFFFF;

  int Scale = 1;
  // A column that crosses the staff lines alone: after the last note, before the final bar.
  int LinesOnly = 0;
  int Width = 0, Height = 0;  // surface pixels
  std::vector<TPixel> Pixels;

  TDrawnStaff(const TGrandStaff& staff, int scale, const TStaffColors& colors = {})
      : Scale(scale),
        LinesOnly(kMargin * scale +
                  static_cast<int>((staff.Layout().Width - 1.5) * staff.StaffSpace() * scale)),
        Width((staff.Width() + 2 * kMargin) * scale),
        Height(staff.Height() * scale),
        Pixels(static_cast<size_t>(Width) * Height, kPaper) {
    TCanvas canvas;
    canvas.Bind({Pixels.data(), Width, Height, Width}, {0, 0},
                {0, 0, Width / scale, Height / scale}, scale);
    staff.Draw(canvas, {kMargin, 0}, colors);
  }

  TPixel At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
  bool Ink(int x, int y) const { return At(x, y) != kPaper; }

  // The runs of inked rows down column x: [first, last] of each.
  std::vector<std::pair<int, int>> InkRuns(int x) const {
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < Height; ++y) {
      if (!Ink(x, y)) continue;
      if (!runs.empty() && runs.back().second == y - 1)
        runs.back().second = y;
      else
        runs.push_back({y, y});
    }
    return runs;
  }

  // Saves the picture when the test has failed, for a person to look at.
  void SaveIfFailed(const std::string& what) const {
    if (::testing::Test::HasFailure()) TFailureScreens::SavePicture(Width, Height, Pixels, what);
  }
};
