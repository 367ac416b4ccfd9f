// The real program's command line, which it reads before it looks for a display: the
// usage and the version on standard output, a wrong option refused with the usage on
// standard error and status 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/FileText.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace {

struct TRun {
  std::string Out, Err;
  std::optional<int> Status;
};

// Runs the program without a display, its two outputs apart.
TRun RunProgram(const std::vector<std::string>& args) {
  const TTempFolder folder;
  const std::filesystem::path errFile = folder.Path() / "stderr";
  std::vector<std::string> argv = {TONMIRA_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  TProcess program(argv, {.Env = {"DISPLAY", "WAYLAND_DISPLAY"}, .StderrFile = errFile});
  TRun run;
  run.Out = program.ReadAll(20000);
  run.Status = program.Wait(5000);
  run.Err = FileText(errFile);
  return run;
}

TEST(CommandLineE2eTest, HelpPrintsTheUsageOnStandardOutput) {
  const TRun run = RunProgram({"--help"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_TRUE(run.Out.starts_with("Usage: tonmira [--soundfont FILE] [--scale N]\n")) << run.Out;
  EXPECT_NE(run.Out.find("--version"), std::string::npos) << run.Out;
  EXPECT_EQ(run.Err, "");
}

TEST(CommandLineE2eTest, VersionPrintsTheProgramsNameAndVersion) {
  const TRun run = RunProgram({"--version"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "tonmira " TONMIRA_VERSION "\n");
}

TEST(CommandLineE2eTest, AnUnknownOptionPrintsTheUsageOnStandardErrorAndExitsWith2) {
  const TRun run = RunProgram({"--bogus"});
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Out, "");
  EXPECT_TRUE(run.Err.starts_with("tonmira: unknown option \"--bogus\"\nUsage: tonmira"))
      << run.Err;
}

}  // namespace
