// TGraphicControl: a control without a window of its own, drawn on its parent's
// surface. It cannot take the focus.
#pragma once

#include "platform/windows/Control.h"

class TGraphicControl : public TControl {
  TM_CLASS_INFO
 public:
  explicit TGraphicControl(TComponent* owner);
};
