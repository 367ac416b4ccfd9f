// TCustomPanel and TPanel: a windowed control with an outer and an inner bevel, a
// border between them, a face colour and a centred caption. Aligned children are laid
// out in the client rectangle less the frame.
#pragma once

#include "platform/controls/CustomControl.h"

enum TPanelBevel : uint8_t { bvNone, bvLowered, bvRaised };

class TCustomPanel : public TCustomControl {
  TM_CLASS_INFO
 public:
  explicit TCustomPanel(TComponent* owner);

  TPanelBevel BevelInner() const { return bevelInner_; }
  void SetBevelInner(TPanelBevel v);
  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel v);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int v);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  // BorderWidth plus BevelWidth for each bevel that is not bvNone.
  int FrameWidth() const;

  TRect AdjustClientRect() const override;
  void Paint() override;
  bool WantsCharacters() const override { return false; }
  // A panel that answers double clicks, as the items of an icon view do, is chosen by
  // Enter or the space bar while it has the focus, through the same DblClick.
  void KeyDown(uint16_t& key, TShiftState shift) override;
  // A panel draws no focus of its own: the window frames it inside its bevels.
  TRect FocusCueRect() const override { return AdjustClientRect(); }
  void CMTextChanged() override;

 protected:
  int ResizeRepaintBand() const override;

 private:
  void FrameChanged();

  TPanelBevel bevelInner_ = bvNone;
  TPanelBevel bevelOuter_ = bvRaised;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TAlignment alignment_ = taCenter;
};

class TPanel : public TCustomPanel {
  TM_CLASS_INFO
 public:
  explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
};

const std::vector<std::string>& PanelBevelNames();
const std::vector<std::string>& AlignNames();
