/*
 * Draws a push button and turns mouse, key and accelerator input into a pushed look and a click.
 * The input handlers record what holds the button down through SetPushState, which repaints when
 * the look changes, and Paint reads that state back through Pushed(). Space, Enter and the
 * accelerator call Click directly; the mouse handlers here track the look and hand the event on to
 * the base class.
 */
#include "platform/forms/Button.h"

#include "platform/classes/ClassBuilder.h"
#include "platform/forms/Form.h"
#include "platform/graphics/FrameRing.h"
#include "platform/windows/Accelerator.h"
#include "platform/windows/TopWindow.h"

namespace {
// How far inside the button the focus frame runs.
constexpr int kFocusInset = 4;
}  // namespace

const TClassInfo& TButton::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TButton>("TButton", &TCustomControl::StaticClass())
          .AccessibleRole(TAccessibleRole::PushButton)
          .AccessibleName([](const TButton& b) { return StripAccelerator(b.Caption()); })
          .AccessibleActions([](TButton& b) {
            // The action holds a reference to the button, so it must not be run after the button
            // is destroyed.
            return std::vector<TAccessibleAction>{
                {"click", "press the button", [&b] { b.Click(); }}};
          })
          .Build();
  return info;
}

TButton::TButton(TComponent* owner) : TCustomControl(owner) {
  // Quick clicks are clicks, not double clicks; the name is not a caption.
  SetControlStyle(csCaptureMouse | csClickEvents | csOpaque);
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
}

void TButton::SetDefault(bool v) {
  if (v == default_) return;
  default_ = v;
  Invalidate();
}

void TButton::Click() {
  TCustomControl::Click();
  // Nothing is closed here: the result is left on the form, and the loop in TForm::ShowModal ends
  // when it next tests it.
  if (modalResult_ == mrNone) return;
  if (TForm* form = ParentForm(*this)) form->SetModalResult(modalResult_);
}

bool TButton::WearsDefaultFrame() const {
  if (Focused()) return true;
  const TTopWindow* w = TopWindow();
  // The default button gives up the frame to another focused button, but keeps it while the focus
  // is on some other kind of control.
  return default_ && !(w && dynamic_cast<const TButton*>(w->Focused()));
}

void TButton::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  if (WearsDefaultFrame()) FrameRing(c, r, clWindowFrame, clWindowFrame);
  if (Pushed()) {
    FrameRing(c, r, clBtnShadow, clBtnShadow);
  } else {
    FrameRing(c, r, clBtnHighlight, clWindowFrame);
    FrameRing(c, r, clBtnFace, clBtnShadow);
  }
  c.Brush()->SetColor(clBtnFace);
  c.FillRect(r);
  c.Brush()->SetStyle(bsClear);
  c.Font()->Assign(*Font());
  c.Font()->SetColor(Enabled() ? clBtnText : clGrayText);
  TRect text = Pushed() ? r.Offset(1, 1) : r;
  c.DrawText(Caption(), text, tfCenter | tfVCenter | tfSingleLine);
  if (Focused()) {
    const TRect all = ClientRect();
    c.DrawFocusRect({all.Left + kFocusInset, all.Top + kFocusInset, all.Right - kFocusInset,
                     all.Bottom - kFocusInset});
  }
}

void TButton::SetPushState(bool mouseHeld, bool pointerOn, bool spaceHeld) {
  // Comparing the look before and after spares needless repaints: with Space held, the pointer
  // leaving the button changes pointerOn_ but not Pushed().
  const bool was = Pushed();
  mouseHeld_ = mouseHeld;
  pointerOn_ = pointerOn;
  spaceHeld_ = spaceHeld;
  if (Pushed() != was) Invalidate();
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    if (CanFocus()) SetFocus();
    SetPushState(true, true, spaceHeld_);
  }
  TCustomControl::MouseDown(button, shift, x, y);
}

void TButton::MouseMove(TShiftState shift, int x, int y) {
  if (mouseHeld_) SetPushState(true, ClientRect().Contains({x, y}), spaceHeld_);
  TCustomControl::MouseMove(shift, x, y);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) SetPushState(false, false, spaceHeld_);
  TCustomControl::MouseUp(button, shift, x, y);
}

void TButton::KeyDown(uint16_t& key, TShiftState shift) {
  // The base class runs first and gets the key by reference, so the switch acts on whatever value
  // it leaves there.
  TCustomControl::KeyDown(key, shift);
  switch (key) {
    case vkReturn:
      Click();
      break;
    case vkSpace:
      SetPushState(mouseHeld_, pointerOn_, true);
      break;
    case vkEscape:
      if (TForm* form = ParentForm(*this)) form->KeyDown(key, shift);
      break;
    default:
      break;
  }
}

// Space clicks on its release, as the mouse does.
void TButton::KeyUp(uint16_t& key, TShiftState shift) {
  TCustomControl::KeyUp(key, shift);
  // A release counts only if the press was recorded here and not cancelled since by a loss of
  // focus or a change of Enabled.
  if (key != vkSpace || !spaceHeld_) return;
  // The button comes up before the click runs, so a handler that opens a dialog does not leave it
  // drawn pushed.
  SetPushState(mouseHeld_, pointerOn_, false);
  Click();
}

bool TButton::CMDialogChar(char key) {
  if (!IsAccel(key, Caption()) || !Enabled() || !Showing()) return false;
  Click();
  return true;
}

void TButton::CMEnabledChanged() {
  TCustomControl::CMEnabledChanged();
  // Dropping every hold keeps a button disabled in mid-press from staying pushed in. The repaint
  // below is still needed, because the text colour changes even when the look does not.
  SetPushState(false, false, false);
  Invalidate();
}

void TButton::WMSetFocus() {
  TCustomControl::WMSetFocus();
  Invalidate();
}

void TButton::WMKillFocus() {
  TCustomControl::WMKillFocus();
  // Losing the focus cancels a pending Space click, since KeyUp then finds spaceHeld_ false; a
  // mouse hold is kept.
  SetPushState(mouseHeld_, pointerOn_, false);
  Invalidate();
  // The default button takes its dark frame back when the focus leaves the buttons.
  if (Parent())
    for (TWinControl* w : Parent()->WinControls())
      if (auto* b = dynamic_cast<TButton*>(w); b && b != this && b->default_) b->Invalidate();
}
