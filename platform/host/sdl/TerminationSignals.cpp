#include "platform/host/sdl/TerminationSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>

namespace {

// A handler may do next to nothing: it ends the program, or writes a byte into this
// pipe for a thread that reads it and acts. Made once and never freed: a signal can come
// while the program's statics are being destroyed.
struct TSignalState {
  int Pipe[2] = {-1, -1};
  std::atomic<bool> Delivering = false;
  std::mutex Mutex;
  std::function<void()> Deliver;
  std::once_flag Watching;
};
TSignalState* state = nullptr;

void Handle(int) {
  if (!state->Delivering) _exit(0);
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(state->Pipe[1], &byte, 1);
  errno = saved;
}

void Watch() {
  char byte;
  for (;;) {
    const ssize_t got = read(state->Pipe[0], &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    const std::lock_guard lock(state->Mutex);
    if (!state->Deliver) _exit(0);
    state->Deliver();
  }
}

}  // namespace

void CatchTerminationSignals() {
  static std::once_flag once;
  std::call_once(once, [] {
    state = new TSignalState;
    if (pipe2(state->Pipe, O_CLOEXEC) != 0) return;
    struct sigaction action {};
    action.sa_handler = Handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
  });
}

void DeliverTerminationSignals(std::function<void()> deliver) {
  CatchTerminationSignals();
  // The thread waits for the first delivery: a second thread during start-up holds the
  // first frame back by some 10 ms on a busy machine.
  if (deliver && state->Pipe[0] >= 0)
    std::call_once(state->Watching, [] { std::thread(Watch).detach(); });
  const std::lock_guard lock(state->Mutex);
  state->Delivering = static_cast<bool>(deliver);
  state->Deliver = std::move(deliver);
}
