// Runs the real program to its end, as a user would from a terminal, for what it says
// before any window opens.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct TRun {
  std::string Output;   // standard output and standard error, as they came
  std::string Message;  // the program's own first line on standard error
  int Status = -1;      // the exit status; -1 when it did not exit by itself (an abort)
};

// Runs the program with the environment changed by `env` (as env(1) takes it) and the
// arguments `args`, both as a shell reads them. Under the leak checker, what the
// libraries below SDL keep to the end is not reported.
inline TRun RunProgram(const std::string& env, const std::string& args = "") {
  const std::string command = "env " + env +
                              " LSAN_OPTIONS=suppressions='" LSAN_SUPPRESSIONS
                              "':print_suppressions=0 '" TONMIRA_PROGRAM "' " +
                              args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  TRun run;
  char buffer[256];
  while (const size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.Output.append(buffer, n);
  const int status = pclose(pipe);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Libraries may say things of their own (Wayland's about XDG_RUNTIME_DIR).
  const size_t at = run.Output.find("tonmira: ");
  if (at != std::string::npos) run.Message = run.Output.substr(at, run.Output.find('\n', at) - at);
  return run;
}
