// Seeing a device's output run dry from when its render callbacks come: a callback a whole
// buffer behind its place counts, once, and the schedule starts again from it; the jitter
// of a sound server's timing, the fast callbacks that fill a new stream, bursts of them from
// a server that asks for several at once, an early one and a device clock a little slower
// or faster than the monotonic clock do not.
#include "platform/host/sdl/DryOutputWatch.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kFrames = 256;
constexpr int kRate = 44100;
constexpr int64_t kBufferNs = int64_t{kFrames} * 1000000000 / kRate;  // 5.8 ms

struct TArrivals {
  const char* Name;
  int Callbacks;
  // When callback `k` (from 0) comes, in nanoseconds, given where it belongs.
  std::function<int64_t(int k, int64_t placeNs)> At;
  int DryRuns;
};

// A little over a buffer's time late, from callback `from` on.
int64_t Stalled(int k, int from) {
  return k >= from ? kBufferNs + 200000 : 0;
}

const TArrivals kCases[] = {
    {"on time", 2000, [](int, int64_t place) { return place; }, 0},
    {"jitter of up to 5 ms", 2000,
     [](int k, int64_t place) { return place + (k * 7919 % 11) * 500000; }, 0},
    {"a stream filled fast, after a first callback that waited for the server", 2000,
     [](int k, int64_t place) {
       if (k == 0) return int64_t{0};
       if (k < 6) return int64_t{1000000000} + k * 100000;
       return int64_t{1000000000} + place;
     },
     0},
    {"one early callback, then on time", 2000,
     [](int k, int64_t place) { return k == 500 ? place - 3000000 : place; }, 0},
    {"a device clock 150 ppm slower, for five minutes", 52000,
     [](int, int64_t place) { return place + place / 1000000 * 150; }, 0},
    {"a stall of a buffer and a bit, once", 2000,
     [](int k, int64_t place) { return place + Stalled(k, 800); }, 1},
    {"late by just under a buffer", 2000,
     [](int k, int64_t place) { return place + (k == 800 ? kBufferNs - 300000 : 0); }, 0},
    {"two stalls", 3000,
     [](int k, int64_t place) { return place + Stalled(k, 800) + Stalled(k, 2000); }, 2},
    {"bursts of four callbacks every four buffers, as a server with a larger period asks", 2000,
     [](int k, int64_t) { return int64_t{k / 4} * 4 * kFrames * 1000000000 / kRate; }, 0},
    {"a stall of a buffer and a bit amid bursts", 2000,
     [](int k, int64_t) {
       return int64_t{k / 4} * 4 * kFrames * 1000000000 / kRate + Stalled(k, 800);
     },
     1},
    {"a device clock 150 ppm faster, for five minutes", 52000,
     [](int, int64_t place) { return place - place / 1000000 * 150; }, 0},
    {"a stall inside the settling callbacks", 2000,
     [](int k, int64_t place) { return place + Stalled(k, 5); }, 0},
};

TEST(DryOutputWatchTest, CountsTheCallbacksThatCameAWholeBufferLate) {
  for (const TArrivals& c : kCases) {
    SCOPED_TRACE(c.Name);
    TDryOutputWatch watch;
    watch.Start(kFrames, kRate);
    for (int k = 0; k < c.Callbacks; ++k)
      watch.Arrived(c.At(k, int64_t{k} * kFrames * 1000000000 / kRate));
    EXPECT_EQ(watch.DryRuns(), c.DryRuns);
  }
}

TEST(DryOutputWatchTest, StartingAgainForgetsTheLastDevice) {
  TDryOutputWatch watch;
  watch.Start(kFrames, kRate);
  for (int k = 0; k < 100; ++k) watch.Arrived(k * kBufferNs + (k >= 50 ? 2 * kBufferNs : 0));
  ASSERT_EQ(watch.DryRuns(), 1);
  // A larger buffer: callbacks 11.6 ms apart are on time.
  watch.Start(2 * kFrames, kRate);
  EXPECT_EQ(watch.DryRuns(), 0);
  for (int k = 0; k < 100; ++k) watch.Arrived(int64_t{1000000000} + 2 * k * kBufferNs);
  EXPECT_EQ(watch.DryRuns(), 0);
}

}  // namespace
