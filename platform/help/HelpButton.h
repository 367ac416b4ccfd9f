// THelpButton: a push button of the help viewer's tool bar. Its face sinks while the
// mouse holds it down with the pointer on it; a release on it clicks. An "&" in the
// caption marks the letter that clicks it with Alt.
#pragma once

#include "platform/controls/GraphicControl.h"

class THelpButton : public TGraphicControl {
  TM_CLASS_INFO
 public:
  explicit THelpButton(TComponent* owner);

  bool Pressed() const { return held_ && over_; }

  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool CMDialogChar(char key) override;
  void CMTextChanged() override { Invalidate(); }

 private:
  void SetOver(bool over);

  bool held_ = false;  // the left button went down on it and is not yet released
  bool over_ = false;  // the pointer is on it
};
