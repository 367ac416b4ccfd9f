// The SDL host with no display to open refuses to start, and says why: it needs no X
// server, so it runs with the headless suites.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/classes/Exceptions.h"
#include "platform/host/sdl/SdlHost.h"

namespace {

// Unsets the display variables for the length of a test.
class WithoutDisplay {
 public:
  WithoutDisplay() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  ~WithoutDisplay() {
    for (size_t i = 0; i < std::size(kNames); ++i)
      if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
  }

 private:
  static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY"};
  std::vector<std::optional<std::string>> saved_;
};

TEST(SdlHostWithoutDisplay, RefusesToStartAndSaysWhy) {
  WithoutDisplay noDisplay;
  try {
    TSdlHost host;
    FAIL() << "the host started without a display";
  } catch (const EHostError& e) {
    EXPECT_NE(e.Message().find("cannot open a display"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("DISPLAY"), std::string::npos) << e.Message();
  }
}

}  // namespace
