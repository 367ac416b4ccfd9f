/*
 * Collects invalid rectangles, paints them into a pixel buffer and gives the host those same
 * rectangles to show. PaintDirty sends each through PaintRect, which draws the non-client bar,
 * then the control tree, then the overlay. Paint calls run inside PaintGuarded, so one failure
 * does not stop the others. Clipping is done in window pixels, and rectangles are scaled only
 * where they meet the buffer.
 */
#include "platform/windows/WindowPainter.h"

#include <algorithm>
#include <utility>

#include "platform/classes/StartupTrace.h"
#include "platform/windows/NonClientArea.h"
#include "platform/windows/WinControl.h"

namespace {
// The rectangle is in framebuffer pixels and must already lie within the surface; nothing is
// clipped here.
void FillSurface(const TSurface& s, const TRect& r, TPixel p) {
  for (int y = r.Top; y < r.Bottom; ++y) std::fill(&s.At(r.Left, y), &s.At(r.Right, y), p);
}
}  // namespace

TWindowPainter::TWindowPainter(TWinControl& root, THostWindow window, int scale)
    : root_(root), window_(window), scale_(scale) {}

void TWindowPainter::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  const int w = width_ * scale_, h = height_ * scale_;
  pixels_.assign(static_cast<size_t>(w) * h, ColorToPixel(clBtnFace));
  // Rebuilt each time, since assign may have moved the buffer. A 300 by 200 window at scale 2
  // gives 600 by 400 pixels.
  surface_ = {pixels_.data(), w, h, w};
  dirty_.Clear();
  InvalidateAll();
}

void TWindowPainter::Invalidate(const TRect& rect) {
  dirty_.Add(rect.Intersect(WindowRect()));
}

void TWindowPainter::PaintDirty(TNonClientArea* nonClient, const TWinControl* cueControl) {
  if (dirty_.Empty()) return;
  // Taken before painting starts, so what a Paint invalidates waits for the next call.
  const std::vector<TRect> rects = dirty_.Take();
  for (const TRect& r : rects) PaintRect(r, nonClient, cueControl);
  StartupTrace::Mark("window painted");
  Present(rects);
  // Cleared as it is thrown, or the next paint would raise it again.
  if (paintError_) std::rethrow_exception(std::exchange(paintError_, nullptr));
}

// `control` is null for the non-client area, whose every failure is raised.
template <class Paint>
void TWindowPainter::PaintGuarded(const TControl* control, Paint&& paint) {
  // Success wipes the record, so a control that fails twice, succeeds and then fails again has its
  // error considered for raising the first and fourth time. Null is never recorded.
  const bool failedBefore =
      std::find(failedPaints_.begin(), failedPaints_.end(), control) != failedPaints_.end();
  try {
    paint();
    if (failedBefore) std::erase(failedPaints_, control);
  } catch (...) {
    if (failedBefore) return;
    if (control) failedPaints_.push_back(control);
    if (!paintError_) paintError_ = std::current_exception();
  }
}

void TWindowPainter::PresentAll() {
  Present({WindowRect()});
}

void TWindowPainter::Present(std::vector<TRect> rects) {
  // The vector is a copy, so the caller's rectangles stay in window pixels. At scale 2, {10, 5,
  // 20, 15} becomes {20, 10, 40, 30}.
  for (TRect& r : rects) r = r.Scaled(scale_);
  Host().Present(window_, surface_, rects);
}

void TWindowPainter::PaintRect(const TRect& r, TNonClientArea* nonClient,
                               const TWinControl* cueControl) {
  const int top = nonClient ? nonClient->Height() : 0;
  if (nonClient && r.Top < top) {
    barCanvas_.Bind(surface_, {0, 0}, r.Intersect({0, 0, width_, top}), scale_);
    PaintGuarded(nullptr, [&] { nonClient->Paint(barCanvas_, width_); });
    barCanvas_.Unbind();
  }
  PaintTree(root_, r, cueControl);
  if (nonClient) {
    // The overlay can reach over the controls, so it is drawn after them.
    const TRect overlay = nonClient->OverlayRect().Intersect(r);
    if (!overlay.IsEmpty()) {
      barCanvas_.Bind(surface_, {0, 0}, overlay, scale_);
      PaintGuarded(nullptr, [&] { nonClient->PaintOverlay(barCanvas_); });
      barCanvas_.Unbind();
    }
  }
}

// Back to front: the control's own surface, its graphic controls in creation order,
// then its windowed children from the bottom of the z-order up.
void TWindowPainter::PaintTree(TWinControl& control, const TRect& clip,
                               const TWinControl* cueControl) {
  // The clip narrows at each level, which keeps a child from drawing outside its parent.
  const TRect area = control.VisibleWindowRect().Intersect(clip);
  if (area.IsEmpty()) return;
  if (!(control.ControlStyle() & csOpaque))
    FillSurface(surface_, area.Scaled(scale_), ColorToPixel(control.Color()));
  if (TCanvas* canvas = control.Canvas()) {
    canvas->Bind(surface_, control.WindowOrigin(), area, scale_);
    PaintGuarded(&control, [&] { control.Paint(); });
    canvas->Unbind();
  }
  for (TControl* g : control.Controls()) {
    if (!g->Visible() || !g->Canvas()) continue;
    const TRect ga = g->VisibleWindowRect().Intersect(area);
    if (ga.IsEmpty()) continue;
    g->Canvas()->Bind(surface_, g->WindowOrigin(), ga, scale_);
    PaintGuarded(g, [g] { g->Paint(); });
    g->Canvas()->Unbind();
  }
  for (TWinControl* w : control.WinControls())
    if (w->Visible()) PaintTree(*w, area, cueControl);
  // Over the control's children, which may fill it; siblings above still cover it.
  if (&control == cueControl && control.Canvas()) {
    // Bound afresh, because the canvas was unbound after the control's own Paint.
    control.Canvas()->Bind(surface_, control.WindowOrigin(), area, scale_);
    control.Canvas()->DrawFocusRect(control.FocusCueRect());
    control.Canvas()->Unbind();
  }
}

void TWindowPainter::ControlLeaving(const TControl* control) {
  // Controls inside the leaving one go too, so no pointer outlives its control and a new one at
  // the same address does not inherit the failure.
  std::erase_if(failedPaints_, [control](const TControl* c) { return IsWithin(c, control); });
}
