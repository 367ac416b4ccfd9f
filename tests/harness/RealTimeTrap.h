// TRealTimeTrap: catches, inside the headless host's render calls, what real-time code
// must never do: allocate or free memory, wait on a mutex another thread holds, open or
// read a file. Given to THeadlessHost::SetRenderGuard, it arms itself on the rendering
// thread for each call; what it caught comes back from TakeFaults, outside the call.
//
// It replaces the process's malloc, free, calloc and realloc (under a sanitizer, which
// has its own, it watches them through the sanitizer's hooks), pthread_mutex_lock, and
// open, openat, fopen, read and fread, with versions that look before doing the same.
#pragma once

#include <string>

#include "platform/host/HeadlessHost.h"

class TRealTimeTrap final : public TRenderGuard {
 public:
  void EnterRender() override;
  void LeaveRender() override;
  // What render calls did that they must not, the first of them with where it happened,
  // since the last call; empty when nothing.
  static std::string TakeFaults();
};
