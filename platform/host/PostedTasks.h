// The queue of tasks that other threads hand to the window thread; each host keeps one
// and wakes its event loop when a task arrives.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

class TPostedTasks {
 public:
  // Thread-safe.
  void Post(std::function<void()> task);
  // The oldest task, or an empty one when none waits. Thread-safe.
  std::function<void()> Take();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};
