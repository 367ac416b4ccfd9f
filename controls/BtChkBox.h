// TBitCheckBox: a check box that shows its state as a picture, one glyph bitmap for each
// of the states unticked, ticked and grey, beside a one-line caption. A mouse click, the
// space bar or the caption's accelerator advances the state; the first two also raise
// OnClick. Each glyph holds one or two cells side by side: the picture for the enabled
// control and, when there are two, the one for the disabled control.
#pragma once

#include <cstdint>
#include <string>

#include "platform/controls/CustomControl.h"
#include "platform/graphics/Bitmap.h"

enum TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };

// The first two values of TAlignment: taLeftJustify puts the caption at the left edge and
// the glyph at the right edge, taRightJustify the glyph at the left edge.
using TLeftRight = TAlignment;

class TBitCheckBox : public TCustomControl {
  TM_CLASS_INFO
 public:
  explicit TBitCheckBox(TComponent* owner);
  ~TBitCheckBox() override;

  // The caption holds at most 255 characters; what goes beyond is cut off.
  void SetCaption(const std::string& text) { TCustomControl::SetCaption(text.substr(0, 255)); }

  TLeftRight Alignment() const { return alignment_; }
  // taCenter is not a TLeftRight and is held to taRightJustify.
  void SetAlignment(TLeftRight value);
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool value) { allowGrayed_ = value; }
  // True only for cbChecked: a grey box reads false.
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return state_; }
  // Raises no event.
  void SetState(TCheckBoxState value);

  // The control's own glyph bitmaps. A write copies the given picture (the caller keeps
  // its bitmap) or, given none, loads the default resource; a width that is a whole
  // multiple of the height then sets the count.
  TBitmap* CheckedGlyph() const { return checkedGlyph_.get(); }
  void SetCheckedGlyph(const TBitmap* value);
  TBitmap* UncheckedGlyph() const { return uncheckedGlyph_.get(); }
  void SetUncheckedGlyph(const TBitmap* value);
  TBitmap* GrayedGlyph() const { return grayedGlyph_.get(); }
  void SetGrayedGlyph(const TBitmap* value);

  // Counts of glyph cells, held to 1 or 2; a write always repaints.
  int16_t CheckedNumGlyphs() const { return checkedNumGlyphs_; }
  void SetCheckedNumGlyphs(int16_t value);
  int16_t GrayedNumGlyphs() const { return grayedNumGlyphs_; }
  void SetGrayedNumGlyphs(int16_t value);
  int16_t UncheckedNumGlyphs() const { return uncheckedNumGlyphs_; }
  void SetUncheckedNumGlyphs(int16_t value);

  // Advances the state one step: unticked to ticked (to grey when AllowGrayed), ticked
  // to unticked, grey to ticked. Raises no event.
  virtual void Toggle();
  // Toggles, raises OnClick, then takes the focus when it can.
  void Click() override;
  // The space bar clicks, unless an OnKeyPress handler cleared it.
  void KeyPress(char& key) override;
  void Paint() override;

  void CMEnabledChanged() override;
  // Claims the caption's accelerator: takes the focus and toggles, without OnClick.
  bool CMDialogChar(char key) override;
  void CMFontChanged() override;
  void CMTextChanged() override;
  void CMSysColorChange() override;
  void CMCtl3DChanged() override;
  void WMSetFocus() override;
  void WMKillFocus() override;

 private:
  TRect CaptionRect(TCanvas& canvas, int16_t cellWidth) const;
  void DrawCaption(TCanvas& canvas, TRect textRect);
  void DrawGlyph(TCanvas& canvas, TBitmap& glyph, int16_t count, int16_t cellWidth);
  void WriteGlyph(TBitmap& glyph, const TBitmap* value, const char* resource,
                  void (TBitCheckBox::*setCount)(int16_t));

  std::unique_ptr<TBitmap> checkedGlyph_;
  std::unique_ptr<TBitmap> uncheckedGlyph_;
  std::unique_ptr<TBitmap> grayedGlyph_;
  TLeftRight alignment_ = taLeftJustify;
  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
  int16_t checkedNumGlyphs_ = 0;
  int16_t grayedNumGlyphs_ = 0;
  int16_t uncheckedNumGlyphs_ = 0;
};
