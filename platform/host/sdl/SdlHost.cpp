#include "platform/host/sdl/SdlHost.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <map>

#include "platform/classes/Exceptions.h"
#include "platform/classes/StartupTrace.h"
#include "platform/classes/Translation.h"
#include "platform/host/DisplayScale.h"
#include "platform/host/PostedTasks.h"
#include "platform/host/sdl/DisplayWatchdog.h"
#include "platform/host/sdl/FirstFrameDuties.h"
#include "platform/host/sdl/NoComposeTable.h"
#include "platform/host/sdl/SdlAudioOutput.h"
#include "platform/host/sdl/SdlEventTranslator.h"
#include "platform/host/sdl/TerminationSignals.h"
#include "platform/host/sdl/WindowIcon.h"
#include "platform/host/sdl/X11Errors.h"
#include "platform/host/sdl/X11Frame.h"
#include "platform/host/sdl/X11Instances.h"
#include "platform/host/sdl/X11Keys.h"
#include "platform/host/sdl/X11Resources.h"

namespace {

// How a display that the environment names failed.
enum class TDisplayFault : uint8_t { Unreachable, Silent };

// Why no display came up, from the displays the environment names: one that is named but
// cannot be reached, or does not answer, is another trouble than none being named. SDL's
// own error is left out: it says only that its driver is not available.
std::string NoDisplay(TDisplayFault fault) {
  std::vector<std::string> named;
  if (const char* x = SDL_getenv("DISPLAY"); x && *x)
    named.push_back(FormatText(_("the X display \"{display}\" (DISPLAY)"), {{"display", x}}));
  if (const char* wayland = SDL_getenv("WAYLAND_DISPLAY"); wayland && *wayland)
    named.push_back(FormatText(_("the Wayland display \"{display}\" (WAYLAND_DISPLAY)"),
                               {{"display", wayland}}));
  const bool silent = fault == TDisplayFault::Silent;
  if (named.empty()) return _("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  if (named.size() == 1)
    return FormatText(silent ? _("cannot open a display: {display} does not answer")
                             : _("cannot open a display: {display} cannot be reached"),
                      {{"display", named[0]}});
  return FormatText(silent
                        ? _("cannot open a display: neither {first} nor {second} answers")
                        : _("cannot open a display: neither {first} nor {second} can be reached"),
                    {{"first", named[0]}, {"second", named[1]}});
}

bool Named(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// A display answers a new connection in milliseconds, even over a slow network.
constexpr std::chrono::seconds kDisplayAnswerTime{5};

SDL_SystemCursor SystemCursorOf(TCursor cursor) {
  switch (cursor) {
    case crHSplit:
      return SDL_SYSTEM_CURSOR_SIZEWE;
    case crVSplit:
      return SDL_SYSTEM_CURSOR_SIZENS;
    case crIBeam:
      return SDL_SYSTEM_CURSOR_IBEAM;
    case crHandPoint:
      return SDL_SYSTEM_CURSOR_HAND;
    default:
      return SDL_SYSTEM_CURSOR_ARROW;
  }
}

// The first display's density as SDL has it from the reported physical size.
TDisplayDensity DisplayDensity() {
  TDisplayDensity density;
  float horizontal = 0, vertical = 0;
  SDL_Rect bounds{};
  if (SDL_GetDisplayDPI(0, nullptr, &horizontal, &vertical) != 0 ||
      SDL_GetDisplayBounds(0, &bounds) != 0)
    return density;
  return {horizontal, vertical, bounds.w, bounds.h};
}

bool IsKeyboardEvent(THostEventType type) {
  return type == THostEventType::KeyDown || type == THostEventType::KeyUp ||
         type == THostEventType::Char;
}

}  // namespace

struct TSdlHost::TState {
  std::map<THostWindow, SDL_Window*> Windows;
  TSdlEventTranslator Translator;
  std::deque<THostEvent> Pending;
  std::vector<THostEvent> Batch;
  std::array<SDL_Cursor*, SDL_NUM_SYSTEM_CURSORS> Cursors{};
  std::array<bool, SDL_NUM_SYSTEM_CURSORS> CursorTried{};
  SDL_Cursor* ShownCursor = nullptr;
  TFirstFrameDuties FirstFrame{[this] { ShowCursor(crDefault); }};
  int Scale = 1;  // screen pixels for each of the platform's, across and down

  Uint32 WakeEvent = 0;  // the SDL event type that says a task was posted
  TSdlAudioOutput Audio{[this] { PushWake(); }};

  TPostedTasks Tasks;

  void PushWake() const {
    SDL_Event wake{};
    wake.type = WakeEvent;
    SDL_PushEvent(&wake);
  }

  SDL_Window* Find(THostWindow window) const {
    const auto it = Windows.find(window);
    return it == Windows.end() ? nullptr : it->second;
  }

  // Queues the host events that an SDL event makes, for our windows only. Without a
  // window manager the keyboard follows the pointer and SDL names no window for it.
  void Accept(const SDL_Event& e) {
    if (e.type == SDL_SYSWMEVENT) {
      FollowX11WindowManager(e.syswm.msg);
      THostEvent key;
      if (ReadX11Key(e.syswm.msg, key)) Translator.NoteWindowSystemKey(std::move(key));
      return;
    }
    if (e.type == WakeEvent) {
      Pending.push_back({.Type = THostEventType::PostedTask});
      return;
    }
    if (e.type == SDL_AUDIODEVICEREMOVED && !e.adevice.iscapture) {
      if (Audio.DeviceRemoved(e.adevice.which))
        Pending.push_back({.Type = THostEventType::PostedTask});
      return;
    }
    Batch.clear();
    Translator.Translate(e, Batch);
    for (THostEvent& h : Batch) {
      if (h.Window == 0 && IsKeyboardEvent(h.Type)) {
        SDL_Window* focus = SDL_GetKeyboardFocus();
        if (!focus) focus = SDL_GetMouseFocus();
        if (focus) h.Window = SDL_GetWindowID(focus);
      }
      if (h.Type != THostEventType::Quit && !Find(h.Window)) continue;
      if (h.Type == THostEventType::MouseDown || h.Type == THostEventType::KeyDown) Audio.Pressed();
      Pending.push_back(h);
    }
  }

  // Each cursor is made once; drivers without a pointer give none, and SDL keeps its own.
  SDL_Cursor* Cursor(TCursor cursor) {
    const SDL_SystemCursor id = SystemCursorOf(cursor);
    if (!CursorTried[id]) {
      CursorTried[id] = true;
      Cursors[id] = SDL_CreateSystemCursor(id);
    }
    return Cursors[id];
  }

  void ShowCursor(TCursor cursor) {
    FirstFrame.CursorSet();
    SDL_Cursor* c = Cursor(cursor);
    if (!c || c == ShownCursor) return;
    SDL_SetCursor(c);
    ShownCursor = c;
  }

  bool TakePending(THostEvent& event) {
    if (Pending.empty()) return false;
    event = Pending.front();
    Pending.pop_front();
    return true;
  }
};

TSdlHost::TSdlHost(int requestedScale) : state_(std::make_unique<TState>()) {
  CatchTerminationSignals();
  if (!Named("DISPLAY") && !Named("WAYLAND_DISPLAY"))
    throw EHostError(NoDisplay(TDisplayFault::Unreachable));
  // Closing the last window is the program's decision (a form may refuse to close); a
  // desktop tool must neither keep the screen saver away nor turn off the compositor.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL's own handlers would only queue a quit event, which nobody reads while a display
  // keeps start-up waiting.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL's try at a Wayland display that nobody named ends in libwayland's own complaint
  // on standard error.
  if (!Named("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // A click that brings an inactive window to the front acts on what it lands on too, as
  // on any desktop; SDL drops one that comes with the keyboard focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  InstallX11ErrorHandler();
  {
    const TDisplayWatchdog watchdog(kDisplayAnswerTime, NoDisplay(TDisplayFault::Silent));
    const bool started = [] {
      const TNoComposeTable noCompose;
      return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }();
    if (!started) throw EHostError(NoDisplay(TDisplayFault::Unreachable));
    StartupTrace::Mark("SDL video started");
    // With no display SDL quietly comes up on a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver != "x11" && driver != "wayland") {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw EHostError(NoDisplay(TDisplayFault::Unreachable));
    }
    // X11 shows a window surface directly; without this SDL first builds an OpenGL
    // context to test, which costs 50-70 ms of start-up. Wayland has no direct path, and
    // its compositor scales the windows of programs like this one itself.
    if (driver == "x11") {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      // The window manager's answers to the frame's hints come as plain X events.
      SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
      const char* gdkScale = SDL_getenv("GDK_SCALE");
      state_->Scale = DesktopScale({.Requested = requestedScale,
                                    .GdkScale = gdkScale ? gdkScale : "",
                                    .XResources = &X11ResourceDatabase,
                                    .Display = DisplayDensity()});
      StartupTrace::Mark("display scale read");
    }
  }
  state_->WakeEvent = SDL_RegisterEvents(1);
}

TSdlHost::~TSdlHost() {
  DeliverTerminationSignals(nullptr);
  state_->Audio.End();
  for (SDL_Cursor* cursor : state_->Cursors)
    if (cursor) SDL_FreeCursor(cursor);
  for (const auto& [id, window] : state_->Windows) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

THostWindow TSdlHost::CreateWindow(const THostWindowParams& params) {
  // The caller places the outer frame; our drawable area lies inside the platform's
  // nominal frame and caption.
  // A window that SDL makes fixed in size cannot be maximized either; the frame's
  // functions then say whether dragging its edges resizes it.
  const bool sizes = params.Frame & (hfResizable | hfMaximize);
  const int scale = state_->Scale;
  const TScreenPlace wanted{(params.Left + kFrameWidth) * scale,
                            (params.Top + kCaptionHeight + kFrameWidth) * scale};
  SDL_Window* window = SDL_CreateWindow(
      params.Title.c_str(), wanted.X, wanted.Y, std::max(params.Width, 1) * scale,
      std::max(params.Height, 1) * scale, SDL_WINDOW_HIDDEN | (sizes ? SDL_WINDOW_RESIZABLE : 0));
  if (!window)
    throw EHostError(FormatText(_("cannot create the window \"{title}\": {reason}"),
                                {{"title", params.Title}, {"reason", SDL_GetError()}}));
  if (!SDL_GetWindowSurface(window)) {
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(window);
    throw EHostError(FormatText(_("cannot draw into the window \"{title}\": {reason}"),
                                {{"title", params.Title}, {"reason", why}}));
  }
  StartupTrace::Mark("window created");
  if (!params.Owner) {
    // Each step down and right shows the caption of the window it would have covered.
    const TScreenPlace place =
        FreeX11Place(window, params.Title, wanted, (kCaptionHeight + kFrameWidth) * scale);
    if (place.X != wanted.X || place.Y != wanted.Y) SDL_SetWindowPosition(window, place.X, place.Y);
  }
  if (params.Icons) SetWindowIcon(window, *params.Icons, scale);
  // Window managers read the owner and the frame when the window is first shown.
  if (SDL_Window* owner = state_->Find(params.Owner)) SDL_SetWindowModalFor(window, owner);
  SetX11FrameFunctions(window, {.Resize = (params.Frame & hfResizable) != 0,
                                .Minimize = (params.Frame & hfMinimize) != 0,
                                .Maximize = (params.Frame & hfMaximize) != 0});
  StartupTrace::Mark("window hints set");
  SDL_ShowWindow(window);
  StartupTrace::Mark("window mapped");
  const THostWindow id = SDL_GetWindowID(window);
  state_->Windows[id] = window;
  if (params.Icons) state_->FirstFrame.AwaitIconSizes(id, *params.Icons);
  // Setting the cursor gives it to every window there is.
  if (state_->ShownCursor)
    SDL_SetCursor(state_->ShownCursor);
  else
    state_->FirstFrame.AwaitArrow();
  return id;
}

void TSdlHost::DestroyWindow(THostWindow window) {
  SDL_Window* w = state_->Find(window);
  if (!w) return;
  SDL_DestroyWindow(w);
  state_->Windows.erase(window);
  state_->FirstFrame.WindowDestroyed(window);
  std::erase_if(state_->Pending, [window](const THostEvent& e) { return e.Window == window; });
}

void TSdlHost::SetWindowTitle(THostWindow window, const std::string& title) {
  if (SDL_Window* w = state_->Find(window)) SDL_SetWindowTitle(w, title.c_str());
}

TPoint TSdlHost::WindowOrigin(THostWindow window) {
  TPoint p;
  if (SDL_Window* w = state_->Find(window)) SDL_GetWindowPosition(w, &p.X, &p.Y);
  return {p.X / state_->Scale, p.Y / state_->Scale};
}

TRect TSdlHost::WorkArea() {
  SDL_Rect r{0, 0, 1024, 768};
  // The screen of the program's first window, its main window; before it, the first.
  int display = 0;
  if (!state_->Windows.empty())
    display = std::max(0, SDL_GetWindowDisplayIndex(state_->Windows.begin()->second));
  SDL_GetDisplayUsableBounds(display, &r);
  const int scale = state_->Scale;
  return {r.x / scale, r.y / scale, (r.x + r.w) / scale, (r.y + r.h) / scale};
}

int TSdlHost::Scale() const {
  return state_->Scale;
}

void TSdlHost::Present(THostWindow window, const TSurface& framebuffer,
                       const std::vector<TRect>& rects) {
  SDL_Window* w = state_->Find(window);
  if (!w) return;
  // The surface is made anew after the window changed size; SDL keeps it otherwise.
  SDL_Surface* surface = SDL_GetWindowSurface(w);
  if (!surface) return;
  // Our pixels are 0xFFRRGGBB: the same bytes as SDL's RGB888, which X11 surfaces use,
  // so that case is a plain copy.
  const Uint32 target = surface->format->format;
  const Uint32 source =
      target == SDL_PIXELFORMAT_RGB888 ? target : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
  const TRect bounds = framebuffer.Rect().Intersect({0, 0, surface->w, surface->h});
  std::vector<SDL_Rect> shown;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  for (const TRect& r : rects) {
    const TRect c = r.Intersect(bounds);
    if (c.IsEmpty()) continue;
    auto* dst = static_cast<uint8_t*>(surface->pixels) + c.Top * surface->pitch +
                c.Left * surface->format->BytesPerPixel;
    SDL_ConvertPixels(c.Width(), c.Height(), source, &framebuffer.At(c.Left, c.Top),
                      framebuffer.Stride * static_cast<int>(sizeof(TPixel)), target, dst,
                      surface->pitch);
    shown.push_back({c.Left, c.Top, c.Width(), c.Height()});
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!shown.empty()) {
    StartupTrace::Mark("frame copied");
    SDL_UpdateWindowSurfaceRects(w, shown.data(), static_cast<int>(shown.size()));
    StartupTrace::Finish("frame presented");
  }
  state_->FirstFrame.FramePresented(window, w, state_->Scale);
}

bool TSdlHost::PollEvent(THostEvent& event) {
  SDL_Event e;
  while (!state_->TakePending(event)) {
    if (!SDL_PollEvent(&e)) return false;
    state_->Accept(e);
  }
  return true;
}

bool TSdlHost::WaitEvent(THostEvent& event, int timeoutMs) {
  const uint32_t start = SDL_GetTicks();
  SDL_Event e;
  while (!state_->TakePending(event)) {
    int got;
    if (timeoutMs < 0) {
      got = SDL_WaitEvent(&e);
    } else {
      // Events that are not ours use up part of the wait, not a fresh one each.
      const uint32_t waited = SDL_GetTicks() - start;
      got = waited >= static_cast<uint32_t>(timeoutMs)
                ? SDL_PollEvent(&e)
                : SDL_WaitEventTimeout(&e, timeoutMs - static_cast<int>(waited));
    }
    if (!got) return false;
    state_->Accept(e);
  }
  return true;
}

uint32_t TSdlHost::Ticks() {
  return SDL_GetTicks();
}

void TSdlHost::SetCursor(TCursor cursor) {
  state_->ShowCursor(cursor);
}

void TSdlHost::ActivateWindow(THostWindow window) {
  SDL_Window* w = state_->Find(window);
  if (!w) return;
  // Raising asks a window manager for the keyboard; with none, the input focus is ours
  // to set.
  SDL_RaiseWindow(w);
  SDL_SetWindowInputFocus(w);
}

TAudioFormat TSdlHost::OpenAudio(TAudioSource& source) {
  return state_->Audio.Open(source);
}

void TSdlHost::CloseAudio() {
  state_->Audio.Close();
}

void TSdlHost::RestAudio() {
  state_->Audio.Rest();
}

void TSdlHost::WakeAudio() {
  state_->Audio.Wake();
}

void TSdlHost::NotifyFromAudio() {
  state_->Audio.NotifyFromAudio();
}

int64_t TSdlHost::AudioClockNs() {
  return TSdlAudioOutput::ClockNs();
}

int64_t TSdlHost::AudioDelayNs() {
  return state_->Audio.DelayNs();
}

void TSdlHost::PostToWindowThread(std::function<void()> task) {
  state_->Tasks.Post(std::move(task));
  state_->PushWake();
}

std::function<void()> TSdlHost::TakePostedTask() {
  if (std::function<void()> audio = state_->Audio.TakeTask()) return audio;
  return state_->Tasks.Take();
}
