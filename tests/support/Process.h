// TProcess: a child program of a test or a benchmark. Its standard output is read line
// by line; its standard error goes to the caller's (or nowhere, when quiet, or into that
// output). It is killed when the object goes, and also when the program that started it
// dies, so no child outlives a test.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

struct TProcessOptions {
  std::vector<std::string> Env;  // NAME=value added or replaced; "NAME" alone removes it
  std::string WorkDir;           // empty: the test's own
  bool QuietStderr = false;
  bool StderrToOutput = false;  // standard error is read with standard output
  std::string StderrFile;       // standard error is written to this file, to be read apart
};

class TProcess {
 public:
  // Starts `argv[0]` (searched in PATH when it has no slash); throws std::runtime_error
  // when it cannot be started.
  explicit TProcess(const std::vector<std::string>& argv, const TProcessOptions& options = {});
  ~TProcess();
  TProcess(const TProcess&) = delete;
  TProcess& operator=(const TProcess&) = delete;

  // The next line of output without its newline; nothing when `timeoutMs` passed first
  // or the output ended.
  std::optional<std::string> ReadLine(int timeoutMs);
  // Reads lines until one starts with `prefix`; the lines read, that one last, or
  // nothing when it did not come in time.
  std::optional<std::vector<std::string>> ReadUntil(const std::string& prefix, int timeoutMs);
  // The exit status once the program ended (128 + signal when killed), or nothing when
  // it still runs after `timeoutMs`.
  std::optional<int> Wait(int timeoutMs);
  // All output up to the program's end; kills it after `timeoutMs`.
  std::string ReadAll(int timeoutMs);
  void Kill();
  // Asks the program to end, as the desktop does at log-out (SIGTERM), and waits for it;
  // kills it when it has not ended after `timeoutMs`, so that one that misses the request
  // cannot hold up the run. The exit status, as Wait gives it.
  int Stop(int timeoutMs = 5000);
  // Sends the signal (SIGTERM, SIGINT...) to the program, if it still runs.
  void Signal(int signal);
  pid_t Pid() const { return pid_; }

  // True when `program` can be found in PATH.
  static bool Installed(const std::string& program);

 private:
  bool FillBuffer(int timeoutMs);
  // Collects the exit status if the program has ended (at once, or once it ends when
  // `block`).
  void Reap(bool block);

  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
  std::optional<int> status_;
};
