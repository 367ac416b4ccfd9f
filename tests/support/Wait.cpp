/*
 * Polls a condition on the calling thread against a steady-clock deadline, so a change of the
 * system's time does not alter the wait.
 */
#include "tests/support/Wait.h"

#include <thread>

bool WaitUntil(const std::function<bool()>& holds, int timeoutMs, std::chrono::microseconds every) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (holds()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(every);
  }
}
