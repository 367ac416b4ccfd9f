// TOutputRecorder: records what a private PulseAudio server's sink plays, from its
// monitor, with each frame's time on the monotonic clock: the moment the sink played it,
// as a listener would hear it. The recorder reads small fragments at a real-time
// priority; a frame's time follows from the sink's own clock (its frames come at the
// rate), placed by the fragment that arrived soonest after it was played, to within a
// fragment (1.5 ms), the same for every program measured. A stretch the recorder lost
// starts a new placement, and is counted.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class TOutputRecorder {
 public:
  static constexpr int kRate = 44100;
  // `server` as PULSE_SERVER takes it; `source` the sink's monitor. Throws
  // std::runtime_error when the recording cannot start.
  TOutputRecorder(const std::string& server, const std::string& source);
  ~TOutputRecorder();
  TOutputRecorder(const TOutputRecorder&) = delete;
  TOutputRecorder& operator=(const TOutputRecorder&) = delete;

  // The first frame at or after `fromNs` louder than `level`, as its time; none when there
  // is none yet.
  std::optional<int64_t> FirstAbove(int64_t fromNs, float level) const;
  // Whether the recording has been below `level` for `quietMs` up to its end, after
  // something above it since `fromNs`.
  bool SoundedThenQuiet(int64_t fromNs, float level, int quietMs) const;
  // Runs of at least `minFrames` frames of exact silence between the first and the last
  // frame above `level` from `fromNs` to `toNs`.
  int SilentRuns(int64_t fromNs, int64_t toNs, float level, int minFrames) const;
  // Frames the recorder lost, over the whole recording.
  int64_t LostFrames() const;

 private:
  struct TPlacement {
    int64_t FirstFrame = 0;  // of the stretch it places
    int64_t ZeroNs = 0;      // the time frame 0 would have at this placement
  };

  void Run();
  // Frames and times under the lock.
  int64_t FrameAt(int64_t ns) const;
  int64_t TimeOf(int64_t frame) const;

  void* stream_ = nullptr;  // pa_simple
  std::atomic<bool> stop_ = false;
  mutable std::mutex mutex_;
  std::vector<float> loudness_;  // each frame's larger channel, as a magnitude
  std::vector<TPlacement> placements_;
  int64_t lost_ = 0;
  std::thread thread_;
};
