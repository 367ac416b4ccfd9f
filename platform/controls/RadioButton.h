// TRadioButton: one choice of a radio group (TRadioGroup), which makes, places and
// checks its buttons: a round sunken box, with a dot while it is the chosen one, beside a
// one-line caption. The mouse chooses it by a click on the box or the caption; Space,
// Enter and the caption's accelerator choose it from the keyboard. The group's buttons
// are one stop for Tab, and the arrow keys, Home and End move among them and choose as
// they go.
#pragma once

#include "platform/controls/CustomControl.h"

class TRadioGroup;

class TRadioButton : public TCustomControl {
  TM_CLASS_INFO
 public:
  // Made by the group, which owns it and is its parent.
  explicit TRadioButton(TRadioGroup& group);

  TRadioGroup& Group() const { return group_; }
  bool Checked() const { return checked_; }
  // The group's business: a button never changes its own mark.
  void SetChecked(bool v);
  // Enabled, and so is its group.
  bool Usable() const;

  // Chooses it, as the user did, and gives it the focus.
  void Click() override;
  void Paint() override;
  // Around the caption, as desktops mark the radio button the keyboard is on.
  TRect FocusCueRect() const override;
  // Characters are accelerators of the window's controls, not text for this one.
  bool WantsCharacters() const override { return false; }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  bool CMDialogChar(char key) override;
  void CMTextChanged() override;
  void CMSysColorChange() override;

 private:
  // The caption's rectangle as drawn, in client coordinates.
  TRect TextRect() const;
  void DrawBox(TCanvas& canvas, const TRect& b) const;

  TRadioGroup& group_;
  bool checked_ = false;
};
