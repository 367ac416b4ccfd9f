// What the program says before any window opens when it cannot open one: with no font at
// all, which fonts it needs and which package gives them; with a display named that is
// not there, that display; with none named, that none is. Each on standard error, with
// nothing else there, and the program ends with status 1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/ProgramRun.h"

namespace {

class ProgramStart : public testing::Test {
 protected:
  void SetUp() override {
    // A fontconfig configuration that knows no font folder finds no font.
    std::ofstream(noFonts_) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  }
  void TearDown() override { std::filesystem::remove(noFonts_); }

  const std::filesystem::path noFonts_ =
      std::filesystem::temp_directory_path() / ("tonmira-no-fonts-" + std::to_string(getpid()));
};

TEST_F(ProgramStart, SaysWhyItCannotOpenAWindowAndEndsWithOne) {
  const struct {
    std::string Env;
    std::string Message;
  } cases[] = {
      // Without a display as well: the fonts are checked first.
      {"-u DISPLAY -u WAYLAND_DISPLAY FONTCONFIG_FILE='" + noFonts_.string() + "'",
       "tonmira: no font can be found: the windows draw their text in Liberation Sans and "
       "Liberation Serif, which the fonts-liberation2 package installs"},
      // Without XDG_RUNTIME_DIR, a try at Wayland would have libwayland complain.
      {"-u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=:65000",
       "tonmira: cannot open a display: the X display \":65000\" (DISPLAY) cannot be reached"},
      {"-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR",
       "tonmira: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Env);
    const TRun run = RunProgram(c.Env);
    EXPECT_EQ(run.Output, c.Message + "\n") << "nothing but the program's own message";
    EXPECT_EQ(run.Status, 1);
  }
}

}  // namespace
