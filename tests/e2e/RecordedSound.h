// What a recording from the private sound server holds (interleaved stereo frames at
// TSoundServer::kRecordingRate), for the sound tests to wait on and check.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "tests/support/SoundServer.h"

// Samples louder than this (-60 dBFS) are heard.
inline constexpr float kAudible = 0.001f;

inline size_t RecordedFrames(int ms) {
  return static_cast<size_t>(ms) * TSoundServer::kRecordingRate / 1000;
}

// The first frame with a sample that is heard; nothing while all is silent.
inline std::optional<size_t> FirstAudibleFrame(const std::vector<float>& stereo) {
  for (size_t i = 0; i < stereo.size(); ++i)
    if (std::fabs(stereo[i]) > kAudible) return i / 2;
  return std::nullopt;
}

// At least `ms` milliseconds have been recorded since the sound began.
inline bool SoundingFor(const std::vector<float>& stereo, int ms) {
  const std::optional<size_t> first = FirstAudibleFrame(stereo);
  return first && stereo.size() / 2 >= *first + RecordedFrames(ms);
}

// The sound began, and the last `ms` milliseconds recorded after it were silent.
inline bool SoundedThenFellSilent(const std::vector<float>& stereo, int ms) {
  if (!SoundingFor(stereo, ms)) return false;
  for (size_t i = stereo.size() - 2 * RecordedFrames(ms); i < stereo.size(); ++i)
    if (std::fabs(stereo[i]) > kAudible) return false;
  return true;
}
