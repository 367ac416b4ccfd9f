/*
 * Brings up a session bus and the accessibility launcher as child processes, then works with them
 * through short-lived ones: dbus-send sets the switch and a Python client does the reading. The
 * order is fixed, because the address the bus prints goes into ClientEnv, which the launcher,
 * dbus-send and the client are all started with. A failed start throws from the constructor, while
 * a failed client step marks the test as failed and still returns its output.
 */
#include "tests/e2e/AccessibilityBus.h"

#include <unistd.h>

#include <chrono>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/Wait.h"

namespace {

constexpr const char* kLauncher = "/usr/libexec/at-spi-bus-launcher";
constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kClient = E2E_SOURCE_DIR "/accessibility_client.py";

}  // namespace

TAccessibilityBus::TAccessibilityBus(const std::string& display, bool enabled) : display_(display) {
  const std::string home = folder_.Path().string();
  sessionBus_ =
      std::make_unique<TProcess>(std::vector<std::string>{"dbus-daemon", "--session", "--nofork",
                                                          "--nopidfile", "--print-address=1"},
                                 TProcessOptions{.QuietStderr = true});
  const std::optional<std::string> address = sessionBus_->ReadLine(10000);
  if (!address) throw std::runtime_error("the private session bus did not start");
  address_ = *address;
  launcher_ =
      std::make_unique<TProcess>(std::vector<std::string>{kLauncher, "--launch-immediately"},
                                 TProcessOptions{.Env = ClientEnv(), .QuietStderr = true});
  // The launcher keeps the switch in GSettings' memory back-end, which it only has while
  // it runs: setting it waits for the launcher to take its name on the bus.
  const std::string value = enabled ? "boolean:true" : "boolean:false";
  bool set = false;
  // Each try is a new dbus-send, repeated until one exits with 0. The loop also ends when the
  // launcher itself has exited, so a launcher that dies at once is reported without waiting out
  // the ten seconds; `set` tells the two endings apart.
  WaitUntil(
      [&] {
        TProcess send({"dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                       "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                       "string:org.a11y.Status", "string:IsEnabled", "variant:" + value},
                      TProcessOptions{.Env = ClientEnv(), .QuietStderr = true});
        set = send.Wait(10000) == 0;
        return set || launcher_->Wait(0);
      },
      10000, std::chrono::milliseconds(50));
  if (!set) throw std::runtime_error("the accessibility bus launcher did not start");
}

std::vector<std::string> TAccessibilityBus::ClientEnv() const {
  const std::string home = folder_.Path().string();
  // Entries without "=" name variables to be removed, so that the developer's own desktop settings
  // do not lead a program away from this session.
  return {"DBUS_SESSION_BUS_ADDRESS=" + address_,
          "DISPLAY=" + display_,
          "GSETTINGS_BACKEND=memory",
          "XDG_RUNTIME_DIR=" + home,
          "AT_SPI_BUS_ADDRESS",
          "NO_AT_BRIDGE",
          "GTK_A11Y"};
}

std::vector<std::string> TAccessibilityBus::RunClient(
    const std::string& step, const std::vector<std::string>& settings) const {
  std::vector<std::string> env = ClientEnv();
  env.insert(env.end(), settings.begin(), settings.end());
  TProcess client({kPython, kClient, step}, TProcessOptions{.Env = env});
  std::vector<std::string> lines;
  // The output is read to its end before the exit status is asked for, so one second is enough for
  // the wait. A client that has not ended by then has no status, which also differs from 0 and
  // fails the test.
  std::istringstream all(client.ReadAll(60000));
  for (std::string line; std::getline(all, line);) lines.push_back(line);
  const std::optional<int> status = client.Wait(1000);
  std::string said;
  for (const std::string& line : lines) said += line + "\n";
  EXPECT_EQ(status, 0) << "the screen reader's step " << step << " failed:\n" << said;
  return lines;
}

bool TAccessibilityBus::Installed() {
  return TProcess::Installed("dbus-daemon") && TProcess::Installed("dbus-send") &&
         access(kLauncher, X_OK) == 0 && access("/usr/libexec/at-spi2-registryd", X_OK) == 0 &&
         access("/usr/lib/python3/dist-packages/pyatspi/__init__.py", R_OK) == 0;
}
