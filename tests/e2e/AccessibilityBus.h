// TAccessibilityBus: a private desktop session for screen readers, for one test: a
// session bus (dbus-daemon) and on it the accessibility bus launcher (at-spi-bus-launcher,
// which starts the accessibility bus, whose registry at-spi2-registryd starts on demand),
// with the desktop's accessibility switched on or off through org.a11y.Status. Programs
// pointed at it (ClientEnv) find it as they would a desktop's; nothing outside the test
// sees it. Ends with the object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

class TAccessibilityBus {
 public:
  // Starts the buses for the X display `display` (":N") and waits until org.a11y.Status
  // holds `enabled`; throws std::runtime_error when they do not come up.
  TAccessibilityBus(const std::string& display, bool enabled);

  // The settings that point a program at this session.
  std::vector<std::string> ClientEnv() const;
  // Runs the screen reader's step `step` of tests/e2e/accessibility_client.py and returns
  // its output, one fact a line; fails the test when it does not end with status 0.
  // `settings` ("NAME=value") tell it another language's texts to look for.
  std::vector<std::string> RunClient(const std::string& step,
                                     const std::vector<std::string>& settings = {}) const;

  static bool Installed();

 private:
  std::string display_;
  TTempFolder folder_;
  std::string address_;
  std::unique_ptr<TProcess> sessionBus_;
  std::unique_ptr<TProcess> launcher_;
};
