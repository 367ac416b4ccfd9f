#include "platform/controls/TrackBar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/graphics/ButtonFace.h"
#include "platform/graphics/FrameRing.h"
#include "platform/windows/PublishedProperties.h"

namespace {
// The thumb slides this far inside the control's sides.
constexpr int kMargin = 4;
constexpr int kThumbWidth = 11;
constexpr int kThumbHeight = 21;
constexpr int kChannelHeight = 4;
// The ticks stand below the thumb.
constexpr int kTickGap = 2;
constexpr int kTickLength = 4;
constexpr int kContentHeight = kThumbHeight + kTickGap + kTickLength;

// a * b / c to the nearest whole number, for a, b >= 0 and c > 0, with b / c at most 1
// or a at most a control's width.
int64_t ScaledRounded(int64_t a, int64_t b, int64_t c) {
  return (a * b + c / 2) / c;
}
}  // namespace

const TClassInfo& TTrackBar::StaticClass() {
  static const TClassInfo info = [] {
    using C = TTrackBar;
    TClassBuilder<C> b("TTrackBar", &TCustomControl::StaticClass());
    b.Creatable();
    PublishColor(b, clBtnFace);
    b.Boolean("Enabled", &C::Enabled, &C::SetEnabled, true)
        .Integer("Frequency", &C::Frequency, &C::SetFrequency, 1)
        .Integer("LineSize", &C::LineSize, &C::SetLineSize, 1)
        .Integer("Max", &C::Max, &C::SetMax, 10)
        .Integer("Min", &C::Min, &C::SetMin, 0)
        .Integer("PageSize", &C::PageSize, &C::SetPageSize, 2)
        .Boolean("ParentColor", &C::ParentColor, &C::SetParentColor, true)
        .Boolean("ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint, true)
        .Integer("Position", &C::Position, &C::SetPosition, 0);
    PublishShowHint(b);
    b.Integer("TabOrder", &C::TabOrder, &C::SetTabOrder, -1)
        .Boolean("TabStop", &C::TabStop, &C::SetTabStop, true)
        .Boolean("Visible", &C::Visible, &C::SetVisible, true)
        .Event("OnChange", &C::OnChange)
        .Event("OnEnter", &C::OnEnter)
        .Event("OnExit", &C::OnExit);
    b.AccessibleRole(TAccessibleRole::Slider)
        .AccessibleStates([](const C&) { return asHorizontal; })
        .AccessibleValue([](const C& c) {
          return TAccessibleValue{double(c.Min()), double(c.Max()), double(c.Position()),
                                  double(c.LineSize()),
                                  c.SpokenValue ? c.SpokenValue(c.Position()) : ""};
        })
        .AccessibleSetValue([](C& c, double v) { c.UserMoveTo(std::llround(v)); });
    return b.Build();
  }();
  return info;
}
const TClassRegistrar kTrackBarClass(&TTrackBar::StaticClass);

TTrackBar::TTrackBar(TComponent* owner) : TCustomControl(owner) {
  // Quick presses on the channel each move a page; the name is no caption.
  SetControlStyle(csCaptureMouse | csOpaque);
  SetTabStop(true);
  SetBounds(0, 0, 150, 33);
}

// --- Properties ----------------------------------------------------------------------

void TTrackBar::SetMin(int v) {
  if (v == min_) return;
  min_ = v;
  max_ = std::max(max_, v);
  RangeChanged();
}

void TTrackBar::SetMax(int v) {
  if (v == max_) return;
  max_ = v;
  min_ = std::min(min_, v);
  RangeChanged();
}

void TTrackBar::RangeChanged() {
  SetPosition(position_);
  Invalidate();
  AccessibleChanged(*this, TAccessibleChange::Value);
}

void TTrackBar::SetPosition(int v) {
  // A description may give the position before the range; Loaded holds it to that.
  if (!IsLoading()) v = std::clamp(v, min_, max_);
  if (v == position_) return;
  position_ = v;
  Invalidate();
  AccessibleChanged(*this, TAccessibleChange::Value);
}

void TTrackBar::Loaded() {
  TCustomControl::Loaded();
  SetPosition(position_);
}

void TTrackBar::SetLineSize(int v) {
  lineSize_ = std::max(v, 1);
}

void TTrackBar::SetPageSize(int v) {
  pageSize_ = std::max(v, 1);
}

void TTrackBar::SetFrequency(int v) {
  v = std::max(v, 0);
  if (v == frequency_) return;
  frequency_ = v;
  Invalidate();
}

void TTrackBar::UserMoveTo(int64_t v) {
  const int held = static_cast<int>(std::clamp<int64_t>(v, min_, max_));
  if (held == position_) return;
  SetPosition(held);
  if (OnChange) OnChange(this);
}

// --- Geometry ------------------------------------------------------------------------

int TTrackBar::ThumbTop() const {
  return std::max(0, (ClientHeight() - kContentHeight) / 2);
}

int TTrackBar::Travel() const {
  return std::max(0, ClientWidth() - 2 * kMargin - kThumbWidth);
}

int TTrackBar::ThumbLeft(int value) const {
  const int64_t range = int64_t{max_} - min_;
  if (range == 0) return kMargin;
  const int64_t offset = int64_t{std::clamp(value, min_, max_)} - min_;
  return kMargin + static_cast<int>(ScaledRounded(Travel(), offset, range));
}

TRect TTrackBar::ThumbRect() const {
  return Bounds(ThumbLeft(position_), ThumbTop(), kThumbWidth, kThumbHeight);
}

TRect TTrackBar::ChannelRect() const {
  const int top = ThumbTop() + (kThumbHeight - kChannelHeight) / 2;
  return {kMargin, top, ClientWidth() - kMargin, top + kChannelHeight};
}

int TTrackBar::ValueX(int value) const {
  return ThumbLeft(value) + kThumbWidth / 2;
}

int TTrackBar::ValueAtLeft(int left) const {
  const int travel = Travel();
  if (travel == 0) return min_;
  const int64_t range = int64_t{max_} - min_;
  return static_cast<int>(min_ +
                          ScaledRounded(std::clamp(left - kMargin, 0, travel), range, travel));
}

// --- Input ---------------------------------------------------------------------------

void TTrackBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  if (CanFocus()) SetFocus();
  const TRect thumb = ThumbRect();
  if (thumb.Contains({x, y})) {
    grab_ = x - thumb.Left;
    return;
  }
  // A page towards the pointer, and no further than the value under it.
  const int under = ValueAtLeft(x - kThumbWidth / 2);
  if (x < thumb.Left)
    UserMoveTo(std::max<int64_t>(int64_t{position_} - pageSize_, under));
  else
    UserMoveTo(std::min<int64_t>(int64_t{position_} + pageSize_, under));
}

// A drag lasts while the left button is held: a release that went elsewhere (to a box
// that came up meanwhile) ends it too.
void TTrackBar::MouseMove(TShiftState shift, int x, int y) {
  TCustomControl::MouseMove(shift, x, y);
  if (!shift.Contains(ssLeft)) grab_ = -1;
  if (grab_ >= 0) UserMoveTo(ValueAtLeft(x - grab_));
}

void TTrackBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) grab_ = -1;
  TCustomControl::MouseUp(button, shift, x, y);
}

void TTrackBar::KeyDown(uint16_t& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  switch (key) {
    case vkRight:
    case vkUp:
      UserMoveTo(int64_t{position_} + lineSize_);
      break;
    case vkLeft:
    case vkDown:
      UserMoveTo(int64_t{position_} - lineSize_);
      break;
    case vkPrior:
      UserMoveTo(int64_t{position_} + pageSize_);
      break;
    case vkNext:
      UserMoveTo(int64_t{position_} - pageSize_);
      break;
    case vkHome:
      UserMoveTo(min_);
      break;
    case vkEnd:
      UserMoveTo(max_);
      break;
    default:
      return;
  }
  key = 0;
}

void TTrackBar::CMSysColorChange() {
  TCustomControl::CMSysColorChange();
  Invalidate();
}

// --- Painting ------------------------------------------------------------------------

void TTrackBar::Paint() {
  TCanvas& c = *Canvas();
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(Color());
  c.FillRect(ClientRect());

  TRect channel = ChannelRect();
  FrameRing(c, channel, clBtnShadow, clBtnHighlight);
  FrameRing(c, channel, clWindowFrame, clBtnFace);
  DrawTicks(c);

  // A disabled thumb's face is a fine checker of face and highlight, as desktops show a
  // thumb that does not move.
  const TRect face = DrawButtonFace(c, ThumbRect(), false);
  if (!Enabled())
    for (int y = face.Top; y < face.Bottom; ++y)
      for (int x = face.Left + ((face.Left + y) & 1); x < face.Right; x += 2)
        c.SetPixel(x, y, clBtnHighlight);
}

// A long range on a short track shows every n-th tick rather than a smear, and a tick
// is left out where it would touch the one before; the one at Max always shows.
void TTrackBar::DrawTicks(TCanvas& c) const {
  if (frequency_ == 0) return;
  c.Brush()->SetColor(Enabled() ? clBtnText : clBtnShadow);
  const int top = ThumbTop() + kThumbHeight + kTickGap;
  auto tick = [&](int x) { c.FillRect({x, top, x + 1, top + kTickLength}); };
  const int64_t ticks = (int64_t{max_} - min_) / frequency_;
  const int64_t most = std::max(1, Travel() / 2);
  const int64_t stride = frequency_ * std::max<int64_t>(1, (ticks + most - 1) / most);
  const int last = ValueX(max_);
  int previous = -2;
  for (int64_t v = min_; v < max_; v += stride) {
    const int x = ValueX(static_cast<int>(v));
    if (x - previous < 2 || last - x < 2) continue;
    tick(x);
    previous = x;
  }
  tick(last);
}
