// TButton: a push button, as in the message dialog and the help viewer's tool bar. A
// click sets its form's modal result (when it has one) after OnClick; Space or Enter
// clicks it while it has the focus, and its caption's accelerator clicks it. Escape goes
// on to the form, which decides what cancels.
#pragma once

#include "platform/controls/CustomControl.h"

class TButton : public TCustomControl {
  TM_CLASS_INFO
 public:
  explicit TButton(TComponent* owner);

  void SetModalResult(int r) { modalResult_ = r; }
  // The default button wears a dark frame while no other button has the focus.
  void SetDefault(bool v);
  // Pushed in: held down by the mouse with the pointer on it, or by Space.
  bool Pushed() const { return (mouseHeld_ && pointerOn_) || spaceHeld_; }

  // Characters are accelerators of the dialog's buttons, not text for this one.
  bool WantsCharacters() const override { return false; }
  void Click() override;
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyUp(uint16_t& key, TShiftState shift) override;
  bool CMDialogChar(char key) override;
  void CMTextChanged() override { Invalidate(); }
  void CMEnabledChanged() override;
  void WMSetFocus() override;
  void WMKillFocus() override;

 private:
  bool WearsDefaultFrame() const;
  void SetPushState(bool mouseHeld, bool pointerOn, bool spaceHeld);

  int modalResult_ = 0;
  bool default_ = false;
  bool mouseHeld_ = false;
  bool pointerOn_ = false;
  bool spaceHeld_ = false;
};
