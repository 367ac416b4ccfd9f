// The SDL host: real top-level windows on X11 or Wayland, input from the window system,
// system cursors, sound through an SDL audio device. The program runs on it; tests use
// the headless host. SDL's types stay inside this folder's sources.
#pragma once

#include <memory>

#include "platform/host/Host.h"

class TSdlHost : public THost {
 public:
  // Opens the display; throws EHostError when there is none to open. A scale of 0 takes
  // the desktop's (see DesktopScale), 1 to kMaxScale is the one the user asked for.
  explicit TSdlHost(int requestedScale = 0);
  ~TSdlHost() override;
  TSdlHost(const TSdlHost&) = delete;
  TSdlHost& operator=(const TSdlHost&) = delete;

  THostWindow CreateWindow(const THostWindowParams& params) override;
  void DestroyWindow(THostWindow window) override;
  void SetWindowTitle(THostWindow window, const std::string& title) override;
  TPoint WindowOrigin(THostWindow window) override;
  TRect WorkArea() override;
  int Scale() const override;
  void Present(THostWindow window, const TSurface& framebuffer,
               const std::vector<TRect>& rects) override;
  bool PollEvent(THostEvent& event) override;
  bool WaitEvent(THostEvent& event, int timeoutMs) override;
  uint32_t Ticks() override;
  void SetCursor(TCursor cursor) override;
  void ActivateWindow(THostWindow window) override;
  // Through TSdlAudioOutput.
  TAudioFormat OpenAudio(TAudioSource& source) override;
  void CloseAudio() override;
  void RestAudio() override;
  void WakeAudio() override;
  void NotifyFromAudio() override;
  int64_t AudioClockNs() override;
  int64_t AudioDelayNs() override;
  void PostToWindowThread(std::function<void()> task) override;
  std::function<void()> TakePostedTask() override;

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};
