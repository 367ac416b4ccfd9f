/*
 * Stands in for the process's allocation, mutex and file calls and notes those made on a thread
 * while it renders. EnterRender and LeaveRender switch a per-thread flag; each replacement reports
 * to Caught, which does nothing unless that flag is set, and then does the real work, so the
 * program behaves as before. Caught counts each fault but describes only the first, in fixed
 * buffers shared by all threads. TakeFaults turns these into text and resets them for the next
 * round.
 */
#include "tests/harness/RealTimeTrap.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TONMIRA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TONMIRA_SANITIZED 1
#endif
#endif

#ifdef TONMIRA_SANITIZED
// The sanitizers' runtime has it; GCC ships no header that declares it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

namespace {

// Set on a thread while it renders. Initial-exec, so that reading it never allocates.
__attribute__((tls_model("initial-exec"))) thread_local bool armed = false;

constexpr int kFrames = 24;
std::atomic<int> faults = 0;
std::atomic<bool> described = false;  // the first fault's text and frames are written
char firstFault[160];
// Raw addresses only; turning them into names allocates, so that waits for TakeFaults.
void* firstFrames[kFrames];
int firstFrameCount = 0;

// Notes a fault; allocates nothing, and what it calls is not caught again.
void Caught(const char* what, const char* detail = "") {
  if (!armed) return;
  armed = false;
  // The exchange lets one thread alone write the text and frames, even if two are caught at once;
  // later faults only add to the count.
  if (!described.exchange(true)) {
    // A long path is cut to fit the buffer rather than overrunning it.
    std::snprintf(firstFault, sizeof firstFault, "%s%s", what, detail);
    firstFrameCount = backtrace(firstFrames, kFrames);
  }
  // The release pairs with the acquire in TakeFaults, so what this thread wrote above is visible
  // there once its count is.
  faults.fetch_add(1, std::memory_order_release);
  armed = true;
}

template <class F>
F Next(F& cache, const char* name) {
  // RTLD_NEXT finds the definition after this one in the search order, the one being replaced; a
  // plain lookup of the name could return the replacement and recurse for ever.
  if (!cache) cache = reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
  return cache;
}

// backtrace loads its unwinder on first use, which allocates: done at start-up instead.
const bool unwinderLoaded = [] {
  void* frame;
  backtrace(&frame, 1);
  return true;
}();

}  // namespace

void TRealTimeTrap::EnterRender() {
  // The flag belongs to the calling thread, so this and LeaveRender must be called on the thread
  // that renders.
  armed = true;
}

void TRealTimeTrap::LeaveRender() {
  armed = false;
}

std::string TRealTimeTrap::TakeFaults() {
  const int count = faults.exchange(0, std::memory_order_acquire);
  if (count == 0) return {};
  std::string text = std::to_string(count) + " time(s); the first time it " + firstFault + ", at";
  // The names come as one block, freed with a single call, or as null on failure, when each frame
  // is shown as "?".
  char** names = backtrace_symbols(firstFrames, firstFrameCount);
  for (int i = 0; i < firstFrameCount; ++i) text += std::string("\n  ") + (names ? names[i] : "?");
  std::free(names);
  // Opens the description again, so the next fault is written as a first one.
  described = false;
  return text;
}

#ifdef TONMIRA_SANITIZED
namespace {
void OnMalloc(const volatile void*, size_t) {
  Caught("allocated memory");
}
void OnFree(const volatile void*) {
  Caught("freed memory");
}
// The variable exists for its initialiser, which installs the hooks at start-up.
const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
}  // namespace
#else
extern "C" {
// The C library's own entry points are called directly, because looking them up with dlsym could
// allocate and so come back into these functions.
void* __libc_malloc(size_t size);
void __libc_free(void* memory);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);

void* malloc(size_t size) noexcept {
  Caught("allocated memory");
  return __libc_malloc(size);
}
void free(void* memory) noexcept {
  // Freeing null releases nothing, so it is no fault.
  if (memory) Caught("freed memory");
  __libc_free(memory);
}
void* calloc(size_t count, size_t size) noexcept {
  Caught("allocated memory");
  return __libc_calloc(count, size);
}
void* realloc(void* memory, size_t size) noexcept {
  Caught("allocated memory");
  return __libc_realloc(memory, size);
}
}
#endif

extern "C" {
int pthread_mutex_lock(pthread_mutex_t* mutex) noexcept {
  static int (*next)(pthread_mutex_t*) = nullptr;
  if (armed) {
    // A mutex that is free costs no wait; one that is held would.
    if (pthread_mutex_trylock(mutex) == 0) return 0;
    Caught("waited on a mutex that another thread holds");
  }
  return Next(next, "pthread_mutex_lock")(mutex);
}

// The mode that follows the flags only when they create a file.
#define TONMIRA_MODE(flags)              \
  unsigned mode = 0;                     \
  if ((flags) & (O_CREAT | O_TMPFILE)) { \
    va_list args;                        \
    va_start(args, flags);               \
    mode = va_arg(args, unsigned);       \
    va_end(args);                        \
  }

int open(const char* path, int flags, ...) {
  static int (*next)(const char*, int, ...) = nullptr;
  TONMIRA_MODE(flags)
  Caught("opened the file ", path);
  return Next(next, "open")(path, flags, mode);
}
int open64(const char* path, int flags, ...) {
  static int (*next)(const char*, int, ...) = nullptr;
  TONMIRA_MODE(flags)
  Caught("opened the file ", path);
  return Next(next, "open64")(path, flags, mode);
}
int openat(int folder, const char* path, int flags, ...) {
  static int (*next)(int, const char*, int, ...) = nullptr;
  TONMIRA_MODE(flags)
  Caught("opened the file ", path);
  return Next(next, "openat")(folder, path, flags, mode);
}
FILE* fopen(const char* path, const char* how) {
  static FILE* (*next)(const char*, const char*) = nullptr;
  Caught("opened the file ", path);
  return Next(next, "fopen")(path, how);
}
FILE* fopen64(const char* path, const char* how) {
  static FILE* (*next)(const char*, const char*) = nullptr;
  Caught("opened the file ", path);
  return Next(next, "fopen64")(path, how);
}
// Counts a read from any descriptor, a pipe as much as a file.
ssize_t read(int file, void* buffer, size_t size) {
  static ssize_t (*next)(int, void*, size_t) = nullptr;
  Caught("read a file");
  return Next(next, "read")(file, buffer, size);
}
size_t fread(void* buffer, size_t size, size_t count, FILE* file) {
  static size_t (*next)(void*, size_t, size_t, FILE*) = nullptr;
  Caught("read a file");
  return Next(next, "fread")(buffer, size, count, file);
}
}
