/*
 * Splits each turn of GLib's loop between two threads, with polling_ saying whose turn it is.
 * Requery prepares the context, fills fds_ and timeoutMs_ and sets the flag; Wait polls a copy,
 * writes the results back, clears the flag and posts Dispatch, which ends in Requery again. While
 * the flag is set, the window thread leaves both fields alone.
 */
#include "platform/accessibility/GlibPump.h"

#include <unistd.h>

#include "platform/host/Host.h"

TGlibPump::TGlibPump(const TAtkLibrary& atk) : atk_(atk), context_(atk.MainContextDefault()) {
  atk_.MainContextAcquire(context_);
  if (pipe(stopPipe_) != 0) stopPipe_[0] = stopPipe_[1] = -1;
  helper_ = std::thread([this] { Wait(); });
  Requery();
}

TGlibPump::~TGlibPump() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // The helper may be waiting for its turn or blocked in poll, so it gets a signal for one and a
  // byte for the other.
  handedOver_.notify_one();
  if (stopPipe_[1] >= 0) {
    const char stop = 0;
    [[maybe_unused]] const ssize_t written = write(stopPipe_[1], &stop, 1);
  }
  helper_.join();
  for (const int fd : stopPipe_)
    if (fd >= 0) close(fd);
}

void TGlibPump::Wake() {
  atk_.MainContextWakeup(context_);
}

// Window thread: dispatches what is due at once, then hands the helper the set to wait on.
void TGlibPump::Requery() {
  for (;;) {
    atk_.MainContextPrepare(context_, &priority_);
    int count = static_cast<int>(fds_.size());
    for (;;) {
      count = atk_.MainContextQuery(context_, priority_, &timeoutMs_, fds_.data(),
                                    static_cast<int>(fds_.size()));
      // The query returns how many descriptors it needs: with room for 0 and a need of 3, the list
      // grows to 3 and is asked again.
      if (count <= static_cast<int>(fds_.size())) break;
      fds_.resize(count);
    }
    fds_.resize(count);
    if (timeoutMs_ != 0) break;
    for (GPollFD& fd : fds_) fd.revents = 0;
    if (atk_.MainContextCheck(context_, priority_, fds_.data(), count))
      atk_.MainContextDispatch(context_);
  }
  {
    const std::lock_guard lock(mutex_);
    polling_ = true;
  }
  handedOver_.notify_one();
}

void TGlibPump::Dispatch() {
  if (atk_.MainContextCheck(context_, priority_, fds_.data(), static_cast<int>(fds_.size())))
    atk_.MainContextDispatch(context_);
  Requery();
}

// Helper thread.
void TGlibPump::Wait() {
  std::vector<pollfd> set;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      handedOver_.wait(lock, [this] { return polling_ || stopping_; });
      if (stopping_) return;
      set.clear();
      for (const GPollFD& fd : fds_) set.push_back({fd.fd, static_cast<short>(fd.events), 0});
    }
    // Kept last, so that the indexes before it match those of fds_.
    set.push_back({stopPipe_[0], POLLIN, 0});
    const int ready = poll(set.data(), set.size(), timeoutMs_);
    {
      const std::lock_guard lock(mutex_);
      if (stopping_ || (ready > 0 && set.back().revents)) return;
      for (size_t i = 0; i < fds_.size(); i++)
        fds_[i].revents = static_cast<gushort>(ready > 0 ? set[i].revents : 0);
      polling_ = false;
    }
    Host().PostToWindowThread([this] { Dispatch(); });
  }
}
