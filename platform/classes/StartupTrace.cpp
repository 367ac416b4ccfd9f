#include "platform/classes/StartupTrace.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

struct TMark {
  long long Ns = 0;
  const char* Phase = nullptr;
};

// A fixed table: start-up has a few dozen phases, and recording must not allocate.
std::array<TMark, 64> marks;
size_t count = 0;
const char* file = nullptr;  // null once written, or when nobody asked for a record

long long NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Runs before every other static constructor of the program (priority 101 is the first
// that programs may use), so the first mark ends the dynamic loader's work: mapping and
// relocating the libraries and running their own constructors.
__attribute__((constructor(101))) void StartRecording() {
  const char* path = std::getenv("TONMIRA_STARTUP_TRACE");
  if (!path || !*path) return;
  file = path;
  StartupTrace::Mark("libraries loaded");
}

}  // namespace

namespace StartupTrace {

void Mark(const char* phase) {
  if (!file || count == marks.size()) return;
  marks[count++] = {NowNs(), phase};
}

void Finish(const char* phase) {
  if (!file) return;
  Mark(phase);
  if (FILE* out = std::fopen(file, "w")) {
    for (size_t i = 0; i < count; ++i) std::fprintf(out, "%lld %s\n", marks[i].Ns, marks[i].Phase);
    std::fclose(out);
  }
  file = nullptr;
}

}  // namespace StartupTrace
