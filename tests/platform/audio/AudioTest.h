// The sound engine's suites run on a headless host of their own and no window: the
// window thread's part of the message loop that the engine needs, running what other
// threads posted to it, is RunPostedTasks. Every render call runs inside the real-time
// trap, and a test fails when one of them did what real-time code must not.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/host/HeadlessHost.h"
#include "tests/harness/RealTimeTrap.h"

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetHost(&host_);
    host_.SetRenderGuard(&trap_);
  }
  void TearDown() override {
    SetHost(nullptr);
    if (const std::string faults = TRealTimeTrap::TakeFaults(); !faults.empty())
      ADD_FAILURE() << "The sound's render callback did what real-time code must not, " << faults;
  }
  THeadlessHost& host() { return host_; }
  // Runs every task posted to the window thread so far, as the message loop would.
  void RunPostedTasks() {
    while (const auto task = host_.TakePostedTask()) task();
  }

 private:
  THeadlessHost host_;
  TRealTimeTrap trap_;
};
