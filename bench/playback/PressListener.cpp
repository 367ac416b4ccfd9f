/*
 * Collects the time of each raw button press the X server reports, on the monotonic clock. The
 * constructor selects the events and starts a thread that appends to a list under a lock; callers
 * poll copies of that list.
 */
#include "bench/playback/PressListener.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>

#include <chrono>
#include <stdexcept>

#include "bench/playback/Measures.h"
#include "tests/support/Wait.h"

namespace {

// The server's 32-bit millisecond time as the monotonic clock's, the wrap nearest to now.
int64_t ServerTimeNs(Time serverMs) {
  const int64_t nowMs = NowNs() / 1000000;
  int64_t ms = (nowMs & ~int64_t{0xFFFFFFFF}) | static_cast<int64_t>(serverMs & 0xFFFFFFFF);
  // Just after a wrap, a stamp from before it lands a whole cycle ahead: with now at 2^32 + 5,
  // stamp 0xFFFFFFFE gives 2^33 - 2, brought back to 2^32 - 2, 7 ms ago.
  if (ms > nowMs + 0x7FFFFFFF) ms -= int64_t{1} << 32;
  return ms * 1000000 + 500000;
}

}  // namespace

TPressListener::TPressListener(const std::string& display) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) throw std::runtime_error("cannot connect to the X server " + display);
  int event = 0, error = 0;
  int major = 2, minor = 0;
  if (!XQueryExtension(d, "XInputExtension", &opcode_, &event, &error) ||
      XIQueryVersion(d, &major, &minor) != Success) {
    XCloseDisplay(d);
    throw std::runtime_error("the X server has no XInput2");
  }
  unsigned char mask[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(mask, XI_RawButtonPress);
  XIEventMask events{XIAllMasterDevices, sizeof mask, mask};
  XISelectEvents(d, DefaultRootWindow(d), &events, 1);
  // Waits until the server has handled the selection, so presses made after the constructor
  // returns are reported.
  XSync(d, False);
  display_ = d;
  thread_ = std::thread([this] { Run(); });
}

TPressListener::~TPressListener() {
  stop_ = true;
  thread_.join();
  XCloseDisplay(static_cast<Display*>(display_));
}

void TPressListener::Run() {
  Display* d = static_cast<Display*>(display_);
  pollfd fd{ConnectionNumber(d), POLLIN, 0};
  while (!stop_) {
    // Events Xlib has already queued would not wake poll, so they are drained first; the 20 ms
    // limit lets the loop notice stop_.
    if (!XPending(d)) {
      poll(&fd, 1, 20);
      continue;
    }
    XEvent e;
    XNextEvent(d, &e);
    if (e.xcookie.type != GenericEvent || e.xcookie.extension != opcode_ ||
        !XGetEventData(d, &e.xcookie))
      continue;
    if (e.xcookie.evtype == XI_RawButtonPress) {
      const auto* raw = static_cast<const XIRawEvent*>(e.xcookie.data);
      const std::lock_guard lock(mutex_);
      presses_.push_back(ServerTimeNs(raw->time));
    }
    XFreeEventData(d, &e.xcookie);
  }
}

std::vector<int64_t> TPressListener::Presses() const {
  const std::lock_guard lock(mutex_);
  return presses_;
}

// `count` runs from the listener's start and must be at least 1; the list only grows, so the
// second copy still holds that press.
int64_t TPressListener::WaitForPresses(size_t count, int timeoutMs) const {
  if (!WaitUntil([&] { return Presses().size() >= count; }, timeoutMs,
                 std::chrono::milliseconds(1)))
    return -1;
  return Presses()[count - 1];
}
