// TDirtyRegion: the part of a window that awaits repainting, as a few rectangles that do
// not overlap. A rectangle that overlaps one already there merges with it into the
// rectangle around both; past kMaxRects the region becomes the one rectangle around them
// all, since more separate rectangles cost more to walk than the pixels between them.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/classes/Types.h"

class TDirtyRegion {
 public:
  static constexpr size_t kMaxRects = 8;

  // An empty rectangle adds nothing.
  void Add(const TRect& r);
  bool Empty() const { return rects_.empty(); }
  const std::vector<TRect>& Rects() const { return rects_; }
  // The rectangles, leaving the region empty.
  std::vector<TRect> Take();
  void Clear() { rects_.clear(); }

 private:
  std::vector<TRect> rects_;
};
