#include "platform/windows/DirtyRegion.h"

#include <utility>

void TDirtyRegion::Add(const TRect& rect) {
  TRect r = rect;
  if (r.IsEmpty()) return;
  // A merged rectangle may now overlap one that was passed already: start again.
  for (size_t i = 0; i < rects_.size();) {
    if (!rects_[i].Intersect(r).IsEmpty()) {
      r = r.Union(rects_[i]);
      rects_.erase(rects_.begin() + static_cast<long>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  rects_.push_back(r);
  if (rects_.size() > kMaxRects) {
    TRect all;
    for (const TRect& d : rects_) all = all.Union(d);
    rects_ = {all};
  }
}

std::vector<TRect> TDirtyRegion::Take() {
  std::vector<TRect> taken = std::move(rects_);
  rects_.clear();
  return taken;
}
