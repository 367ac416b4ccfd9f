// Runs the real program to its end, as a user would from a terminal, for what it says
// before any window opens.
#pragma once

#include <string>
#include <vector>

#include "tests/support/Process.h"

struct TRun {
  std::string Output;   // standard output and standard error, as they came
  std::string Message;  // the program's own first line on standard error
  int Status = -1;      // the exit status; 128 + the signal when it did not exit by itself
};

// Runs the program with the environment changed as `env` says (NAME=value, or NAME alone
// to remove it) and the arguments `args`; it is killed after a minute. Under the leak
// checker, what the libraries below SDL keep to the end is not reported.
inline TRun RunProgram(const std::vector<std::string>& env,
                       const std::vector<std::string>& args = {}) {
  std::vector<std::string> argv{TONMIRA_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> settings = env;
  settings.push_back("LSAN_OPTIONS=suppressions=" LSAN_SUPPRESSIONS ":print_suppressions=0");
  TProcess program(argv, {.Env = settings, .StderrToOutput = true});
  TRun run;
  run.Output = program.ReadAll(60000);
  run.Status = program.Wait(0).value_or(-1);
  // Libraries may say things of their own (Wayland's about XDG_RUNTIME_DIR).
  const size_t at = run.Output.find("tonmira: ");
  if (at != std::string::npos) run.Message = run.Output.substr(at, run.Output.find('\n', at) - at);
  return run;
}
