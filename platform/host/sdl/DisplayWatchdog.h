// A display server can accept the connection and then never answer, and the window
// system's libraries wait for its answer for ever. A watchdog bounds that wait: a step
// that has not ended in time is reported on standard error as a display that cannot be
// opened, and the program ends with status 1.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class TDisplayWatchdog {
 public:
  // Starts watching; `message` says which display does not answer.
  TDisplayWatchdog(std::chrono::milliseconds bound, std::string message);
  // The step ended in time.
  ~TDisplayWatchdog();
  TDisplayWatchdog(const TDisplayWatchdog&) = delete;
  TDisplayWatchdog& operator=(const TDisplayWatchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread thread_;
};
