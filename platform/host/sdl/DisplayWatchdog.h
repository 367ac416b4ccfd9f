// A display server can accept the connection and then never answer, and the window
// system's libraries wait for its answer for ever. A watchdog bounds that wait: a step
// that has not ended in time is reported on standard error as a display that cannot be
// opened, and the program ends with status 1. It takes no thread of its own (a second
// thread during start-up holds the first frame back), only SIGALRM while it watches.
#pragma once

#include <signal.h>

#include <chrono>
#include <string>

class TDisplayWatchdog {
 public:
  // Starts watching; `message` says which display does not answer.
  TDisplayWatchdog(std::chrono::seconds bound, std::string message);
  // The step ended in time.
  ~TDisplayWatchdog();
  TDisplayWatchdog(const TDisplayWatchdog&) = delete;
  TDisplayWatchdog& operator=(const TDisplayWatchdog&) = delete;

 private:
  struct sigaction previous_ {};
};
