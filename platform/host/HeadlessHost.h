// The headless host: no display, no sound device. Tests fill its event queue, move its
// virtual clock and read back what was presented, pixel for pixel. When a loop waits for
// input and the queue is empty it calls OnIdle (where a test reads and dismisses a
// message box); with no OnIdle, or one that never brings input, it fails loudly
// (EHostStall). A wait with a time-out (for a timer) calls OnIdle too, when there is
// one, and when that brings nothing the virtual clock moves on by the time-out. Its
// sound output plays nothing: a test pulls the rendered frames when it wants them, and
// may watch every render call (TRenderGuard). It stands for a screen of one density: 1x
// unless given a scale.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

#include "platform/host/Host.h"
#include "platform/host/PostedTasks.h"

// Called around each render call of the headless host's sound output, on the thread
// that pulls the sound; what a test uses to check that rendering stays real-time safe.
class TRenderGuard {
 public:
  virtual void EnterRender() = 0;
  virtual void LeaveRender() = 0;

 protected:
  ~TRenderGuard() = default;
};

class THeadlessHost : public THost {
 public:
  struct Window {
    THostWindowParams Params;
    int ScreenWidth = 0, ScreenHeight = 0;  // in screen pixels
    std::vector<TPixel> Screen;             // what was presented
    int PresentCount = 0;
    std::vector<TRect> LastPresented;
  };

  explicit THeadlessHost(int scale = 1) : scale_(scale) {}

  THostWindow CreateWindow(const THostWindowParams& params) override;
  void DestroyWindow(THostWindow window) override;
  void SetWindowTitle(THostWindow window, const std::string& title) override;
  TPoint WindowOrigin(THostWindow window) override;
  TRect WorkArea() override { return workArea_; }
  int Scale() const override { return scale_; }
  void Present(THostWindow window, const TSurface& framebuffer,
               const std::vector<TRect>& rects) override;
  bool PollEvent(THostEvent& event) override;
  bool WaitEvent(THostEvent& event, int timeoutMs) override;
  uint32_t Ticks() override { return now_; }
  void SetCursor(TCursor cursor) override { cursor_ = cursor; }
  void ActivateWindow(THostWindow window) override;
  TAudioFormat OpenAudio(TAudioSource& source) override;
  void CloseAudio() override;
  void RestAudio() override;
  void WakeAudio() override;
  void NotifyFromAudio() override;
  // The sound output's own clock: the time of the frames pulled from the outputs so far,
  // each at its output's rate; a buffer renders at the time of its first frame.
  int64_t AudioClockNs() override { return audioClockNs_.load(std::memory_order_acquire); }
  int64_t AudioDelayNs() override { return audioDelayNs_.load(std::memory_order_relaxed); }
  void PostToWindowThread(std::function<void()> task) override;
  std::function<void()> TakePostedTask() override;

  // Queues an event; one without a time gets the clock's current time.
  void Post(THostEvent event);
  void Advance(uint32_t ms) { now_ += ms; }
  void SetWorkArea(const TRect& area) { workArea_ = area; }
  TCursor CurrentCursor() const { return cursor_; }
  // The window that has the keyboard: the last one activated, until it is destroyed (as
  // on a desktop without a window manager, nobody else gives the keyboard back).
  THostWindow ActiveWindow() const { return active_; }
  // Open windows, oldest first.
  std::vector<THostWindow> Windows() const;
  const Window* Find(THostWindow window) const;
  // A presented pixel, at a point in screen pixels.
  TPixel ScreenPixel(THostWindow window, int x, int y) const;

  // --- Sound (thread-safe) -------------------------------------------------------------
  // Renders `frames` interleaved stereo frames through the open output on the calling
  // thread, in buffers of the output's size as a device would ask for them; silence
  // when none is open or it rests.
  std::vector<float> PullAudio(int frames);
  // The next opens fail with `reason`, as on a machine without sound; an empty reason
  // lets them succeed again.
  void FailAudioOpen(std::string reason);
  // The device goes away: the output stops and counts as closed, and the source hears
  // of it from the message loop, as with the SDL host when its device is removed.
  void LoseAudio();
  bool AudioOpen() const;
  // Whether the open output rests; a mouse or key press taken from the queue wakes it,
  // as on the SDL host.
  bool AudioResting() const;
  // From now on each render call runs between the guard's EnterRender and LeaveRender;
  // none stops that.
  void SetRenderGuard(TRenderGuard* guard);
  // The format the next open gives: kAudioSampleRate and 256-frame buffers unless set.
  void SetAudioFormat(TAudioFormat format);
  // The output's delay that AudioDelayNs tells: 0 unless set.
  void SetAudioDelay(int64_t ns) { audioDelayNs_.store(ns, std::memory_order_relaxed); }

  std::function<void()> OnIdle;

 private:
  int scale_ = 1;
  std::map<THostWindow, Window> windows_;
  THostWindow nextWindow_ = 1;
  std::deque<THostEvent> queue_;
  uint32_t now_ = 100000;
  TCursor cursor_ = crDefault;
  THostWindow active_ = 0;
  TRect workArea_{0, 0, 1024, 768};
  int idleWithoutInput_ = 0;

  TPostedTasks tasks_;
  std::atomic<int> wakes_ = 0;  // PostedTask events not yet delivered, one per post

  // Calls OnIdle and takes the input it brought, if any.
  bool AskTest(THostEvent& event);
  // Takes a pending audio notice or loss as the task that tells the source.
  std::function<void()> TakeAudioTask();

  mutable std::mutex audioMutex_;  // held while rendering, so CloseAudio waits for it
  TAudioSource* source_ = nullptr;
  bool resting_ = false;
  TRenderGuard* guard_ = nullptr;
  TAudioFormat audioFormat_{kAudioSampleRate, 256};
  std::string audioFailure_;
  std::atomic<bool> audioNotice_ = false;  // set by the audio thread
  std::atomic<int64_t> audioClockNs_ = 0;
  std::atomic<int64_t> audioDelayNs_ = 0;
  int64_t openedAtNs_ = 0;        // the audio clock when the output opened
  int64_t openFrames_ = 0;        // pulled since then
  TAudioSource* lost_ = nullptr;  // the source whose output was lost, untold
};
