// TCustomControl: a windowed control that paints itself through its canvas.
#pragma once

#include "platform/windows/WinControl.h"

class TCustomControl : public TWinControl {
  TM_CLASS_INFO
 public:
  explicit TCustomControl(TComponent* owner);
  bool WantsCharacters() const override { return true; }
};
