// What the program says before any window opens when it cannot open one: with no font at
// all, which fonts it needs and which package gives them; with a display named that is
// not there, that display; with none named, that none is. Each on standard error, with
// nothing else there, and the program ends with status 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

class ProgramStart : public testing::Test {
 protected:
  // A fontconfig configuration that knows no font folder finds no font.
  const TTempFolder folder_;
  const std::string noFonts_ =
      folder_.Write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
};

TEST_F(ProgramStart, SaysWhyItCannotOpenAWindowAndEndsWithOne) {
  const struct {
    std::vector<std::string> Env;
    std::string Message;
  } cases[] = {
      // Without a display as well: the fonts are checked first.
      {{"DISPLAY", "WAYLAND_DISPLAY", "FONTCONFIG_FILE=" + noFonts_},
       "tonmira: no font can be found: the windows draw their text in Liberation Sans and "
       "Liberation Serif, which the fonts-liberation2 package installs"},
      // Without XDG_RUNTIME_DIR, a try at Wayland would have libwayland complain.
      {{"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "DISPLAY=:65000"},
       "tonmira: cannot open a display: the X display \":65000\" (DISPLAY) cannot be reached"},
      {{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"},
       "tonmira: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    const TRun run = RunProgram(c.Env);
    EXPECT_EQ(run.Output, c.Message + "\n") << "nothing but the program's own message";
    EXPECT_EQ(run.Status, 1);
  }
}

}  // namespace
