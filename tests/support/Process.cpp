/*
 * Starts a child with fork and exec and keeps the reading end of the pipe that carries its output.
 * The reading methods share buffer_, which FillBuffer fills and the others take from, so text left
 * by one is found by the next. The exit is collected once, by Reap, into status_; until then pid_
 * names our child, and afterwards no signal is sent to it.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "tests/support/Wait.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll and Wait take a negative time as no limit at all.
int MsLeft(Clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

std::vector<std::string> MergedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const std::string& change : changes) {
    const std::string name = change.substr(0, change.find('='));
    // The "=" is part of the match, so a change to HOME leaves HOMEPATH alone. A bare name is
    // removed and not added back.
    std::erase_if(
        env, [&](const std::string& e) { return e.compare(0, name.size() + 1, name + "=") == 0; });
    if (change.find('=') != std::string::npos) env.push_back(change);
  }
  return env;
}

// The pointers lead into the strings themselves, which must stay unchanged until exec; the null
// marks the end of the list for it.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (std::string& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

}  // namespace

TProcess::TProcess(const std::vector<std::string>& argv, const TProcessOptions& options) {
  if (argv.empty()) throw std::runtime_error("no program to start");
  std::vector<std::string> args = argv;
  std::vector<std::string> env = MergedEnvironment(options.Env);
  std::vector<char*> argp = Pointers(args);
  std::vector<char*> envp = Pointers(env);
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe: " + std::string(strerror(errno)));
  // A failed exec reports its errno through this pipe, which closes on a good one.
  int errFds[2];
  if (pipe2(errFds, O_CLOEXEC) != 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    throw std::runtime_error("pipe: " + std::string(strerror(errno)));
  }
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) {
    const int error = errno;
    for (const int fd : {pipeFds[0], pipeFds[1], errFds[0], errFds[1]}) close(fd);
    throw std::runtime_error("fork: " + std::string(strerror(error)));
  }
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took hold, no signal would come, so the child checks that
    // its parent is still the same.
    if (getppid() != parent) _exit(127);
    dup2(pipeFds[1], STDOUT_FILENO);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    // The last redirection wins: StderrFile over StderrToOutput, and that over QuietStderr.
    if (options.QuietStderr) dup2(null, STDERR_FILENO);
    if (options.StderrToOutput) dup2(pipeFds[1], STDERR_FILENO);
    int error = 0;
    if (!options.StderrFile.empty()) {
      const int file = open(options.StderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (file < 0 || dup2(file, STDERR_FILENO) < 0) error = errno;
    }
    // Done only after StderrFile is opened, so a relative path there counts from the caller's
    // directory.
    if (!error && !options.WorkDir.empty() && chdir(options.WorkDir.c_str()) != 0) error = errno;
    if (!error) {
      execvpe(argp[0], argp.data(), envp.data());
      error = errno;
    }
    [[maybe_unused]] const ssize_t written = write(errFds[1], &error, sizeof error);
    _exit(127);
  }
  // If the parent kept these writing ends, neither pipe would come to its end, and the read below
  // would wait forever after a good exec.
  close(pipeFds[1]);
  close(errFds[1]);
  out_ = pipeFds[0];
  int error = 0;
  const ssize_t n = read(errFds[0], &error, sizeof error);
  close(errFds[0]);
  // A good exec gives zero bytes. On failure the constructor throws and the destructor does not
  // run, so the child is collected and the pipe closed here.
  if (n == static_cast<ssize_t>(sizeof error)) {
    Wait(-1);
    close(out_);
    throw std::runtime_error("cannot start " + argv[0] + ": " + strerror(error));
  }
}

TProcess::~TProcess() {
  Kill();
  if (out_ >= 0) close(out_);
}

void TProcess::Kill() {
  // Once collected, the child's number may belong to another process.
  if (status_) return;
  kill(pid_, SIGKILL);
  Wait(-1);
}

void TProcess::Signal(int signal) {
  if (!status_) kill(pid_, signal);
}

bool TProcess::FillBuffer(int timeoutMs) {
  pollfd p{out_, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return false;
  char chunk[4096];
  const ssize_t n = read(out_, chunk, sizeof chunk);
  if (n <= 0) return false;
  buffer_.append(chunk, static_cast<size_t>(n));
  return true;
}

std::optional<std::string> TProcess::ReadLine(int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // The buffer is searched before waiting, so a line already read comes back even with no time
    // left. An unfinished last line stays for ReadAll.
    const size_t end = buffer_.find('\n');
    if (end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return line;
    }
    if (!FillBuffer(MsLeft(deadline))) return std::nullopt;
  }
}

std::optional<std::vector<std::string>> TProcess::ReadUntil(const std::string& prefix,
                                                            int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::vector<std::string> lines;
  while (std::optional<std::string> line = ReadLine(MsLeft(deadline))) {
    lines.push_back(*line);
    if (line->starts_with(prefix)) return lines;
  }
  // The lines taken so far are dropped and cannot be read again.
  return std::nullopt;
}

std::string TProcess::ReadAll(int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (FillBuffer(MsLeft(deadline))) {
  }
  if (!Wait(MsLeft(deadline))) Kill();
  return std::exchange(buffer_, {});
}

void TProcess::Reap(bool block) {
  while (!status_) {
    int status = 0;
    const pid_t r = waitpid(pid_, &status, block ? 0 : WNOHANG);
    // Exit code 3 gives 3, and death by SIGTERM (15) gives 143. If waitpid fails other than by
    // interruption, 137 is recorded so that the loop ends.
    if (r == pid_)
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    else if (r < 0 && errno != EINTR)
      status_ = 128 + SIGKILL;
    else if (r == 0)
      return;
  }
}

std::optional<int> TProcess::Wait(int timeoutMs) {
  if (timeoutMs < 0)
    Reap(true);
  else
    WaitUntil(
        [&] {
          Reap(false);
          return status_.has_value();
        },
        timeoutMs, std::chrono::milliseconds(5));
  return status_;
}

int TProcess::Stop(int timeoutMs) {
  Signal(SIGTERM);
  if (!Wait(timeoutMs)) Kill();
  // Set by now: either Wait collected it, or Kill blocked until it was there.
  return *status_;
}

bool TProcess::Installed(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // With "/usr/bin:/bin", start goes 0, 9, 14, and the loop ends past the size of 13. An empty
  // entry means the current directory.
  while (start <= dirs.size()) {
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::filesystem::path candidate =
        std::filesystem::path(dirs.substr(start, end - start)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}
