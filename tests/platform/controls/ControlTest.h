// A small form on the headless host, at the scale the test gives, for the platform's
// general controls: a panel beside them to hold the focus elsewhere, and helpers that
// read a control's pixels back and find the dotted focus frame in them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Panel.h"
#include "tests/harness/Harness.h"

class ControlTest : public PlatformTest {
 protected:
  explicit ControlTest(int scale = 1) : PlatformTest(scale) {}
  void SetUp() override;

  // Shows the form (once) and returns its driver.
  TUi& Ui();
  // The presented colours of a control's client area, row by row, one for each of the
  // window's pixels (the top-left screen pixel of its square).
  std::vector<TColor> Capture(const TControl& c);
  // Screen pixels inside `r` (the control's client coordinates) that differ from the
  // first of their window pixel's square: none where a control was drawn at 1x and
  // enlarged, many where text or a curve was drawn at the screen's own resolution.
  int FinerPixels(const TControl& c, const TRect& r);
  // Whether `shown` is `plain` with the dotted focus frame on `frame` and nowhere else:
  // every other pixel of the frame's edge inverted. Says where it is not.
  ::testing::AssertionResult HasFocusFrame(const TControl& c, const std::vector<TColor>& shown,
                                           const std::vector<TColor>& plain, const TRect& frame);

  TForm* form = nullptr;
  // Something else to hold the focus.
  TPanel* elsewhere = nullptr;

 private:
  std::unique_ptr<TUi> ui_;
};

// The same at 1x and at 2x.
class ScaledControlTest : public ControlTest, public ::testing::WithParamInterface<int> {
 protected:
  ScaledControlTest() : ControlTest(GetParam()) {}
};

// "1x", "2x": the scale a case of a ScaledControlTest suite runs at, as its name.
inline std::string ScaleName(const ::testing::TestParamInfo<int>& scale) {
  return std::to_string(scale.param) + "x";
}
