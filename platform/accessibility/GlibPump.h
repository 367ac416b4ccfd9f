// Runs GLib's main context, which the bridge's bus connection lives on, on the window
// thread, inside the program's own event loop. A helper thread only waits: it polls the
// context's file descriptors, and when one is ready (or GLib's next time-out comes) it
// posts a task to the window thread, which checks and dispatches the context and hands
// the helper the next set to wait on. All of GLib, ATK and the bridge thus run on the
// window thread, and a program that nobody talks to sleeps: the helper waits without a
// time-out unless GLib asks for one.
#pragma once

#include <poll.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <glib.h>

#include "platform/accessibility/AtkLibrary.h"

class TGlibPump {
 public:
  // Takes the default context for the window thread and starts the helper.
  explicit TGlibPump(const TAtkLibrary& atk);
  ~TGlibPump();
  TGlibPump(const TGlibPump&) = delete;
  TGlibPump& operator=(const TGlibPump&) = delete;

  // The window thread queued work on the context (a message to send): the helper waits
  // again on the context's new set.
  void Wake();

 private:
  void Requery();
  void Dispatch();
  void Wait();

  const TAtkLibrary& atk_;
  GMainContext* context_;
  int priority_ = 0;
  std::vector<GPollFD> fds_;
  int timeoutMs_ = -1;
  int stopPipe_[2] = {-1, -1};

  std::mutex mutex_;
  std::condition_variable handedOver_;
  bool polling_ = false;  // the helper owns fds_ and polls them
  bool stopping_ = false;
  std::thread helper_;
};
