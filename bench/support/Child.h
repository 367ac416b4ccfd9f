// TChild: a program a benchmark starts, with its standard output on a pipe and its
// standard error discarded; given a display, it runs on that X display. It is killed
// when the object goes.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class TChild {
 public:
  // `env` adds NAME=value settings to the benchmark's own environment, each in place of
  // the benchmark's own of that name; NAME= alone removes it.
  explicit TChild(const std::vector<std::string>& argv, const std::string& display = "",
                  const std::vector<std::string>& env = {});
  ~TChild();
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;

  pid_t Pid() const { return pid_; }
  // The next line of output; empty when none came in time or the output ended.
  std::string ReadLine(int timeoutMs);
  // Asks the program to end, as the desktop does at log-out, and waits for it; kills it
  // when it has not ended after five seconds.
  void Stop();

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
};
