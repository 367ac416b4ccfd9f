/*
 * Draws a vertical scroll bar and turns presses and drags on it into positions. SetRange takes the
 * numbers from the owner without calling OnScroll; arrows, track and thumb go through ScrollTo,
 * which calls it when the position really changes. Thumb works out its rectangle afresh from those
 * numbers, so painting and hit-testing agree, and MouseMove runs the same mapping backwards. From
 * press to release, dragOffset_ and heldArrow_ hold what was grabbed.
 */
#include "platform/help/HelpScrollBar.h"

#include "platform/classes/ClassBuilder.h"
#include "platform/graphics/ButtonFace.h"

namespace {
constexpr int kMinThumb = 12;
constexpr int kArrowRows = 4;
}  // namespace

const TClassInfo& THelpScrollBar::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<THelpScrollBar>("THelpScrollBar", &TGraphicControl::StaticClass())
          .AccessibleRole(TAccessibleRole::ScrollBar)
          .Build();
  return info;
}

THelpScrollBar::THelpScrollBar(TComponent* owner) : TGraphicControl(owner) {
  // Quick presses on an arrow each scroll; none of them makes a double click.
  SetControlStyle(csCaptureMouse | csOpaque);
  SetBounds(0, 0, 16, 100);
}

void THelpScrollBar::SetRange(int position, int total, int page, int line) {
  total_ = std::max(total, 0);
  page_ = std::max(page, 0);
  line_ = std::max(line, 1);
  position_ = std::clamp(position, 0, MaxPosition());
  Invalidate();
}

TRect THelpScrollBar::Thumb() const {
  const int range = MaxPosition();
  const int track = TrackLength();
  if (range == 0 || track <= 0) return {};
  // A track of 200 showing 300 of 900 gives a thumb of 66. The lower bound is itself limited to
  // the track, as clamp needs its bounds in order. The 64-bit products keep long pages from
  // overflowing.
  const int length = std::clamp(static_cast<int>(int64_t{track} * page_ / total_),
                                std::min(kMinThumb, track), track);
  const int top = ArrowLength() + static_cast<int>(int64_t{track - length} * position_ / range);
  return {0, top, Width(), top + length};
}

void THelpScrollBar::ScrollTo(int position) {
  position = std::clamp(position, 0, MaxPosition());
  if (position == position_) return;
  position_ = position;
  Invalidate();
  if (OnScroll) OnScroll(position_);
}

void THelpScrollBar::Paint() {
  TCanvas& c = *Canvas();
  // The track is a fine checker of highlight and scroll-bar colour, so that a thumb in
  // the face colour stands out from it.
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(clBtnHighlight);
  c.FillRect(ClientRect());
  const TRect clip = c.ClipRect().Intersect(ClientRect());
  // Colours the pixels where x + y is even, whatever the clip, so a partial repaint meets the old
  // pattern without a seam.
  for (int y = clip.Top; y < clip.Bottom; ++y)
    for (int x = clip.Left + ((clip.Left + y) & 1); x < clip.Right; x += 2)
      c.SetPixel(x, y, clScrollBar);
  PaintArrow(c, UpArrow(), true, heldArrow_ < 0);
  PaintArrow(c, DownArrow(), false, heldArrow_ > 0);
  const TRect thumb = Thumb();
  if (!thumb.IsEmpty()) DrawButtonFace(c, thumb, false);
}

void THelpScrollBar::PaintArrow(TCanvas& c, const TRect& r, bool up, bool pressed) {
  TRect inside = DrawButtonFace(c, r, pressed);
  if (pressed) inside = inside.Offset(1, 1);
  c.Brush()->SetColor(MaxPosition() > 0 ? clBtnText : clGrayText);
  const int middle = (inside.Left + inside.Right) / 2;
  const int top = (inside.Top + inside.Bottom - kArrowRows) / 2;
  for (int row = 0; row < kArrowRows; ++row) {
    // Rows are 1, 3, 5 and 7 pixels wide going down for the up arrow, and the reverse for the
    // other.
    const int half = up ? row : kArrowRows - 1 - row;
    c.FillRect({middle - half, top + row, middle + half + 1, top + row + 1});
  }
}

void THelpScrollBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  const TRect thumb = Thumb();
  if (UpArrow().Contains({x, y})) {
    heldArrow_ = -1;
    Invalidate();
    ScrollTo(position_ - line_);
  } else if (DownArrow().Contains({x, y})) {
    heldArrow_ = 1;
    Invalidate();
    ScrollTo(position_ + line_);
  } else if (thumb.Contains({x, y})) {
    // Zero or more while dragging, negative otherwise; it keeps the grabbed point of the thumb
    // under the pointer.
    dragOffset_ = y - thumb.Top;
  } else if (!thumb.IsEmpty()) {
    ScrollTo(y < thumb.Top ? position_ - page_ : position_ + page_);
  }
}

void THelpScrollBar::MouseMove(TShiftState shift, int x, int y) {
  TGraphicControl::MouseMove(shift, x, y);
  if (dragOffset_ < 0) return;
  const int free = TrackLength() - Thumb().Height();
  if (free <= 0) return;
  const int top = y - dragOffset_ - ArrowLength();
  // Rounds to the nearest position: with 134 pixels free and a range of 600, a top of 67 gives
  // 300. ScrollTo clamps a pointer beyond the track.
  ScrollTo(static_cast<int>((int64_t{top} * MaxPosition() + free / 2) / free));
}

void THelpScrollBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    dragOffset_ = -1;
    if (heldArrow_ != 0) Invalidate();
    heldArrow_ = 0;
  }
  TGraphicControl::MouseUp(button, shift, x, y);
}
