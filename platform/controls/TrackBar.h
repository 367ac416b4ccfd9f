// TTrackBar: a horizontal slider. A raised thumb slides along a sunken channel, over tick
// marks every Frequency values, to show Position between Min and Max. The mouse drags
// the thumb, or clicks the channel to move a page towards the pointer; the arrows step
// by LineSize (Right and Up to larger values, as screen readers and most desktops
// have it), Page Up and Page Down by PageSize, Home and End go to the ends. OnChange
// follows each change the user makes; writing a property in code raises nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/controls/CustomControl.h"

class TTrackBar : public TCustomControl {
  TM_CLASS_INFO
 public:
  explicit TTrackBar(TComponent* owner);

  int Min() const { return min_; }
  // Carries Max along when it would lie below; Position is held inside.
  void SetMin(int v);
  int Max() const { return max_; }
  // Carries Min along when it would lie above; Position is held inside.
  void SetMax(int v);
  int Position() const { return position_; }
  // Held to Min .. Max.
  void SetPosition(int v);
  int LineSize() const { return lineSize_; }
  void SetLineSize(int v);
  int PageSize() const { return pageSize_; }
  void SetPageSize(int v);
  // A tick every so many values from Min, and one at Max; 0 for none.
  int Frequency() const { return frequency_; }
  void SetFrequency(int v);

  // The parts, in client coordinates.
  TRect ThumbRect() const;
  TRect ChannelRect() const;
  // The middle column of the thumb at a value.
  int ValueX(int value) const;

  // The user's move: to `v` held to the range, with OnChange when it changed. A screen
  // reader's setting of the value comes here too, to the nearest whole value.
  void UserMoveTo(int64_t v);

  void Paint() override;
  TRect FocusCueRect() const override { return ClientRect(); }
  bool WantsCharacters() const override { return false; }
  void Loaded() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void CMSysColorChange() override;

  TNotifyEvent OnChange;
  // What a screen reader says for a position ("120 beats a minute"); unset, it reads the
  // number.
  std::function<std::string(int position)> SpokenValue;

 private:
  int ThumbTop() const;
  int Travel() const;
  int ThumbLeft(int value) const;
  // Holds the position to a new range and tells screen readers.
  void RangeChanged();
  // The value whose thumb would have its left edge nearest `left`.
  int ValueAtLeft(int left) const;
  void DrawTicks(TCanvas& c) const;

  int min_ = 0;
  int max_ = 10;
  int position_ = 0;
  int lineSize_ = 1;
  int pageSize_ = 2;
  int frequency_ = 1;
  int grab_ = -1;  // where in the thumb the mouse holds it; -1 while it does not
};
