// THelpScrollBar: the help page's vertical scroll bar. An arrow button at each end moves
// by a line, a click on the track above or below the thumb moves by a page, and the
// thumb, whose length shows how much of the page is in view, follows a drag.
#pragma once

#include <algorithm>
#include <functional>

#include "platform/controls/GraphicControl.h"

class THelpScrollBar : public TGraphicControl {
  TM_CLASS_INFO
 public:
  explicit THelpScrollBar(TComponent* owner);

  // Content `total` long, of which `page` is in view from `position`; the arrows move
  // by `line`.
  void SetRange(int position, int total, int page, int line);
  int Position() const { return position_; }
  int MaxPosition() const { return std::max(0, total_ - page_); }

  // The parts, in client coordinates; the thumb is empty when nothing can scroll.
  TRect UpArrow() const { return {0, 0, Width(), ArrowLength()}; }
  TRect DownArrow() const { return {0, Height() - ArrowLength(), Width(), Height()}; }
  TRect Thumb() const;

  // The user moved the bar to a new position.
  std::function<void(int position)> OnScroll;

  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  int ArrowLength() const { return std::min(Width(), Height() / 2); }
  int TrackLength() const { return Height() - 2 * ArrowLength(); }
  void ScrollTo(int position);
  void PaintArrow(TCanvas& c, const TRect& r, bool up, bool pressed);

  int position_ = 0;
  int total_ = 0;
  int page_ = 0;
  int line_ = 1;
  int dragOffset_ = -1;  // where in the thumb the drag holds it; -1 when not dragging
  int heldArrow_ = 0;    // -1 up, 1 down, while the mouse holds it
};
