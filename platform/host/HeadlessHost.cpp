/*
 * Keeps each window as a pixel buffer in memory and merges three sources into one event stream:
 * the audio notice flag, the wakes_ count and the event queue. PollEvent turns the first two into
 * PostedTask events, and the loop must then call TakePostedTask to get the work itself. Sound
 * state shared with PullAudio is guarded by audioMutex_; windows, queue and virtual clock have no
 * lock, so they belong to one thread.
 */
#include "platform/host/HeadlessHost.h"

#include <algorithm>
#include <utility>

#include "platform/classes/Exceptions.h"

namespace {
// A test whose idle handler brings nothing this many times running has lost its way.
constexpr int kMaxIdleWithoutInput = 1000;
}  // namespace

THostWindow THeadlessHost::CreateWindow(const THostWindowParams& params) {
  const THostWindow id = nextWindow_++;
  Window& w = windows_[id];
  w.Params = params;
  // Params stays in platform pixels, Screen is in screen pixels: 300 x 200 at scale 2 gets a 600 x
  // 400 buffer.
  w.ScreenWidth = std::max(params.Width, 0) * scale_;
  w.ScreenHeight = std::max(params.Height, 0) * scale_;
  w.Screen.assign(static_cast<size_t>(w.ScreenWidth) * w.ScreenHeight, 0);
  return id;
}

void THeadlessHost::DestroyWindow(THostWindow window) {
  windows_.erase(window);
  if (active_ == window) active_ = 0;
}

void THeadlessHost::ActivateWindow(THostWindow window) {
  if (windows_.contains(window)) active_ = window;
}

void THeadlessHost::SetWindowTitle(THostWindow window, const std::string& title) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.Params.Title = title;
}

TPoint THeadlessHost::WindowOrigin(THostWindow window) {
  const Window* w = Find(window);
  if (!w) return {};
  return {w->Params.Left + kFrameWidth, w->Params.Top + kCaptionHeight + kFrameWidth};
}

void THeadlessHost::Present(THostWindow window, const TSurface& fb,
                            const std::vector<TRect>& rects) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return;
  Window& w = it->second;
  // The framebuffer's size wins over the recorded one; the buffer starts again at zero, so only
  // the rectangles copied below hold content.
  if (w.ScreenWidth != fb.Width || w.ScreenHeight != fb.Height) {
    w.ScreenWidth = fb.Width;
    w.ScreenHeight = fb.Height;
    w.Params.Width = fb.Width / scale_;
    w.Params.Height = fb.Height / scale_;
    w.Screen.assign(static_cast<size_t>(fb.Width) * fb.Height, 0);
  }
  for (const TRect& rect : rects) {
    // Clipping keeps the copy inside both buffers, whose rows have the same length by now.
    const TRect r = rect.Intersect(fb.Rect());
    for (int y = r.Top; y < r.Bottom; ++y)
      std::copy(&fb.At(r.Left, y), &fb.At(r.Right, y), &w.Screen[y * fb.Width + r.Left]);
  }
  ++w.PresentCount;
  w.LastPresented = rects;
}

void THeadlessHost::Post(THostEvent event) {
  if (event.Time == 0) event.Time = now_;
  queue_.push_back(event);
}

bool THeadlessHost::PollEvent(THostEvent& event) {
  // A notice from the audio thread wakes the loop as a posted task would.
  if (audioNotice_.load(std::memory_order_acquire)) {
    // The flag is only read here; TakeAudioTask clears it, so until then each poll gives another
    // PostedTask event.
    event = {.Type = THostEventType::PostedTask, .Time = now_};
    idleWithoutInput_ = 0;
    return true;
  }
  // Other threads may raise the count meanwhile; a failed exchange reloads w, so the loop takes
  // exactly one wake or stops at zero.
  for (int w = wakes_; w > 0;) {
    if (wakes_.compare_exchange_weak(w, w - 1)) {
      event = {.Type = THostEventType::PostedTask, .Time = now_};
      idleWithoutInput_ = 0;
      return true;
    }
  }
  if (queue_.empty()) return false;
  event = queue_.front();
  queue_.pop_front();
  idleWithoutInput_ = 0;
  if (event.Type == THostEventType::MouseDown || event.Type == THostEventType::KeyDown) {
    const std::lock_guard lock(audioMutex_);
    resting_ = false;
  }
  return true;
}

bool THeadlessHost::WaitEvent(THostEvent& event, int timeoutMs) {
  if (PollEvent(event)) return true;
  if (timeoutMs >= 0) {
    // The test may answer first, as it would an endless wait; when it brings nothing,
    // the time passes.
    if (OnIdle && AskTest(event)) return true;
    now_ += static_cast<uint32_t>(timeoutMs);
    return false;
  }
  if (!OnIdle) throw EHostStall("the program waits for input and the test gave none (set OnIdle)");
  // Timed waits are not counted and a delivered event resets the count, so after 1000 fruitless
  // endless waits in a row the next one throws.
  if (++idleWithoutInput_ > kMaxIdleWithoutInput)
    throw EHostStall("the program keeps waiting for input that OnIdle never gives");
  return AskTest(event);
}

bool THeadlessHost::AskTest(THostEvent& event) {
  try {
    OnIdle();
  } catch (const std::exception& error) {
    // The test's own fault: it must fail the test, not be shown in an error box.
    throw EHostStall(std::string("OnIdle failed: ") + error.what());
  }
  return PollEvent(event);
}

std::vector<THostWindow> THeadlessHost::Windows() const {
  std::vector<THostWindow> ids;
  for (const auto& [id, w] : windows_) ids.push_back(id);
  return ids;
}

const THeadlessHost::Window* THeadlessHost::Find(THostWindow window) const {
  auto it = windows_.find(window);
  // std::map keeps its nodes in place, so the pointer holds until this window is destroyed.
  return it == windows_.end() ? nullptr : &it->second;
}

TPixel THeadlessHost::ScreenPixel(THostWindow window, int x, int y) const {
  const Window* w = Find(window);
  if (!w || x < 0 || y < 0 || x >= w->ScreenWidth || y >= w->ScreenHeight) return 0;
  return w->Screen[y * w->ScreenWidth + x];
}

TAudioFormat THeadlessHost::OpenAudio(TAudioSource& source) {
  std::unique_lock lock(audioMutex_);
  if (source_ == &source) return audioFormat_;
  if (!audioFailure_.empty()) throw EHostError(audioFailure_);
  source_ = nullptr;
  // AudioOpened runs unlocked, so that it may call back into the host without deadlock, and with
  // source_ null, so that no pull renders from the source before it is ready.
  lock.unlock();
  source.AudioOpened();
  lock.lock();
  source_ = &source;
  resting_ = false;
  lost_ = nullptr;
  openedAtNs_ = audioClockNs_;
  openFrames_ = 0;
  return audioFormat_;
}

void THeadlessHost::CloseAudio() {
  const std::lock_guard lock(audioMutex_);
  source_ = nullptr;
  lost_ = nullptr;
  audioNotice_ = false;
}

void THeadlessHost::RestAudio() {
  const std::lock_guard lock(audioMutex_);
  if (source_) resting_ = true;
}

void THeadlessHost::WakeAudio() {
  const std::lock_guard lock(audioMutex_);
  if (!resting_) return;
  resting_ = false;
  // A reason set by FailAudioOpen makes waking fail too, and the output then counts as closed.
  if (audioFailure_.empty()) return;
  source_ = nullptr;
  throw EHostError(audioFailure_);
}

void THeadlessHost::NotifyFromAudio() {
  // Takes no lock: Render calls this while PullAudio holds audioMutex_, and locking it again would
  // deadlock.
  audioNotice_.store(true, std::memory_order_release);
}

std::vector<float> THeadlessHost::PullAudio(int frames) {
  std::vector<float> out(2 * static_cast<size_t>(std::max(frames, 0)), 0.0f);
  const std::lock_guard lock(audioMutex_);
  for (int done = 0; source_ && !resting_ && done < frames;) {
    const int n = std::min(audioFormat_.BufferFrames, frames - done);
    if (guard_) guard_->EnterRender();
    source_->Render(&out[2 * static_cast<size_t>(done)], n);
    if (guard_) guard_->LeaveRender();
    done += n;
    openFrames_ += n;
    // Stored after Render, so a buffer sees the time of its first frame. Working from the total
    // keeps rounding from adding up: 512 frames at 44100 give 11609977 ns, where two steps of
    // 5804988 would give 11609976.
    audioClockNs_.store(openedAtNs_ + openFrames_ * 1000000000 / audioFormat_.SampleRate,
                        std::memory_order_release);
  }
  return out;
}

void THeadlessHost::FailAudioOpen(std::string reason) {
  const std::lock_guard lock(audioMutex_);
  audioFailure_ = std::move(reason);
}

void THeadlessHost::LoseAudio() {
  const std::lock_guard lock(audioMutex_);
  if (!source_) return;
  lost_ = source_;
  source_ = nullptr;
  audioNotice_ = false;
  // Without this wake a waiting loop would get no event for the loss.
  ++wakes_;
}

bool THeadlessHost::AudioOpen() const {
  const std::lock_guard lock(audioMutex_);
  return source_ != nullptr;
}

bool THeadlessHost::AudioResting() const {
  const std::lock_guard lock(audioMutex_);
  return source_ && resting_;
}

void THeadlessHost::SetRenderGuard(TRenderGuard* guard) {
  const std::lock_guard lock(audioMutex_);
  guard_ = guard;
}

void THeadlessHost::SetAudioFormat(TAudioFormat format) {
  const std::lock_guard lock(audioMutex_);
  audioFormat_ = format;
}

std::function<void()> THeadlessHost::TakeAudioTask() {
  const std::lock_guard lock(audioMutex_);
  // The exchange tells a loss once; the task runs after the lock is released, so the source may
  // open or close sound from it.
  if (TAudioSource* lost = std::exchange(lost_, nullptr)) return [lost] { lost->AudioLost(); };
  if (source_ && audioNotice_.exchange(false, std::memory_order_acquire))
    return [this] {
      TAudioSource* source;
      {
        // The output may have closed or changed since the task was taken, so the source is read
        // afresh, and called unlocked.
        const std::lock_guard relock(audioMutex_);
        source = source_;
      }
      if (source) source->AudioNotice();
    };
  return nullptr;
}

void THeadlessHost::PostToWindowThread(std::function<void()> task) {
  // Queued before the wake is counted, so that the event cannot arrive ahead of its task.
  tasks_.Post(std::move(task));
  ++wakes_;
}

std::function<void()> THeadlessHost::TakePostedTask() {
  if (std::function<void()> audio = TakeAudioTask()) return audio;
  return tasks_.Take();
}
