#include "tests/harness/Dropouts.h"

#include <algorithm>
#include <cmath>

namespace {

// Samples louder than this (-60 dBFS) are heard; a note that fades out has fallen below it
// for some milliseconds before its voice ends and its silence is exact.
constexpr float kHeard = 0.001f;

bool Silent(const std::vector<float>& stereo, size_t frame) {
  return stereo[2 * frame] == 0.0f && stereo[2 * frame + 1] == 0.0f;
}

// Whether any sample of the `frames` frames before `end` is heard.
bool HeardBefore(const std::vector<float>& stereo, size_t end, size_t frames) {
  for (size_t i = 2 * (end - std::min(end, frames)); i < 2 * end; ++i)
    if (std::fabs(stereo[i]) > kHeard) return true;
  return false;
}

}  // namespace

std::vector<TDropout> TakeOutDropouts(std::vector<float>& stereo, int rate) {
  const size_t frames = stereo.size() / 2;
  const size_t millisecond = static_cast<size_t>(std::max(1, rate / 1000));
  std::vector<TDropout> dropouts;
  std::vector<float> kept;
  kept.reserve(stereo.size());
  size_t copied = 0;  // frames of `stereo` looked at
  for (size_t f = 0; f < frames;) {
    if (!Silent(stereo, f)) {
      ++f;
      continue;
    }
    size_t end = f;
    while (end < frames && Silent(stereo, end)) ++end;
    if (end - f >= kDropoutFrames && end < frames && HeardBefore(stereo, f, millisecond)) {
      kept.insert(kept.end(), stereo.begin() + static_cast<ptrdiff_t>(2 * copied),
                  stereo.begin() + static_cast<ptrdiff_t>(2 * f));
      copied = end;
      dropouts.push_back({f, end - f});
    }
    f = end;
  }
  if (dropouts.empty()) return dropouts;
  kept.insert(kept.end(), stereo.begin() + static_cast<ptrdiff_t>(2 * copied),
              stereo.begin() + static_cast<ptrdiff_t>(2 * frames));
  stereo = std::move(kept);
  return dropouts;
}
