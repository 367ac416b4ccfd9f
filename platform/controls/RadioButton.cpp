#include "platform/controls/RadioButton.h"

#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Translation.h"
#include "platform/controls/RadioGroup.h"
#include "platform/graphics/DisabledText.h"
#include "platform/windows/Accelerator.h"
#include "platform/windows/TopWindow.h"

namespace {
// The round box, in the window's pixels, and the gap between it and the caption.
constexpr int kBoxSize = 12;
constexpr int kCaptionGap = 4;
constexpr int kCaptionLeft = kBoxSize + kCaptionGap;
// The dot's box inside the round box.
constexpr TRect kDot = {4, 4, 8, 8};
constexpr uint16_t kCaptionFlags = tfSingleLine | tfVCenter | tfLeft;
}  // namespace

const TClassInfo& TRadioButton::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TRadioButton>("TRadioButton", &TCustomControl::StaticClass())
          .AccessibleRole(TAccessibleRole::RadioButton)
          .AccessibleName([](const TRadioButton& b) { return StripAccelerator(b.Caption()); })
          .AccessibleStates([](const TRadioButton& b) -> TAccessibleStates {
            return asCheckable | (b.Checked() ? asChecked : 0);
          })
          // Its action is the mouse's click: it is chosen and takes the focus.
          .AccessibleActions([](TRadioButton& b) {
            return std::vector<TAccessibleAction>{{"click", _("choose it"), [&b] { b.Click(); }}};
          })
          // One of the group's choices: a reader says "2 of 4".
          .AccessibleRelations([](const TRadioButton& b) {
            std::vector<TObject*> members;
            for (int i = 0; i < b.Group().ButtonCount(); ++i)
              members.push_back(&b.Group().Button(i));
            return std::vector<TAccessibleRelation>{
                {TAccessibleRelationType::MemberOf, std::move(members)}};
          })
          .Build();
  return info;
}

TRadioButton::TRadioButton(TRadioGroup& group) : TCustomControl(&group), group_(group) {
  // Quick clicks are each a click; the name is not a caption.
  SetControlStyle(csCaptureMouse | csClickEvents | csOpaque);
  SetTabStop(true);
  SetParent(&group);
}

bool TRadioButton::Usable() const {
  return Enabled() && group_.Enabled();
}

void TRadioButton::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  Invalidate();
  AccessibleChanged(*this, TAccessibleChange::States);
}

// --- Input ---------------------------------------------------------------------------

void TRadioButton::Click() {
  TCustomControl::Click();
  group_.UserChose(*this);
  if (CanFocus()) SetFocus();
}

// The press takes the focus, as a push button's does; the click on release chooses.
void TRadioButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && CanFocus()) SetFocus();
  TCustomControl::MouseDown(button, shift, x, y);
}

void TRadioButton::KeyDown(uint16_t& key, TShiftState shift) {
  if (key == vkSpace || key == vkReturn) {
    TCustomControl::KeyDown(key, shift);
    if (key) Click();
    return;
  }
  // The base moves the focus along the group for the arrows, Home and End; the button
  // the focus lands on is chosen, as on any desktop.
  TTopWindow* window = TopWindow();
  TCustomControl::KeyDown(key, shift);
  if (key || !window) return;
  if (auto* next = dynamic_cast<TRadioButton*>(window->Focused()); next && next != this)
    group_.UserChose(*next);
}

bool TRadioButton::CMDialogChar(char key) {
  if (!IsAccel(key, Caption()) || !Usable() || !CanFocus()) return false;
  SetFocus();
  group_.UserChose(*this);
  return true;
}

// --- Notifications -------------------------------------------------------------------

void TRadioButton::CMTextChanged() {
  TCustomControl::CMTextChanged();
  Invalidate();
}

void TRadioButton::CMSysColorChange() {
  TCustomControl::CMSysColorChange();
  Invalidate();
}

// --- Painting ------------------------------------------------------------------------

TRect TRadioButton::TextRect() const {
  TCanvas& canvas = *Canvas();
  canvas.Font()->Assign(*Font());
  TRect measured = {kCaptionLeft, 0, ClientWidth(), 0};
  canvas.DrawText(Caption(), measured, kCaptionFlags | tfCalcRect);
  const int top = (ClientHeight() - measured.Height()) / 2;
  return {kCaptionLeft, top, measured.Right, top + measured.Height()};
}

TRect TRadioButton::FocusCueRect() const {
  const TRect text = TextRect();
  return TRect{text.Left - 2, text.Top - 1, text.Right + 2, text.Bottom + 1}.Intersect(
      ClientRect());
}

void TRadioButton::Paint() {
  TCanvas& c = *Canvas();
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(Color());
  c.FillRect(ClientRect());
  const int top = (ClientHeight() - kBoxSize) / 2;
  DrawBox(c, {0, top, kBoxSize, top + kBoxSize});

  c.Font()->Assign(*Font());
  c.Brush()->SetStyle(bsClear);
  TRect text = {kCaptionLeft, 0, ClientWidth(), ClientHeight()};
  if (Usable())
    c.DrawText(Caption(), text, kCaptionFlags);
  else
    DrawDisabledText(c, Caption(), text, kCaptionFlags, Ctl3D());
}

// A sunken circle built from discs, each one pixel off the last: the outer ring dark
// at the top left and light at the bottom right, the inner ring darker and face-grey.
// Ellipses are drawn at the screen's own resolution, so the rings stay round and sharp
// at every scale.
void TRadioButton::DrawBox(TCanvas& c, const TRect& b) const {
  auto disc = [&c](TRect r, TColor color) {
    c.Pen()->SetColor(color);
    c.Brush()->SetColor(color);
    c.Ellipse(r);
  };
  c.Pen()->SetWidth(1);
  disc(b, clBtnHighlight);
  disc({b.Left, b.Top, b.Right - 1, b.Bottom - 1}, clBtnShadow);
  disc({b.Left + 1, b.Top + 1, b.Right - 1, b.Bottom - 1}, clBtnFace);
  disc({b.Left + 1, b.Top + 1, b.Right - 2, b.Bottom - 2}, clWindowFrame);
  disc({b.Left + 2, b.Top + 2, b.Right - 2, b.Bottom - 2}, Usable() ? clWindow : clBtnFace);
  if (checked_) disc(kDot.Offset(b.Left, b.Top), Usable() ? clWindowText : clGrayText);
}
