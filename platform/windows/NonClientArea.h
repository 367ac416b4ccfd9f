// TNonClientArea: what the platform draws above the client area inside a host window
// (the menu bar), and what it draws over the client area while it is open (a drop-down
// menu). The window offers it every event first.
#pragma once

#include <cstdint>

#include "platform/classes/KeyCodes.h"
#include "platform/classes/Types.h"
#include "platform/graphics/Canvas.h"
#include "platform/host/Host.h"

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
