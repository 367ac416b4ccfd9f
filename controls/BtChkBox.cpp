#include "controls/BtChkBox.h"

#include <string>

#include "platform/classes/Exceptions.h"
#include "platform/windows/Accelerator.h"
#include "platform/windows/PublishedProperties.h"

namespace {

int16_t HeldCount(int16_t value) {
  return value < 1 ? 1 : value > 2 ? 2 : value;
}

}  // namespace

const TClassInfo& TBitCheckBox::StaticClass() {
  static const TClassInfo info = [] {
    using C = TBitCheckBox;
    TClassBuilder<C> b("TBitCheckBox", &TCustomControl::StaticClass());
    auto notEmpty = [](TBitmap* (C::*glyph)() const) {
      return [glyph](const C& c) { return !(c.*glyph)()->Empty(); };
    };
    b.Creatable()
        .Enum("Alignment", &C::Alignment, &C::SetAlignment, {"taLeftJustify", "taRightJustify"},
              std::optional<TLeftRight>(taRightJustify))
        .Boolean("AllowGrayed", &C::AllowGrayed, &C::SetAllowGrayed, false);
    PublishCaption(b);
    b.Boolean("Checked", &C::Checked, &C::SetChecked, false)
        .Object("CheckedGlyph", &C::CheckedGlyph)
        .StoredWhen(notEmpty(&C::CheckedGlyph))
        .Integer("CheckedNumGlyphs", &C::CheckedNumGlyphs, &C::SetCheckedNumGlyphs, 1);
    PublishColor(b, clWindow);
    PublishCtl3D(b);
    PublishDragProperties(b);
    b.Boolean("Enabled", &C::Enabled, &C::SetEnabled, true);
    PublishFont(b);
    b.Object("GrayedGlyph", &C::GrayedGlyph)
        .StoredWhen(notEmpty(&C::GrayedGlyph))
        .Integer("GrayedNumGlyphs", &C::GrayedNumGlyphs, &C::SetGrayedNumGlyphs, 1)
        .Boolean("ParentColor", &C::ParentColor, &C::SetParentColor, true)
        .Boolean("ParentCtl3D", &C::ParentCtl3D, &C::SetParentCtl3D, true)
        .Boolean("ParentFont", &C::ParentFont, &C::SetParentFont, true)
        .Boolean("ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint, true)
        .Reference<TComponent>("PopupMenu", &C::PopupMenu, &C::SetPopupMenu);
    PublishShowHint(b);
    b.Enum("State", &C::State, &C::SetState, {"cbUnchecked", "cbChecked", "cbGrayed"},
           std::optional<TCheckBoxState>(cbUnchecked))
        .Integer("TabOrder", &C::TabOrder, &C::SetTabOrder, -1)
        .Boolean("TabStop", &C::TabStop, &C::SetTabStop, false)
        .Object("UncheckedGlyph", &C::UncheckedGlyph)
        .StoredWhen(notEmpty(&C::UncheckedGlyph))
        .Integer("UncheckedNumGlyphs", &C::UncheckedNumGlyphs, &C::SetUncheckedNumGlyphs, 1)
        .Boolean("Visible", &C::Visible, &C::SetVisible, true)
        .Event("OnClick", &C::OnClick)
        .Event("OnDragDrop", &C::OnDragDrop)
        .Event("OnDragOver", &C::OnDragOver)
        .Event("OnEndDrag", &C::OnEndDrag)
        .Event("OnEnter", &C::OnEnter)
        .Event("OnExit", &C::OnExit)
        .Event("OnKeyDown", &C::OnKeyDown)
        .Event("OnKeyPress", &C::OnKeyPress)
        .Event("OnKeyUp", &C::OnKeyUp);
    PublishMouseEvents(b);
    // Its action is a click: the state moves on and the click event follows.
    b.AccessibleRole(TAccessibleRole::CheckBox)
        .AccessibleStates([](const C& c) -> TAccessibleStates {
          return asCheckable | (c.State() == cbChecked ? asChecked : 0);
        })
        .AccessibleActions([](C& c) {
          return std::vector<TAccessibleAction>{
              {"toggle", "tick or untick it", [&c] { c.Click(); }}};
        });
    return b.Build();
  }();
  return info;
}
const TClassRegistrar kBitCheckBoxClass(&TBitCheckBox::StaticClass);

TBitCheckBox::TBitCheckBox(TComponent* owner)
    : TCustomControl(owner),
      checkedGlyph_(std::make_unique<TBitmap>()),
      uncheckedGlyph_(std::make_unique<TBitmap>()),
      grayedGlyph_(std::make_unique<TBitmap>()) {
  SetControlStyle(csClickEvents | csSetCaption);
  SetAlignment(taRightJustify);
  SetChecked(false);
  SetWidth(97);
  SetHeight(17);
  SetTabStop(true);
  SetParentCtl3D(true);
  SetAllowGrayed(false);
  SetCheckedGlyph(nullptr);
  SetGrayedGlyph(nullptr);
  SetUncheckedGlyph(nullptr);
  SetCheckedNumGlyphs(1);
  SetGrayedNumGlyphs(1);
  SetUncheckedNumGlyphs(1);
}

TBitCheckBox::~TBitCheckBox() {
  grayedGlyph_.reset();
  uncheckedGlyph_.reset();
  checkedGlyph_.reset();
}

// --- Properties ----------------------------------------------------------------------

void TBitCheckBox::SetAlignment(TLeftRight value) {
  if (value != taLeftJustify) value = taRightJustify;
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TBitCheckBox::SetState(TCheckBoxState value) {
  if (value == state_) return;
  state_ = value;
  Invalidate();
  AccessibleChanged(*this, TAccessibleChange::States);
}

void TBitCheckBox::SetCheckedGlyph(const TBitmap* value) {
  WriteGlyph(*checkedGlyph_, value, "CHECKED", &TBitCheckBox::SetCheckedNumGlyphs);
}

void TBitCheckBox::SetUncheckedGlyph(const TBitmap* value) {
  WriteGlyph(*uncheckedGlyph_, value, "UNCHECKED", &TBitCheckBox::SetUncheckedNumGlyphs);
}

void TBitCheckBox::SetGrayedGlyph(const TBitmap* value) {
  WriteGlyph(*grayedGlyph_, value, "GRAYED", &TBitCheckBox::SetGrayedNumGlyphs);
}

void TBitCheckBox::WriteGlyph(TBitmap& glyph, const TBitmap* value, const char* resource,
                              void (TBitCheckBox::*setCount)(int16_t)) {
  if (value) {
    glyph.Assign(*value);
  } else {
    try {
      glyph.LoadFromResourceName(resource);
    } catch (const Exception&) {
      // The control reports no errors of its own: a default it cannot load is empty.
      glyph.Clear();
    }
  }
  // A glyph of no height has no cells to count, so its count stays as it was.
  const int16_t width = I16(glyph.Width()), height = I16(glyph.Height());
  if (height != 0 && width % height == 0) (this->*setCount)(Div16(width, height));
  Invalidate();
}

void TBitCheckBox::SetCheckedNumGlyphs(int16_t value) {
  checkedNumGlyphs_ = HeldCount(value);
  Invalidate();
}

void TBitCheckBox::SetGrayedNumGlyphs(int16_t value) {
  grayedNumGlyphs_ = HeldCount(value);
  Invalidate();
}

void TBitCheckBox::SetUncheckedNumGlyphs(int16_t value) {
  uncheckedNumGlyphs_ = HeldCount(value);
  Invalidate();
}

// --- Input ---------------------------------------------------------------------------

void TBitCheckBox::Toggle() {
  switch (state_) {
    case cbUnchecked:
      SetState(allowGrayed_ ? cbGrayed : cbChecked);
      break;
    case cbChecked:
      SetState(cbUnchecked);
      break;
    case cbGrayed:
      SetState(cbChecked);
      break;
  }
}

void TBitCheckBox::Click() {
  Toggle();
  TCustomControl::Click();
  if (Showing() && CanFocus()) SetFocus();
}

void TBitCheckBox::KeyPress(char& key) {
  TCustomControl::KeyPress(key);
  if (key == ' ') Click();
}

// --- Notifications -------------------------------------------------------------------

void TBitCheckBox::CMEnabledChanged() {
  TCustomControl::CMEnabledChanged();
  Invalidate();
}

bool TBitCheckBox::CMDialogChar(char key) {
  if (!IsAccel(key, Caption()) || !Enabled() || !CanFocus())
    return TCustomControl::CMDialogChar(key);
  SetFocus();
  if (Focused()) Toggle();
  return true;
}

void TBitCheckBox::CMFontChanged() {
  TCustomControl::CMFontChanged();
  Canvas()->Font()->Assign(*Font());
  Invalidate();
}

void TBitCheckBox::CMTextChanged() {
  TCustomControl::CMTextChanged();
  Invalidate();
}

void TBitCheckBox::CMSysColorChange() {
  TCustomControl::CMSysColorChange();
  Invalidate();
}

void TBitCheckBox::CMCtl3DChanged() {
  TCustomControl::CMCtl3DChanged();
  Invalidate();
  Realign();
}

void TBitCheckBox::WMSetFocus() {
  TCustomControl::WMSetFocus();
  Invalidate();
}

void TBitCheckBox::WMKillFocus() {
  TCustomControl::WMKillFocus();
  Invalidate();
}

// --- Painting ------------------------------------------------------------------------
// Positions are signed 16-bit values, and the helpers wrap around as such values do.

void TBitCheckBox::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.Brush()->SetColor(Color());
  canvas.Brush()->SetStyle(bsSolid);
  canvas.FillRect(ClientRect());
  canvas.Brush()->SetStyle(bsClear);

  TBitmap* glyph = grayedGlyph_.get();
  int16_t count = grayedNumGlyphs_;
  if (state_ == cbChecked) {
    glyph = checkedGlyph_.get();
    count = checkedNumGlyphs_;
  } else if (state_ == cbUnchecked) {
    glyph = uncheckedGlyph_.get();
    count = uncheckedNumGlyphs_;
  }
  const int16_t cellWidth = Div16(glyph->Width(), count);

  const TRect textRect = CaptionRect(canvas, cellWidth).Intersect(ClientRect());
  DrawCaption(canvas, textRect);
  canvas.Brush()->SetColor(Color());
  canvas.Brush()->SetStyle(bsSolid);
  if (Focused()) canvas.DrawFocusRect(textRect);
  // Drawn last, the glyph covers any caption that reaches into its place.
  DrawGlyph(canvas, *glyph, count, cellWidth);
}

// Beside the glyph cell, or 1 pixel from the left edge, as wide as the measured caption
// less one "&" (which prefixes a character instead of showing), and 3 pixels taller than
// the text, centred on the client height.
TRect TBitCheckBox::CaptionRect(TCanvas& canvas, int16_t cellWidth) const {
  const std::string& caption = Caption();
  const int16_t textWidth = I16(canvas.TextWidth(caption));
  const int16_t textHeight = I16(canvas.TextHeight(caption));
  TRect r;
  r.Left = alignment_ == taLeftJustify ? 1 : Add16(cellWidth, 4);
  r.Right = Add16(r.Left, textWidth);
  if (caption.find('&') != std::string::npos) r.Right = Sub16(r.Right, canvas.TextWidth("&"));
  r.Top = Sub16(Div16(Sub16(ClientHeight(), textHeight), 2), 2);
  r.Bottom = Add16(Add16(r.Top, textHeight), 3);
  return r;
}

// A disabled caption is grey, and with the 3-D look embossed over a highlight copy 1 pixel
// right and down. The font keeps its own colour for the next paint.
void TBitCheckBox::DrawCaption(TCanvas& canvas, TRect textRect) {
  constexpr uint16_t kFlags = tfSingleLine | tfVCenter | tfLeft;
  const TColor fontColor = canvas.Font()->Color();
  if (Enabled()) {
    canvas.DrawText(Caption(), textRect, kFlags);
  } else {
    if (Ctl3D()) {
      TRect embossed = textRect.Offset(1, 1);
      canvas.Font()->SetColor(clBtnHighlight);
      canvas.DrawText(Caption(), embossed, kFlags);
    }
    canvas.Font()->SetColor(clGrayText);
    canvas.DrawText(Caption(), textRect, kFlags);
  }
  canvas.Font()->SetColor(fontColor);
}

// The first cell, or the second for a disabled control whose glyph has two, at the left
// or right edge and centred on the client height. Pixels of the whole glyph's bottom-left
// colour (white in a monochrome glyph) show the brush instead.
void TBitCheckBox::DrawGlyph(TCanvas& canvas, TBitmap& glyph, int16_t count, int16_t cellWidth) {
  // An empty glyph has no pixel to key on and nothing to show.
  if (glyph.Empty()) return;
  const int16_t height = I16(glyph.Height());
  const int16_t gx = alignment_ == taLeftJustify ? Sub16(ClientWidth(), cellWidth) : 0;
  const int16_t gy = Div16(Sub16(ClientHeight(), height), 2);
  const int16_t sx = !Enabled() && count == 2 ? cellWidth : 0;
  // The key is read at the bitmap's own bottom row: in 16 bits a height past 32767 wraps
  // negative, and that row would lie outside the bitmap.
  const TColor transparent =
      glyph.BitsPerPixel() == 1 ? clWhite : glyph.Pixel(0, glyph.Height() - 1);
  canvas.BrushCopy({gx, gy, Add16(gx, cellWidth), Add16(gy, height)}, glyph,
                   {sx, 0, Add16(sx, cellWidth), height}, transparent);
}
