/*
 * Starts a program with its standard output on a pipe, reads that output line by line against a
 * deadline, and ends the program. The constructor keeps the pipe's read end, and ReadLine gathers
 * bytes from it in a buffer that carries whatever follows one line over to the next call. Stop
 * sets the process id to -1, which tells the destructor that no process is left to kill.
 */
#include "bench/support/Child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string_view>
#include <thread>

extern char** environ;

TChild::TChild(const std::vector<std::string>& argv, const std::string& display,
               const std::vector<std::string>& extraEnv) {
  int out[2];
  // Close-on-exec keeps both ends out of the started program, while the copy made on its standard
  // output lacks that flag and stays open.
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> changes = extraEnv;
  if (!display.empty()) changes.insert(changes.end(), {"DISPLAY=" + display, "WAYLAND_DISPLAY="});
  // A setting given replaces the benchmark's own of that name, which would otherwise be
  // the one a program reads.
  auto changed = [&](std::string_view setting) {
    // The name is compared with its equals sign, so DISPLAY=:5 replaces DISPLAY=:0 but leaves
    // DISPLAY_X=1 alone.
    for (const std::string& c : changes)
      if (setting.starts_with(c.substr(0, c.find('=') + 1))) return true;
    return false;
  };
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (!changed(*e)) env.emplace_back(*e);
  for (const std::string& c : changes)
    if (!c.ends_with('=')) env.push_back(c);
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  args.push_back(nullptr);
  envp.push_back(nullptr);
  const int failed = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // Were this copy left open, the pipe would not report its end after the program exits.
  close(out[1]);
  out_ = out[0];
  if (failed) {
    close(out_);
    throw std::runtime_error("cannot start " + argv[0]);
  }
}

TChild::~TChild() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(out_);
}

std::string TChild::ReadLine(int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  // Fixed once, so output that trickles in without a newline cannot stretch the wait.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return line;
    }
    const int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
    pollfd p{out_, POLLIN, 0};
    if (left <= 0 || poll(&p, 1, left) <= 0) return "";
    char chunk[512];
    const ssize_t n = read(out_, chunk, sizeof chunk);
    if (n <= 0) return "";
    buffer_.append(chunk, static_cast<size_t>(n));
  }
}

// A program that has not ended a few seconds after the request is killed, so that one
// that misses the request cannot hold up the run.
void TChild::Stop() {
  kill(pid_, SIGTERM);
  bool ended = false;
  for (int i = 0; i < 500 && !ended; ++i) {
    // 500 tries 10 ms apart make the five seconds.
    ended = waitpid(pid_, nullptr, WNOHANG) == pid_;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!ended) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  pid_ = -1;
}
