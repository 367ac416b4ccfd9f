#include "platform/host/sdl/DisplayWatchdog.h"

#include <unistd.h>

TDisplayWatchdog::TDisplayWatchdog(std::chrono::milliseconds bound, std::string message) {
  thread_ = std::thread([this, bound, line = "tonmira: " + std::move(message) + "\n"] {
    std::unique_lock lock(mutex_);
    if (ended_.wait_for(lock, bound, [this] { return done_; })) return;
    // The window thread is stuck inside the library, so no exception can reach main.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    _exit(1);
  });
}

TDisplayWatchdog::~TDisplayWatchdog() {
  {
    const std::lock_guard lock(mutex_);
    done_ = true;
  }
  ended_.notify_one();
  thread_.join();
}
