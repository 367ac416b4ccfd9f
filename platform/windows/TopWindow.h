// TTopWindow: the window manager of one top-level window (a form, a message box, the
// help viewer). It owns the host window and its framebuffer, collects the dirty region
// and repaints it when the program is idle, routes mouse input to controls (capture,
// double clicks, disabled graphic controls passing input down) and keyboard input to
// the focused control, the tab order and the accelerators. Controls, the dirty region
// and input are in the window's own pixels; on a high-density screen each of them is a
// square of the host's Scale() screen pixels in the framebuffer.
#pragma once

#include <cstdint>
#include <exception>
#include <vector>

#include "platform/host/Host.h"
#include "platform/windows/WinControl.h"

// What the platform draws above the client area inside the host window (the menu bar),
// and what it draws over the client area while it is open (a drop-down menu).
class TNonClientArea {
 public:
  virtual ~TNonClientArea() = default;
  virtual int Height() const = 0;
  // Draws the bar; the canvas has its origin at the window's top-left corner.
  virtual void Paint(TCanvas& canvas, int width) = 0;
  // The open drop-down's rectangle in window coordinates (empty when closed).
  virtual TRect OverlayRect() const { return {}; }
  virtual void PaintOverlay(TCanvas&) {}
  // Each returns true when it took the event, which then goes nowhere else.
  virtual bool MouseEvent(const THostEvent& event) = 0;
  virtual bool KeyDown(uint16_t key, TShiftState shift) = 0;
  virtual bool KeyUp(uint16_t key, TShiftState shift) = 0;
  // A typed character; an active bar takes it so that it sets off no accelerator below.
  virtual bool Char(char, TShiftState) { return false; }
};

class TTopWindow {
 public:
  TTopWindow(TWinControl& root, const THostWindowParams& params);
  ~TTopWindow();
  TTopWindow(const TTopWindow&) = delete;
  TTopWindow& operator=(const TTopWindow&) = delete;

  // Every top window that exists, oldest first.
  static const std::vector<TTopWindow*>& All();
  static TTopWindow* FindByHost(THostWindow window);
  // The window that has the keyboard, as far as the platform knows, or null.
  static TTopWindow* Active();

  TWinControl& Root() const { return root_; }
  THostWindow HostWindow() const { return hostWindow_; }
  void SetNonClient(TNonClientArea* area);
  // The row where the root's client area starts: the non-client area's height.
  int ClientTop() const { return nonClient_ ? nonClient_->Height() : 0; }
  // The screen position of the window's drawable area.
  TPoint ScreenOrigin() const;
  // Resizes the drawable area (bar and client area) and repaints it all.
  void Resize(int width, int height);

  // --- Painting ----------------------------------------------------------------------
  void InvalidateWindowRect(const TRect& r);  // window coordinates
  void InvalidateAll() { InvalidateWindowRect(windowRect()); }
  bool HasDirtyRegion() const { return !dirty_.empty(); }
  // Repaints the dirty region back to front and presents exactly those rectangles. A
  // control whose paint fails is left as far as it got while the rest paints; the region
  // counts as painted all the same, and the first error is raised once all is presented.
  void PaintDirty();
  // Windows ask for a full present after the host lost their content.
  void PresentAll();

  // --- Input -------------------------------------------------------------------------
  // The event's positions and sizes are in the screen's pixels, as the host gives them.
  void Dispatch(const THostEvent& event);
  // False while another window runs modally; input is then dropped.
  bool AcceptsInput() const { return acceptsInput_; }
  // A window that stops taking input (a modal one came up over it) drops the press under
  // way: its release goes to the modal window, so the capture and a half-done click or
  // double click would outlive it and take the next presses.
  void SetAcceptsInput(bool v);
  // Gives this window the keyboard. When the active window goes, the one active before
  // it gets the keyboard back.
  void Activate();
  // The desktop gave this window the keyboard: it becomes the newest in the order.
  void Activated();
  // The control that gets mouse input at a window point (null outside the client area).
  TControl* ControlAtWindowPoint(TPoint p) const;

  TWinControl* Focused() const { return focused_; }
  void SetFocusedControl(TWinControl* control);
  // Moves the focus to the next (or previous) control that Tab comes to (a tab stop, a
  // control that asks for Tab, a focus group's entry); true when it moved.
  bool SelectNext(bool forward);
  // Whether focus cues show: from a key press in the window to the next mouse press, so
  // that a window worked with the mouse alone looks as it always did.
  bool ShowsFocusCues() const { return focusCues_; }
  void SetShowsFocusCues(bool v);
  TControl* Capture() const { return capture_; }
  void SetCapture(TControl* control) { capture_ = control; }
  void ReleaseCapture(TControl* control);
  // A control leaves the window (detached, hidden, disabled or destroyed): it loses the
  // focus, the capture and any half-done click.
  void ControlLeaving(TControl* control);
  // Windowed controls moved, grew or came up: when the focused control is now covered
  // (TControl::IsCovered), the keyboard leaves it, so that no key changes what the user
  // cannot see; and screen readers hear which controls show or hide now.
  void CoveringChanged();
  // The cursor of the control under the pointer is shown.
  void UpdateCursor();

 private:
  TRect windowRect() const { return {0, 0, width_, height_}; }
  // Shows the rectangles, given in window pixels.
  void Present(std::vector<TRect> rects);
  void PaintRect(const TRect& r);
  void PaintTree(TWinControl& control, const TRect& clip);
  template <class Paint>
  void PaintGuarded(const TControl* control, Paint&& paint);
  static void TellStates(TWinControl& control);
  void DispatchMouse(const THostEvent& event);
  void DispatchKey(const THostEvent& event);
  void DispatchWheel(const THostEvent& event);
  TControl* FindAt(TWinControl& control, TPoint p) const;
  void InvalidateFocusCue(TWinControl* control);

  TWinControl& root_;
  THostWindow hostWindow_ = 0;
  TNonClientArea* nonClient_ = nullptr;
  int scale_ = 1;
  int width_ = 0, height_ = 0;  // the drawable area in window pixels
  std::vector<TPixel> pixels_;
  TSurface surface_;
  std::vector<TRect> dirty_;
  std::exception_ptr paintError_;  // the first error of the paint under way
  // Controls whose last paint failed. When one fails again its error is not raised
  // again: it was reported already, and the report itself may bring about the repaint.
  std::vector<const TControl*> failedPaints_;
  TCanvas barCanvas_;
  bool acceptsInput_ = true;
  bool focusCues_ = false;

  TWinControl* focused_ = nullptr;
  TControl* capture_ = nullptr;
  TControl* pressed_ = nullptr;  // the control of the last press, for click tracking
  TPoint pointer_;               // last known pointer position, window coordinates
  struct LastPress {
    TControl* Target = nullptr;
    TMouseButton Button = mbLeft;
    uint32_t Time = 0;
    TPoint Where;
  } lastPress_;
};

// How far apart and how soon two presses make a double click.
constexpr uint32_t kDoubleClickTime = 500;
constexpr int kDoubleClickDistance = 4;
