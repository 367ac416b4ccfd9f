// TRadioGroup: a captioned, etched frame holding one radio button for each of its items,
// in one column or several (filled top to bottom), of which at most one is chosen:
// ItemIndex, -1 while none is. OnClick follows when the user changes the choice, by the
// mouse, the keyboard or a screen reader; writing ItemIndex or Items in code raises
// nothing. The buttons are one stop for Tab, which comes to the chosen one.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/CustomControl.h"
#include "platform/controls/RadioButton.h"

class TRadioGroup : public TCustomControl {
  TM_CLASS_INFO
 public:
  explicit TRadioGroup(TComponent* owner);

  const std::vector<std::string>& Items() const { return items_; }
  // A button for each item; the choice stays where it was while that item is still there.
  void SetItems(std::vector<std::string> items);
  // The items one a line, as a layout description stores them ("major\nnatural minor").
  std::string ItemsText() const;
  void SetItemsText(const std::string& text);
  int ItemIndex() const { return itemIndex_; }
  // Held to -1 (none) .. the last item.
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  // Held to 1 .. 16.
  void SetColumns(int columns);

  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  TRadioButton& Button(int index) const { return *buttons_.at(static_cast<size_t>(index)); }
  // The user chose this button (the group's own).
  void UserChose(const TRadioButton& button);

  void Paint() override;
  bool WantsCharacters() const override { return false; }
  void Loaded() override;
  // The caption's accelerator brings the keyboard to the chosen button, choosing nothing.
  bool CMDialogChar(char key) override;
  void CMFontChanged() override;
  void CMTextChanged() override;
  void CMSysColorChange() override;

 protected:
  void BoundsChanged(const TRect& oldBounds) override;

 private:
  int IndexOf(const TRadioButton& button) const;
  void ArrangeButtons();
  int CaptionHeight();

  std::vector<std::string> items_;
  std::vector<TRadioButton*> buttons_;
  std::vector<TRadioButton*> spare_;  // out of the window, for items to come
  int itemIndex_ = -1;
  int columns_ = 1;
};
