#include "platform/controls/RadioGroup.h"

#include <algorithm>

#include "platform/controls/Panel.h"
#include "platform/graphics/DisabledText.h"
#include "platform/graphics/FrameRing.h"
#include "platform/windows/Accelerator.h"
#include "platform/windows/PublishedProperties.h"

namespace {
// The buttons stand this far inside the frame's sides and above its bottom.
constexpr int kInsetX = 8;
constexpr int kInsetBottom = 4;
// The caption starts this far from the frame's left edge, on a gap of face colour.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionGap = 2;
constexpr int kMaxColumns = 16;
constexpr uint16_t kCaptionFlags = tfSingleLine | tfLeft;
}  // namespace

const TClassInfo& TRadioGroup::StaticClass() {
  static const TClassInfo info = [] {
    using C = TRadioGroup;
    TClassBuilder<C> b("TRadioGroup", &TCustomControl::StaticClass());
    b.Creatable().Enum("Align", &C::Align, &C::SetAlign, AlignNames(),
                       std::optional<TAlign>(alNone));
    PublishCaption(b);
    PublishColor(b, clBtnFace);
    b.Integer("Columns", &C::Columns, &C::SetColumns, 1);
    PublishCtl3D(b);
    b.Boolean("Enabled", &C::Enabled, &C::SetEnabled, true);
    PublishFont(b);
    // Read in any order: a description may give the choice before the items.
    b.Integer("ItemIndex", &C::ItemIndex, &C::SetItemIndex, -1)
        .String("Items", &C::ItemsText, &C::SetItemsText, "")
        .Boolean("ParentColor", &C::ParentColor, &C::SetParentColor, true)
        .Boolean("ParentCtl3D", &C::ParentCtl3D, &C::SetParentCtl3D, true)
        .Boolean("ParentFont", &C::ParentFont, &C::SetParentFont, true)
        .Boolean("ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint, true);
    PublishShowHint(b);
    b.Integer("TabOrder", &C::TabOrder, &C::SetTabOrder, -1)
        .Boolean("Visible", &C::Visible, &C::SetVisible, true)
        .Event("OnClick", &C::OnClick)
        .Event("OnEnter", &C::OnEnter)
        .Event("OnExit", &C::OnExit);
    // A panel named by its caption, whose children are the radio buttons.
    b.AccessibleName([](const C& c) { return StripAccelerator(c.Caption()); });
    return b.Build();
  }();
  return info;
}
const TClassRegistrar kRadioGroupClass(&TRadioGroup::StaticClass);

TRadioGroup::TRadioGroup(TComponent* owner) : TCustomControl(owner) {
  // Clicks on the frame choose nothing; the name is not a caption.
  SetControlStyle(csOpaque);
  SetBounds(0, 0, 185, 105);
}

// --- Items and the choice ------------------------------------------------------------

// The buttons are kept and relabelled, never freed here: a handler of the group's own
// click may set new items while that button's click runs on. A button no longer needed
// leaves the group's window, out of sight, of the keyboard's and the reader's reach, and
// waits, owned by the group, to be used again.
void TRadioGroup::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  const size_t count = items_.size();
  if (itemIndex_ >= static_cast<int>(count)) {
    buttons_[static_cast<size_t>(itemIndex_)]->SetChecked(false);
    itemIndex_ = -1;
  }
  if (!buttons_.empty()) RemoveFocusGroup(*buttons_.front()->FocusGroup());
  while (buttons_.size() > count) {
    spare_.push_back(buttons_.back());
    buttons_.pop_back();
    spare_.back()->SetParent(nullptr);
  }
  while (buttons_.size() < count) {
    if (spare_.empty()) {
      buttons_.push_back(new TRadioButton(*this));
    } else {
      buttons_.push_back(spare_.back());
      spare_.pop_back();
      buttons_.back()->SetParent(this);
    }
  }
  for (size_t i = 0; i < count; ++i) buttons_[i]->SetCaption(items_[i]);
  if (!buttons_.empty()) AddFocusGroup({buttons_.begin(), buttons_.end()});
  ArrangeButtons();
  AccessibleChanged(*this, TAccessibleChange::Children);
  const int index = itemIndex_;
  itemIndex_ = -1;
  SetItemIndex(index);
}

std::string TRadioGroup::ItemsText() const {
  std::string text;
  for (size_t i = 0; i < items_.size(); ++i) text += (i ? "\n" : "") + items_[i];
  return text;
}

// A line break at the very end ends the last item and starts none.
void TRadioGroup::SetItemsText(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    items.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  SetItems(std::move(items));
}

void TRadioGroup::SetItemIndex(int index) {
  // Loading may give the choice before the items; Loaded holds it to them.
  if (IsLoading()) {
    itemIndex_ = index;
    return;
  }
  index = std::clamp(index, -1, ButtonCount() - 1);
  if (index == itemIndex_) return;
  if (itemIndex_ >= 0) buttons_[static_cast<size_t>(itemIndex_)]->SetChecked(false);
  itemIndex_ = index;
  if (index < 0) return;
  TRadioButton& chosen = *buttons_[static_cast<size_t>(index)];
  chosen.SetChecked(true);
  // Tab comes back to the chosen button.
  if (TFocusGroup* group = chosen.FocusGroup()) group->Focused(&chosen);
}

void TRadioGroup::Loaded() {
  TCustomControl::Loaded();
  const int index = itemIndex_;
  itemIndex_ = -1;
  SetItemIndex(index);
}

void TRadioGroup::SetColumns(int columns) {
  columns = std::clamp(columns, 1, kMaxColumns);
  if (columns == columns_) return;
  columns_ = columns;
  ArrangeButtons();
}

int TRadioGroup::IndexOf(const TRadioButton& button) const {
  const auto it = std::find(buttons_.begin(), buttons_.end(), &button);
  return it == buttons_.end() ? -1 : static_cast<int>(it - buttons_.begin());
}

void TRadioGroup::UserChose(const TRadioButton& button) {
  const int index = IndexOf(button);
  if (index < 0 || index == itemIndex_) return;
  SetItemIndex(index);
  Click();
}

// --- Layout --------------------------------------------------------------------------

int TRadioGroup::CaptionHeight() {
  Canvas()->Font()->Assign(*Font());
  return Canvas()->TextHeight("0");
}

// The columns share the width inside the frame and the rows the height below the
// caption; each button fills its cell, so a click anywhere on its line chooses it.
void TRadioGroup::ArrangeButtons() {
  if (buttons_.empty()) return;
  const int count = ButtonCount();
  const int rows = (count + columns_ - 1) / columns_;
  const int top = CaptionHeight() + 1;
  const int cellWidth = std::max(0, (ClientWidth() - 2 * kInsetX) / columns_);
  const int cellHeight = std::max(0, (ClientHeight() - top - kInsetBottom) / rows);
  for (int i = 0; i < count; ++i)
    buttons_[static_cast<size_t>(i)]->SetBounds(kInsetX + i / rows * cellWidth,
                                                top + i % rows * cellHeight, cellWidth, cellHeight);
}

void TRadioGroup::BoundsChanged(const TRect& oldBounds) {
  TCustomControl::BoundsChanged(oldBounds);
  if (oldBounds.Width() != Width() || oldBounds.Height() != Height()) ArrangeButtons();
}

// --- Notifications -------------------------------------------------------------------

bool TRadioGroup::CMDialogChar(char key) {
  if (!IsAccel(key, Caption()) || !Enabled() || buttons_.empty())
    return TCustomControl::CMDialogChar(key);
  if (TWinControl* entry = buttons_.front()->FocusGroup()->Entry()) entry->SetFocus();
  return true;
}

void TRadioGroup::CMFontChanged() {
  TCustomControl::CMFontChanged();
  ArrangeButtons();
}

void TRadioGroup::CMTextChanged() {
  TCustomControl::CMTextChanged();
  Invalidate();
}

void TRadioGroup::CMSysColorChange() {
  TCustomControl::CMSysColorChange();
  Invalidate();
}

// --- Painting ------------------------------------------------------------------------

// An etched frame (a shadow line with a highlight line beside it, or one dark line
// without the 3-D look) from the caption's middle down, and the caption on a gap in its
// top edge.
void TRadioGroup::Paint() {
  TCanvas& c = *Canvas();
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(Color());
  c.FillRect(ClientRect());
  const int textHeight = CaptionHeight();
  const int frameTop = textHeight / 2;
  if (Ctl3D()) {
    TRect light = {1, frameTop + 1, Width(), Height()};
    FrameRing(c, light, clBtnHighlight, clBtnHighlight);
    TRect dark = {0, frameTop, Width() - 1, Height() - 1};
    FrameRing(c, dark, clBtnShadow, clBtnShadow);
  } else {
    TRect line = {0, frameTop, Width(), Height()};
    FrameRing(c, line, clWindowFrame, clWindowFrame);
  }
  if (Caption().empty()) return;

  TRect text = {kCaptionLeft, 0, Width() - kCaptionLeft, textHeight};
  c.DrawText(Caption(), text, kCaptionFlags | tfCalcRect);
  c.Brush()->SetColor(Color());
  c.FillRect({text.Left - kCaptionGap, 0, text.Right + kCaptionGap, textHeight});
  c.Brush()->SetStyle(bsClear);
  if (Enabled())
    c.DrawText(Caption(), text, kCaptionFlags);
  else
    DrawDisabledText(c, Caption(), text, kCaptionFlags, Ctl3D());
}
