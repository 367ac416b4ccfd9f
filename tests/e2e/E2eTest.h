// TE2eTest: the fixture of end-to-end tests. Each test gets its own virtual X server;
// programs it launches run on it and are killed when the test ends. The last screenshot
// of a failed test is saved in the build folder as <Suite>.<Test>.ppm. Tests are skipped,
// saying why, when Xvfb or xdotool is not installed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/Process.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"
#include "tests/support/XServer.h"

class TE2eTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TXServer& X() { return *server_; }
  // The virtual screen's size, for a test to choose before SetUp.
  int screenWidth_ = TXServer::kScreenWidth;
  int screenHeight_ = TXServer::kScreenHeight;
  // Starts a program on the virtual display, in `folder` (empty: its own folder), with
  // the environment changed as `env` says (NAME=value, or NAME alone to remove it).
  TProcess& Launch(const std::string& program, const std::vector<std::string>& args = {},
                   const std::vector<std::string>& env = {}, const std::string& folder = "");
  // A screenshot of the whole screen; the last one taken is saved if the test fails.
  const TScreenshot& Screen();
  // Takes screenshots until `holds` is true of one (a program paints in its own time);
  // false when `timeoutMs` passed first.
  bool WaitForScreen(const std::function<bool(const TScreenshot&)>& holds, int timeoutMs = 10000);

 private:
  std::unique_ptr<TXServer> server_;
  std::vector<std::unique_ptr<TProcess>> programs_;
  std::optional<TScreenshot> lastShot_;
};
