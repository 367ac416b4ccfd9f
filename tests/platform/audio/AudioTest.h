// The sound engine's suites run on a headless host of their own and no window: the
// window thread's part of the message loop that the engine needs, running what other
// threads posted to it, is RunPostedTasks.
#pragma once

#include <gtest/gtest.h>

#include "platform/host/HeadlessHost.h"

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override { SetHost(&host_); }
  void TearDown() override { SetHost(nullptr); }
  THeadlessHost& host() { return host_; }
  // Runs every task posted to the window thread so far, as the message loop would.
  void RunPostedTasks() {
    while (const auto task = host_.TakePostedTask()) task();
  }

 private:
  THeadlessHost host_;
};
