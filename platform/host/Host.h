// The host: the platform's only door to the outside. It makes top-level windows, shows
// framebuffers, delivers input, keeps the clock, sets cursors, plays sound and hands work
// from other threads to the window thread. Two implementations: the headless host for
// tests and the SDL host for the real program.
//
// Places and sizes of windows on the screen are in the platform's pixels. On a
// high-density screen each of them is a square of Scale() screen pixels across and
// down, and what happens inside a window is in screen pixels: the framebuffers it
// shows, the rectangles presented and the positions and sizes of input events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/classes/IconPicture.h"
#include "platform/classes/Surface.h"
#include "platform/classes/Types.h"

using THostWindow = uint32_t;  // 0 is no window

// The rate of every host's sound output. A device that runs at another converts (SDL or
// the sound server does), so what renders the sound never starts again at a new rate, and
// the synthesizer loaded before any output opens is the one the output needs.
inline constexpr int kAudioSampleRate = 44100;

struct TAudioFormat {
  int SampleRate = 0;
  int BufferFrames = 0;
};

// What a sound output plays. Render runs on the audio thread and is real-time code: it
// never allocates or frees, never waits on a lock another thread may hold, never opens
// or reads a file and never makes a call that can block. The other calls come on the
// window thread. A source outlives the output it was given to.
class TAudioSource {
 public:
  // Fills `frames` interleaved stereo float frames.
  virtual void Render(float* out, int frames) = 0;
  // A new output opens for this source, before its first Render: whatever the source had
  // sounding went unheard with the last one.
  virtual void AudioOpened() = 0;
  // From the message loop, some time after Render called THost::NotifyFromAudio; several
  // calls of that may come as one.
  virtual void AudioNotice() = 0;
  // From the message loop: the output went away (its device was unplugged or the sound
  // server ended) and counts as closed.
  virtual void AudioLost() = 0;
  // The output is about to close for good (its host goes): the source lets what sounds
  // fade out and returns once it is silent, within a few milliseconds. Render is still
  // called meanwhile.
  virtual void AudioEnding() = 0;

 protected:
  ~TAudioSource() = default;
};

// Raised by a host whose input has ended for good while the program waits for more (the
// headless host's, when a test gives none). No window could ever answer it, so the
// message loop lets it pass instead of showing it.
class EHostStall : public std::logic_error {
  using std::logic_error::logic_error;
};

// The nominal size of the caption and frame that the desktop draws around a window:
// a window's outer position lies this far above and left of its drawable area.
constexpr int kCaptionHeight = 20;
constexpr int kFrameWidth = 4;

// What the desktop offers on a window's frame besides moving and closing it.
enum THostFrameFlag : uint8_t {
  hfResizable = 1 << 0,  // the frame can be dragged to resize the window
  hfMinimize = 1 << 1,
  hfMaximize = 1 << 2,
};

struct THostWindowParams {
  std::string Title;
  int Left = 0, Top = 0;      // outer position on the screen
  int Width = 0, Height = 0;  // the drawable area, which holds our menu bar and client area
  const std::vector<TIconPicture>* Icons = nullptr;  // the icon at several sizes, or none
  THostWindow Owner = 0;                             // a dialog's owner window, kept above it
  uint8_t Frame = 0;                                 // THostFrameFlag bits
};

enum class THostEventType : uint8_t {
  MouseDown,
  MouseUp,
  MouseMove,
  MouseWheel,  // Wheel notches at X, Y
  KeyDown,
  KeyUp,
  Char,         // a typed character; with ssAlt in Shift when Alt was held
  CloseWindow,  // the user asked the window manager to close the window
  Expose,       // the window's content was lost and must be presented again
  Activate,     // the desktop gave the window the keyboard
  Resize,       // the window's drawable area is now Width x Height
  Quit,         // the session ends
  PostedTask,   // a task posted from another thread waits to run on the window thread
};

struct THostEvent {
  THostEventType Type = THostEventType::MouseMove;
  THostWindow Window = 0;
  int X = 0, Y = 0;  // drawable-area coordinates, in screen pixels
  TMouseButton Button = mbLeft;
  TShiftState Shift;  // modifiers and the buttons held, after this event
  uint16_t Key = 0;   // TKeyCode, or the upper-case letter or digit
  char Char = 0;
  int Width = 0, Height = 0;  // the new size, for Resize, in screen pixels
  int Wheel = 0;              // notches turned, away from the user positive
  uint32_t Time = 0;          // milliseconds
  // A key as the window system itself describes it, for a screen reader that hears the
  // keys before the program takes them: on X11 the keysym (with Shift's level applied),
  // the hardware keycode, the modifier and group state, and the text the key types, or
  // its keysym's name ("Return", "KP_Add") when it types nothing printable. None
  // (Keysym 0) where the window system gives none. A key press the platform has no code
  // for comes as KeyDown or KeyUp with Key 0, for the screen reader alone.
  uint32_t Keysym = 0;
  uint16_t Keycode = 0;
  uint32_t KeyState = 0;
  std::string KeyText;
};

class THost {
 public:
  virtual ~THost() = default;

  virtual THostWindow CreateWindow(const THostWindowParams& params) = 0;
  virtual void DestroyWindow(THostWindow window) = 0;
  virtual void SetWindowTitle(THostWindow window, const std::string& title) = 0;
  // Where the window's drawable area lies on the screen.
  virtual TPoint WindowOrigin(THostWindow window) = 0;
  // The part of the screen that windows may take (less the desktop's panels): of the
  // screen that shows the program's first window.
  virtual TRect WorkArea() = 0;
  // Screen pixels for each of the platform's pixels, across and down: 1, or more on a
  // high-density screen.
  virtual int Scale() const = 0;
  // Shows the given rectangles of the window's framebuffer, which is Scale() times the
  // window's size.
  virtual void Present(THostWindow window, const TSurface& framebuffer,
                       const std::vector<TRect>& rects) = 0;
  // The next input event, if one is waiting.
  virtual bool PollEvent(THostEvent& event) = 0;
  // Waits for the next event; false when `timeoutMs` passed first (-1 waits for ever).
  virtual bool WaitEvent(THostEvent& event, int timeoutMs) = 0;
  virtual uint32_t Ticks() = 0;
  virtual void SetCursor(TCursor cursor) = 0;
  // Raises the window and gives it the keyboard; without a window manager nobody else
  // does, and the keyboard would be lost when the window that had it closes.
  virtual void ActivateWindow(THostWindow window) = 0;

  // Opens the stereo float output at the device's rate for `source`; throws EHostError
  // with the host's reason when no output can be opened. When one is open already for
  // the same source, it stays open; for another, that one's output closes first. Once
  // CloseAudio returns, the source's Render is no longer called.
  virtual TAudioFormat OpenAudio(TAudioSource& source) = 0;
  virtual void CloseAudio() = 0;  // does nothing when none is open
  // The open output has nothing to play for now: it may stop, so that the program costs
  // no processor time and makes no wake-ups at rest, until WakeAudio or a press of a
  // mouse button or key in one of the host's windows starts it again (a double click's
  // first press then readies it for the second). Render stops being called soon after.
  virtual void RestAudio() = 0;
  // Starts a resting output again; returns once Render is being called again. Throws
  // EHostError, and the output counts as closed, when the device cannot be opened again.
  // Does nothing when the output does not rest.
  virtual void WakeAudio() = 0;
  // Called from the source's Render: wait-free, it never blocks the audio thread. Soon
  // afterwards the window thread calls the source's AudioNotice.
  virtual void NotifyFromAudio() = 0;
  // The clock that the output's times are told on, in nanoseconds (the monotonic clock
  // on a real device). Wait-free: Render reads it to tell when it ran.
  virtual int64_t AudioClockNs() = 0;
  // The output's own delay, in nanoseconds: from the moment Render hands over a frame to
  // that frame's sound leaving the output (the device's buffer and the sound server's
  // latency). Any thread.
  virtual int64_t AudioDelayNs() = 0;

  // Thread-safe: runs `task` on the window thread soon (wakes a waiting event loop with
  // a PostedTask event).
  virtual void PostToWindowThread(std::function<void()> task) = 0;
  // The oldest posted task, taken from the queue; empty when none waits. The
  // application runs it when it handles the PostedTask event.
  virtual std::function<void()> TakePostedTask() = 0;
};

// The host that the platform runs on; set once at start-up.
THost& Host();
void SetHost(THost* host);
