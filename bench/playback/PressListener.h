// TPressListener: every mouse button press the X server takes, at the time the server
// gives it, on the monotonic clock: XInput2's raw events, which a client gets whatever
// window is under the pointer. An X server's times are milliseconds of the monotonic
// clock, cut to 32 bits; a press counts from the middle of its millisecond.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TPressListener {
 public:
  // Listens on `display` (":N"); throws std::runtime_error when the server has no XInput2.
  explicit TPressListener(const std::string& display);
  ~TPressListener();
  TPressListener(const TPressListener&) = delete;
  TPressListener& operator=(const TPressListener&) = delete;

  // The presses so far, oldest first.
  std::vector<int64_t> Presses() const;
  // Waits until there are at least `count`; the last of them, or -1 when they did not
  // come within `timeoutMs`.
  int64_t WaitForPresses(size_t count, int timeoutMs) const;

 private:
  void Run();

  void* display_ = nullptr;
  int opcode_ = 0;
  std::atomic<bool> stop_ = false;
  mutable std::mutex mutex_;
  std::vector<int64_t> presses_;
  std::thread thread_;
};
