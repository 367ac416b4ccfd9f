// TWindowPainter: a top window's framebuffer and the region of it that awaits repainting.
// It paints that region back to front when the program is idle, as the desktop paints
// last of all, and presents exactly the rectangles it painted. Positions are in the
// window's own pixels; on a high-density screen each is a square of `scale` screen
// pixels in the framebuffer.
#pragma once

#include <exception>
#include <vector>

#include "platform/classes/Surface.h"
#include "platform/classes/Types.h"
#include "platform/graphics/Canvas.h"
#include "platform/host/Host.h"
#include "platform/windows/DirtyRegion.h"

class TControl;
class TNonClientArea;
class TWinControl;

class TWindowPainter {
 public:
  TWindowPainter(TWinControl& root, THostWindow window, int scale);

  // The drawable area (the non-client area and the client area), all of it to repaint.
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Screen pixels for each of the window's pixels.
  int Scale() const { return scale_; }

  void Invalidate(const TRect& r);
  void InvalidateAll() { Invalidate(WindowRect()); }
  bool HasDirtyRegion() const { return !dirty_.Empty(); }
  // Repaints the dirty region: the non-client area, the root's tree, the drop-down over
  // it, and the focus cue of `cueControl` (null for none), then presents exactly those
  // rectangles. A control whose paint fails is left as far as it got while the rest
  // paints; the region counts as painted all the same, and the first error is raised
  // once all is presented.
  void PaintDirty(TNonClientArea* nonClient, const TWinControl* cueControl);
  // Presents the whole framebuffer as it is, after the host lost the window's content.
  void PresentAll();
  // A control leaves the window: a failed paint of it is forgotten.
  void ControlLeaving(const TControl* control);

 private:
  TRect WindowRect() const { return {0, 0, width_, height_}; }
  void Present(std::vector<TRect> rects);
  void PaintRect(const TRect& r, TNonClientArea* nonClient, const TWinControl* cueControl);
  void PaintTree(TWinControl& control, const TRect& clip, const TWinControl* cueControl);
  template <class Paint>
  void PaintGuarded(const TControl* control, Paint&& paint);

  TWinControl& root_;
  THostWindow window_;
  int scale_;
  int width_ = 0, height_ = 0;
  std::vector<TPixel> pixels_;
  TSurface surface_;
  TDirtyRegion dirty_;
  std::exception_ptr paintError_;  // the first error of the paint under way
  // Controls whose last paint failed. When one fails again its error is not raised
  // again: it was reported already, and the report itself may bring about the repaint.
  std::vector<const TControl*> failedPaints_;
  TCanvas barCanvas_;
};
