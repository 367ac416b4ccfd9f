// THandOver: the latest value that one thread writes and one other thread reads, passed
// between them without a lock and without either ever waiting (a triple buffer). The
// reader always gets the newest value written; one written over before it was read is
// skipped. T is copied whole, so it should be small and plain.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

template <class T>
class THandOver {
 public:
  // Writer only.
  void Publish(const T& value) {
    slots_[writing_] = value;
    writing_ = middle_.exchange(writing_ | kFresh, std::memory_order_acq_rel) & kIndex;
  }
  // Reader only: the newest value when one was written since the last take.
  bool Take(T& value) {
    if (!(middle_.load(std::memory_order_relaxed) & kFresh)) return false;
    reading_ = middle_.exchange(reading_, std::memory_order_acq_rel) & kIndex;
    value = slots_[reading_];
    return true;
  }

 private:
  static constexpr uint8_t kIndex = 3;
  static constexpr uint8_t kFresh = 4;

  std::array<T, 3> slots_{};
  uint8_t writing_ = 0;              // the writer's slot
  std::atomic<uint8_t> middle_ = 1;  // the slot between them, and whether it is fresh
  uint8_t reading_ = 2;              // the reader's slot
  static_assert(std::atomic<uint8_t>::is_always_lock_free);
};
