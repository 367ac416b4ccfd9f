// How many connections the real program makes to the X server, as the server's audit
// log counts them: with GDK_SCALE set, no more than a bare SDL window makes, since
// nothing is left for the X resources to decide; without it, one more, which reads them.
#include <sys/types.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace {

// A virtual X server that logs every client's connection, with the client's process.
class TAuditedXServer {
 public:
  TAuditedXServer()
      : log_((folder_.Path() / "audit.log").string()),
        server_({"/bin/sh", "-c",
                 "exec Xvfb -displayfd 1 -audit 4 -nolisten tcp -screen 0 1024x768x24 2>'" + log_ +
                     "'"}) {
    const std::optional<std::string> number = server_.ReadLine(20000);
    if (!number || number->empty()) throw std::runtime_error("Xvfb did not start");
    display_ = "DISPLAY=:" + *number;
  }

  // Starts the program and waits until its window with this title shows; the number of
  // connections it made by then, or -1 when no window came.
  int ConnectionsToShow(const std::string& program, const std::string& title,
                        const std::vector<std::string>& env) {
    std::vector<std::string> fullEnv = env;
    fullEnv.push_back(display_);
    TProcess started({program}, {.Env = fullEnv, .QuietStderr = true});
    TProcess search({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"},
                    {.Env = {display_}});
    if (search.ReadAll(20000).empty()) return -1;
    const std::string mark = "pid=" + std::to_string(started.Pid()) + " )";
    std::ifstream in(log_);
    int connections = 0;
    for (std::string line; std::getline(in, line);)
      connections += line.find(" connected ") != std::string::npos && line.ends_with(mark);
    return connections;
  }

 private:
  TTempFolder folder_;
  std::string log_;
  TProcess server_;
  std::string display_;
};

TEST(XConnectionsE2eTest, WithGdkScaleSetTheProgramMakesNoSecondConnection) {
  for (const char* tool : {"Xvfb", "xdotool"})
    if (!TProcess::Installed(tool)) GTEST_SKIP() << tool << " is not installed";
  TAuditedXServer server;
  const int bare = server.ConnectionsToShow(BARE_SDL_WINDOW, "bare SDL window", {});
  ASSERT_GT(bare, 0) << "the bare SDL window did not show";
  EXPECT_EQ(server.ConnectionsToShow(TONMIRA_PROGRAM, "Tonmira", {"GDK_SCALE=2"}), bare);
  EXPECT_EQ(server.ConnectionsToShow(TONMIRA_PROGRAM, "Tonmira", {"GDK_SCALE"}), bare + 1);
}

}  // namespace
