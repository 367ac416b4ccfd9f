/*
 * Picks bounds beside the main form by comparing the room to its right and left, then moves the
 * top into the work area.
 */
#include "platform/forms/FormPlacement.h"

#include <algorithm>

#include "platform/forms/Application.h"

TRect BesideMainForm(const TForm& form, int minClientWidth) {
  // At a large scale the work area, in layout pixels, can be smaller than the form.
  const TRect screen = Host().WorkArea();
  int width = std::min(form.Width(), screen.Width());
  const int height = std::min(form.Height(), screen.Height());
  const TForm* main = Application ? Application->MainForm() : nullptr;
  if (!main || main == &form) return Bounds(form.Left(), form.Top(), width, height);
  const TRect beside = main->BoundsRect();
  const int roomRight = screen.Right - beside.Right;
  const int roomLeft = beside.Left - screen.Left;
  const int minWidth = std::min(width, minClientWidth + form.NonClientWidth());
  int left;
  if (roomRight >= width) {
    left = beside.Right;
  } else if (roomLeft >= width) {
    left = beside.Left - width;
  } else if (std::max(roomRight, roomLeft) >= minWidth) {
    // With a work area from 0 to 1000 and the main form from 300 to 800, a form 400 wide that may
    // shrink to 250 gets the left side, 300 wide.
    width = std::max(roomRight, roomLeft);
    left = roomRight >= roomLeft ? beside.Right : beside.Left - width;
  } else {
    left = roomRight >= roomLeft ? screen.Right - width : screen.Left;
  }
  // The height was held to the work area above, so the upper bound cannot fall below the lower
  // one, as std::clamp requires.
  const int top = std::clamp(beside.Top, screen.Top, screen.Bottom - height);
  return Bounds(left, top, width, height);
}
