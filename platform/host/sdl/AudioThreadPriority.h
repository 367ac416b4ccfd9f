// The audio thread's scheduling. SDL's audio thread asks for its time-critical priority
// as it starts; with the hint SDL_THREAD_FORCE_REALTIME_TIME_CRITICAL that is a real-time
// policy, which SDL asks RealtimeKit for over the system bus, as a desktop grants it. Where
// RealtimeKit is missing or refuses, SDL leaves the thread as it was; then the process
// sets the policy itself where it may (as root, with CAP_SYS_NICE or a real-time
// RLIMIT_RTPRIO), and otherwise falls back to the highest priority a normal thread gets
// (SDL's time-critical nice level, by setpriority or RealtimeKit). None of it is an error.
#pragma once

#include <sys/types.h>

#include <string>

// Asks SDL for a real-time audio thread; before SDL's audio starts. An environment
// variable of that name (a user's own "0") wins.
void AskForRealtimeAudioThread();

// Gives the thread `tid` (SDL's audio thread, which has asked already) a real-time
// policy where SDL did not get one, or else the highest normal priority; says what it
// has then: "SCHED_RR 20", "SCHED_OTHER nice -20".
std::string MakeAudioThreadRealtime(pid_t tid);

// The real-time priority the process gives the audio thread itself: the most RealtimeKit
// grants a desktop program, which is what SDL gets there.
inline constexpr int kAudioThreadRealtimePriority = 20;
