#include "platform/host/sdl/DisplayWatchdog.h"

#include <unistd.h>

namespace {

// What the handler writes: made before the alarm is set, as a handler may not allocate.
std::string& Line() {
  static std::string line;
  return line;
}

// The window thread is stuck inside the library, so no exception can reach main.
void GiveUp(int) {
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, Line().data(), Line().size());
  _exit(1);
}

}  // namespace

TDisplayWatchdog::TDisplayWatchdog(std::chrono::seconds bound, std::string message) {
  Line() = "tonmira: " + std::move(message) + "\n";
  struct sigaction action {};
  action.sa_handler = GiveUp;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, &previous_);
  alarm(static_cast<unsigned>(bound.count()));
}

TDisplayWatchdog::~TDisplayWatchdog() {
  alarm(0);
  sigaction(SIGALRM, &previous_, nullptr);
}
