// TLabel: a graphic control that shows text. With AutoSize off it keeps its size; with
// WordWrap it breaks the text into lines at spaces to fit its width. It fills its box
// with its colour first unless Transparent, and draws grey text when disabled.
#pragma once

#include "platform/controls/GraphicControl.h"

class TLabel : public TGraphicControl {
  TM_CLASS_INFO
 public:
  explicit TLabel(TComponent* owner);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool v);

  void Paint() override;
  void CMTextChanged() override;
  void CMFontChanged() override;

 private:
  void AdjustBounds();

  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool transparent_ = false;
  bool showAccelChar_ = true;
};
