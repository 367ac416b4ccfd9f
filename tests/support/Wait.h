// Waiting for what a program does in its own time: a window shown, a file written, a
// sound heard. Tests and benchmarks ask again and again until it holds or a deadline
// passes, never for a fixed time.
#pragma once

#include <chrono>
#include <functional>

// Asks `holds` until it is true, every `every`; false when `timeoutMs` passed first. It is
// asked at least once, and once more after the last pause, so a condition that comes true
// just before the deadline is seen.
bool WaitUntil(const std::function<bool()>& holds, int timeoutMs = 10000,
               std::chrono::microseconds every = std::chrono::milliseconds(10));
