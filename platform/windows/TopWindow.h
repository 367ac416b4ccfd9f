// TTopWindow: one top-level window (a form, a message box, the help viewer) on the
// desktop. It owns the host window and hands what happens there to its three parts: the
// painter (framebuffer and dirty region), the mouse router (capture, double clicks,
// cursor) and the keyboard focus (Tab, focus cues, keys). Controls, the dirty region and
// input are in the window's own pixels; on a high-density screen each of them is a
// square of the host's Scale() screen pixels in the framebuffer.
#pragma once

#include <vector>

#include "platform/host/Host.h"
#include "platform/windows/KeyboardFocus.h"
#include "platform/windows/MouseRouter.h"
#include "platform/windows/NonClientArea.h"
#include "platform/windows/WinControl.h"
#include "platform/windows/WindowPainter.h"

class TTopWindow {
 public:
  // A window that opens comes to the front with the keyboard, as on any desktop.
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
  void Resize(int width, int height) { painter_.Resize(width, height); }

  // Gives this window the keyboard. When the active window goes, the one active before
  // it gets the keyboard back.
  void Activate();
  // The desktop gave this window the keyboard: it becomes the newest in the order.
  void Activated();

  // --- Painting (TWindowPainter) -----------------------------------------------------
  void InvalidateWindowRect(const TRect& r) { painter_.Invalidate(r); }  // window pixels
  void InvalidateAll() { painter_.InvalidateAll(); }
  bool HasDirtyRegion() const { return painter_.HasDirtyRegion(); }
  void PaintDirty() { painter_.PaintDirty(nonClient_, focus_.CueControl()); }

  // --- Input -------------------------------------------------------------------------
  // The event's positions and sizes are in the screen's pixels, as the host gives them.
  void Dispatch(const THostEvent& event);
  // False while another window runs modally; input is then dropped.
  bool AcceptsInput() const { return acceptsInput_; }
  // A window that stops taking input (a modal one came up over it) drops the press under
  // way: its release goes to the modal window, so the capture and a half-done click or
  // double click would outlive it and take the next presses.
  void SetAcceptsInput(bool v);

  // --- Mouse (TMouseRouter) ----------------------------------------------------------
  TControl* Capture() const { return mouse_.Capture(); }
  void SetCapture(TControl* control) { mouse_.SetCapture(control); }
  void ReleaseCapture(TControl* control) { mouse_.ReleaseCapture(control); }
  void UpdateCursor() { mouse_.UpdateCursor(nonClient_); }

  // --- Keyboard focus (TKeyboardFocus) -----------------------------------------------
  TWinControl* Focused() const { return focus_.Focused(); }
  void SetFocusedControl(TWinControl* control) { focus_.SetFocused(control); }
  bool SelectNext(bool forward) { return focus_.SelectNext(forward); }

  // --- Changes in the tree -----------------------------------------------------------
  // A control leaves the window (detached, hidden, disabled or destroyed): it loses the
  // focus, the capture and any half-done click.
  void ControlLeaving(TControl* control);
  // Windowed controls moved, grew or came up: the keyboard leaves a focused control that
  // is now covered, and screen readers hear which controls show or hide now.
  void CoveringChanged();

 private:
  void DispatchMouse(const THostEvent& event);

  TWinControl& root_;
  THostWindow hostWindow_;
  TNonClientArea* nonClient_ = nullptr;
  bool acceptsInput_ = true;
  bool charsTaken_ = false;  // a screen reader took the last key: drop what it types
  TWindowPainter painter_;
  TMouseRouter mouse_;
  TKeyboardFocus focus_;
};
