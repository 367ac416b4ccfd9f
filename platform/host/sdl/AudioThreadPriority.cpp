/*
 * Moves SDL's audio thread to a real-time policy, or failing that to a high normal priority, and
 * reports the scheduling read back from the system. AskForRealtimeAudioThread only sets a hint;
 * MakeAudioThreadRealtime reads the same hint later, so a user's "0" turns off both attempts.
 */
#include "platform/host/sdl/AudioThreadPriority.h"

#include <SDL.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>

namespace {

std::string Scheduling(pid_t tid) {
  // The reset-on-fork flag comes back as part of the policy and would spoil the comparisons.
  const int policy = sched_getscheduler(tid) & ~SCHED_RESET_ON_FORK;
  if (policy == SCHED_RR || policy == SCHED_FIFO) {
    sched_param param{};
    sched_getparam(tid, &param);
    return std::string(policy == SCHED_RR ? "SCHED_RR " : "SCHED_FIFO ") +
           std::to_string(param.sched_priority);
  }
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
  return "SCHED_OTHER nice " + std::to_string(nice);
}

bool Realtime(pid_t tid) {
  const int policy = sched_getscheduler(tid) & ~SCHED_RESET_ON_FORK;
  return policy == SCHED_RR || policy == SCHED_FIFO;
}

// The priority the process may set: at most its RLIMIT_RTPRIO, unless it may set any.
int AllowedPriority() {
  rlimit limit{};
  // With a limit of 0 the full priority is still tried, since a privileged process is not bound by
  // it; a refusal leads to the fallback. A limit of 10 gives 10, one of 99 gives 20.
  if (getrlimit(RLIMIT_RTPRIO, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
      limit.rlim_cur == 0)
    return kAudioThreadRealtimePriority;
  return std::min<int>(kAudioThreadRealtimePriority, static_cast<int>(limit.rlim_cur));
}

}  // namespace

void AskForRealtimeAudioThread() {
  SDL_SetHint(SDL_HINT_THREAD_FORCE_REALTIME_TIME_CRITICAL, "1");
}

std::string MakeAudioThreadRealtime(pid_t tid) {
  if (!Realtime(tid) &&
      SDL_GetHintBoolean(SDL_HINT_THREAD_FORCE_REALTIME_TIME_CRITICAL, SDL_FALSE)) {
    // A child the audio thread started would not inherit the policy.
    sched_param param{};
    param.sched_priority = AllowedPriority();
    if (sched_setscheduler(tid, SCHED_RR | SCHED_RESET_ON_FORK, &param) != 0)
      SDL_LinuxSetThreadPriorityAndPolicy(tid, SDL_THREAD_PRIORITY_TIME_CRITICAL, SCHED_OTHER);
  }
  return Scheduling(tid);
}
