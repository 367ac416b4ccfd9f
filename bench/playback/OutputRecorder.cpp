#include "bench/playback/OutputRecorder.h"

#include <pthread.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "bench/playback/Measures.h"

namespace {

// A fragment of 1.5 ms: the placement is that close.
constexpr int kFragmentFrames = 64;
// A fragment that arrives this much later than the placement says has sound lost behind
// it: the server drops what a recorder does not take before its buffer of seconds fills.
// A server that runs in periods of its own (PipeWire's quantum, some 20 ms) hands over a
// period's fragments at once, later than the placement by up to a period.
constexpr int64_t kLostAfterNs = 100000000;

int64_t FramesNs(int64_t frames) {
  return frames * 1000000000 / TOutputRecorder::kRate;
}

}  // namespace

TOutputRecorder::TOutputRecorder(const std::string& server, const std::string& source) {
  loudness_.reserve(static_cast<size_t>(kRate) * 600);
  std::string failure;
  std::atomic<bool> started = false;
  thread_ = std::thread([&, server, source] {
    // Fragments must arrive when they are due, whatever else the machine does: the
    // recorder's thread, and the main loop thread libpulse starts for it, which inherits
    // its policy, run real-time where this process may.
    sched_param param{};
    param.sched_priority = 30;
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
    const pa_sample_spec format{PA_SAMPLE_FLOAT32LE, kRate, 2};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.fragsize = kFragmentFrames * 2 * sizeof(float);
    int error = 0;
    stream_ = pa_simple_new(server.c_str(), "tonmira bench", PA_STREAM_RECORD, source.c_str(),
                            "output", &format, nullptr, &attr, &error);
    if (!stream_) failure = std::string("cannot record the sink: ") + pa_strerror(error);
    started = true;
    if (stream_) Run();
  });
  while (!started) std::this_thread::yield();
  if (!failure.empty()) {
    thread_.join();
    throw std::runtime_error(failure);
  }
}

TOutputRecorder::~TOutputRecorder() {
  stop_ = true;
  thread_.join();
  pa_simple_free(static_cast<pa_simple*>(stream_));
}

void TOutputRecorder::Run() {
  float fragment[2 * kFragmentFrames];
  while (!stop_) {
    int error = 0;
    if (pa_simple_read(static_cast<pa_simple*>(stream_), fragment, sizeof fragment, &error) < 0)
      return;
    const int64_t now = NowNs();
    const std::lock_guard lock(mutex_);
    for (int i = 0; i < kFragmentFrames; ++i)
      loudness_.push_back(std::max(std::fabs(fragment[2 * i]), std::fabs(fragment[2 * i + 1])));
    const int64_t frames = static_cast<int64_t>(loudness_.size());
    const int64_t zero = now - FramesNs(frames);
    if (placements_.empty()) {
      placements_.push_back({0, zero});
    } else if (TPlacement& last = placements_.back(); zero < last.ZeroNs) {
      last.ZeroNs = zero;
    } else if (zero - last.ZeroNs > kLostAfterNs) {
      lost_ += (zero - last.ZeroNs) * kRate / 1000000000;
      placements_.push_back({frames - kFragmentFrames, zero});
    }
  }
}

int64_t TOutputRecorder::TimeOf(int64_t frame) const {
  auto p = std::upper_bound(placements_.begin(), placements_.end(), frame,
                            [](int64_t f, const TPlacement& t) { return f < t.FirstFrame; });
  if (p != placements_.begin()) --p;
  return p->ZeroNs + FramesNs(frame);
}

int64_t TOutputRecorder::FrameAt(int64_t ns) const {
  int64_t frame = 0;
  for (const TPlacement& p : placements_) {
    const int64_t f = (ns - p.ZeroNs) * kRate / 1000000000;
    if (f < p.FirstFrame) break;
    frame = f;
  }
  return std::clamp<int64_t>(frame, 0, static_cast<int64_t>(loudness_.size()));
}

std::optional<int64_t> TOutputRecorder::FirstAbove(int64_t fromNs, float level) const {
  const std::lock_guard lock(mutex_);
  if (placements_.empty()) return std::nullopt;
  for (int64_t f = FrameAt(fromNs); f < static_cast<int64_t>(loudness_.size()); ++f)
    if (loudness_[static_cast<size_t>(f)] > level) return TimeOf(f);
  return std::nullopt;
}

bool TOutputRecorder::SoundedThenQuiet(int64_t fromNs, float level, int quietMs) const {
  const std::lock_guard lock(mutex_);
  if (placements_.empty()) return false;
  const int64_t end = static_cast<int64_t>(loudness_.size());
  int64_t lastLoud = -1;
  for (int64_t f = FrameAt(fromNs); f < end; ++f)
    if (loudness_[static_cast<size_t>(f)] > level) lastLoud = f;
  return lastLoud >= 0 && end - lastLoud >= int64_t{quietMs} * kRate / 1000;
}

int TOutputRecorder::SilentRuns(int64_t fromNs, int64_t toNs, float level, int minFrames) const {
  const std::lock_guard lock(mutex_);
  if (placements_.empty()) return 0;
  const int64_t from = FrameAt(fromNs), to = FrameAt(toNs);
  int64_t first = -1, last = -1;
  for (int64_t f = from; f < to; ++f)
    if (loudness_[static_cast<size_t>(f)] > level) {
      if (first < 0) first = f;
      last = f;
    }
  int runs = 0;
  int64_t run = 0;
  for (int64_t f = first; first >= 0 && f <= last; ++f) {
    if (loudness_[static_cast<size_t>(f)] == 0.0f) {
      ++run;
      continue;
    }
    if (run >= minFrames) ++runs;
    run = 0;
  }
  return runs;
}

int64_t TOutputRecorder::LostFrames() const {
  const std::lock_guard lock(mutex_);
  return lost_;
}
