// Saves what the headless host's windows showed when a check of a test failed, as BMP
// files named after the test, so a person can look at a failed pixel check:
// <Suite>.<Test>.bmp for the oldest window, <Suite>.<Test>.2.bmp and on for the others,
// in the build folder's tests/failures/. Only a test's first failure is saved: later
// ones mostly follow from it, and the screen is then still the one that was checked.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/HeadlessHost.h"

class TFailureScreens : public ::testing::EmptyTestEventListener {
 public:
  // Saves `host`'s windows at the current test's first failure, until Watch(nullptr).
  static void Watch(const THeadlessHost* host);
  // Saves a picture the test drew off any window (a staff drawn on a bitmap) beside the
  // screens, as <Suite>.<Test>.<what>.bmp; for a check that failed.
  static void SavePicture(int width, int height, const std::vector<TPixel>& pixels,
                          const std::string& what);

 private:
  void OnTestPartResult(const ::testing::TestPartResult& result) override;

  const THeadlessHost* host_ = nullptr;
  std::string name_;  // the test's, as a file name
  bool saved_ = false;
};
