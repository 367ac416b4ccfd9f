/*
 * A mutex guards a first-in, first-out queue: tasks are moved in at the back and out from the
 * front, for the caller to run once the lock is released.
 */
#include "platform/host/PostedTasks.h"

void TPostedTasks::Post(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

std::function<void()> TPostedTasks::Take() {
  std::function<void()> task;
  const std::lock_guard lock(mutex_);
  if (tasks_.empty()) return task;
  task = std::move(tasks_.front());
  tasks_.pop_front();
  return task;
}

bool TPostedTasks::Empty() const {
  const std::lock_guard lock(mutex_);
  return tasks_.empty();
}
