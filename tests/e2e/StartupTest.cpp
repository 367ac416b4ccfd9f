// Start-up that cannot hang: against an X server that takes the connection and never
// answers, the real program says that the display does not answer and ends with status 1
// within its bound; SIGTERM or SIGINT while it waits end it at once with status 0.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/Process.h"

namespace {

// An X server that takes connections and never says a word: a listening socket at the
// abstract address where X clients look first for display :N. Its lock file keeps the
// number from a virtual X server that a test beside this one starts.
class TSilentXServer {
 public:
  TSilentXServer() {
    for (int n = 900 + getpid() % 100; n < 1100; ++n) {
      const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
      const int lockFd = open(lock.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0444);
      if (lockFd < 0) continue;
      const std::string pid =
          std::string(10 - std::to_string(getpid()).size(), ' ') + std::to_string(getpid()) + "\n";
      [[maybe_unused]] const ssize_t written = write(lockFd, pid.data(), pid.size());
      close(lockFd);
      if (Listen("/tmp/.X11-unix/X" + std::to_string(n))) {
        lock_ = lock;
        display_ = ":" + std::to_string(n);
        return;
      }
      unlink(lock.c_str());
    }
    throw std::runtime_error("no display number is free for the silent X server");
  }
  ~TSilentXServer() {
    for (const int fd : clients_) close(fd);
    close(socket_);
    unlink(lock_.c_str());
  }
  TSilentXServer(const TSilentXServer&) = delete;
  TSilentXServer& operator=(const TSilentXServer&) = delete;

  std::string DisplayEnv() const { return "DISPLAY=" + display_; }
  const std::string& Display() const { return display_; }

  // Waits for a client to connect, and keeps its connection without a word; false when
  // none came in time.
  bool WaitForClient(int timeoutMs) {
    pollfd p{socket_, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return false;
    const int client = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return false;
    clients_.push_back(client);
    return true;
  }

 private:
  bool Listen(const std::string& name) {
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (socket_ >= 0 && bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        listen(socket_, 8) == 0)
      return true;
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
    return false;
  }

  int socket_ = -1;
  std::string lock_;
  std::string display_;
  std::vector<int> clients_;
};

TProcess StartAgainst(const TSilentXServer& server) {
  return TProcess({TONMIRA_PROGRAM},
                  {.Env = {server.DisplayEnv(), "WAYLAND_DISPLAY"}, .StderrToOutput = true});
}

TEST(StartupE2eTest, ADisplayThatNeverAnswersIsReportedAndTheProgramEndsWithOne) {
  TSilentXServer server;
  TProcess program = StartAgainst(server);
  ASSERT_TRUE(server.WaitForClient(10000)) << "the program did not connect";
  // The program gives the display 5 seconds.
  EXPECT_EQ(program.ReadAll(30000), "tonmira: cannot open a display: the X display \"" +
                                        server.Display() + "\" (DISPLAY) does not answer\n");
  EXPECT_EQ(program.Wait(0), 1);
}

TEST(StartupE2eTest, SigtermOrSigintWhileItWaitsForTheDisplayEndsItWithZero) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    TSilentXServer server;
    TProcess program = StartAgainst(server);
    ASSERT_TRUE(server.WaitForClient(10000)) << "the program did not connect";
    program.Signal(signal);
    // Sooner than the display's bound, which would end it with 1.
    EXPECT_EQ(program.ReadAll(30000), "");
    EXPECT_EQ(program.Wait(0), 0);
  }
}

}  // namespace
