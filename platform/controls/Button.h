// TButton: a push button, as in the message dialog, the help viewer's tool bar and any
// window made from a layout description. A click hands its modal result (when it has
// one) to the nearest parent that takes one, after OnClick; Space or Enter clicks it
// while it has the focus, and its caption's accelerator clicks it. Escape goes on to the
// form, which decides what cancels.
#pragma once

#include "platform/controls/CustomControl.h"
#include "platform/controls/ModalResult.h"

class TButton : public TCustomControl {
  TM_CLASS_INFO
 public:
  explicit TButton(TComponent* owner);

  int ModalResult() const { return modalResult_; }
  void SetModalResult(int r) { modalResult_ = r; }
  bool Default() const { return default_; }
  // The default button wears a dark frame while no other button has the focus.
  void SetDefault(bool v);
  // Pushed in: held down by the mouse with the pointer on it, or by Space.
  bool Pushed() const { return (mouseHeld_ && pointerOn_) || spaceHeld_; }
  // The dotted focus frame shows while the keyboard is in use, as on the main window. A
  // dialog's buttons show it whenever they have the focus: there it tells which answer
  // Enter and Space give.
  bool AlwaysShowsFocus() const { return alwaysShowsFocus_; }
  void SetAlwaysShowsFocus(bool v);

  // Characters are accelerators of the dialog's buttons, not text for this one.
  bool WantsCharacters() const override { return false; }
  void Click() override;
  void Paint() override;
  TRect FocusCueRect() const override;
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
  // The control at the top of the button's tree: its form.
  TWinControl* TreeRoot() const;
  TRect FocusFrame() const;
  bool WearsDefaultFrame() const;
  void InvalidateDefaultButtons() const;
  void SetPushState(bool mouseHeld, bool pointerOn, bool spaceHeld);

  int modalResult_ = 0;
  bool default_ = false;
  bool alwaysShowsFocus_ = false;
  bool mouseHeld_ = false;
  bool pointerOn_ = false;
  bool spaceHeld_ = false;
};
