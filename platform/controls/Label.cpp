/*
 * Publishes a text control to the layout reader, fits it to its caption and paints it. Changes to
 * the caption, font, wrapping or accelerator display go through AdjustBounds, which measures with
 * the font and text flags that Paint later draws with. The two must therefore change together, or
 * an auto-sized label clips its text or leaves a gap.
 */
#include "platform/controls/Label.h"

#include "platform/controls/Panel.h"
#include "platform/windows/PublishedProperties.h"

const TClassInfo& TLabel::StaticClass() {
  static const TClassInfo info = [] {
    TClassBuilder<TLabel> b("TLabel", &TGraphicControl::StaticClass());
    // The defaults listed here repeat the field initialisers in the class. A value equal to its
    // default is not stored, so changing one side alone would alter labels whose description omits
    // the property.
    b.Creatable()
        .Enum("Align", &TLabel::Align, &TLabel::SetAlign, AlignNames(),
              std::optional<TAlign>(alNone))
        .Enum("Alignment", &TLabel::Alignment, &TLabel::SetAlignment,
              {"taLeftJustify", "taRightJustify", "taCenter"},
              std::optional<TAlignment>(taLeftJustify))
        .Boolean("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, true);
    PublishCaption(b);
    PublishColor(b, clBtnFace);
    b.Boolean("Enabled", &TLabel::Enabled, &TLabel::SetEnabled, true);
    PublishFont(b);
    b.Boolean("ParentColor", &TLabel::ParentColor, &TLabel::SetParentColor, true)
        .Boolean("ParentFont", &TLabel::ParentFont, &TLabel::SetParentFont, true)
        .Boolean("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar, true)
        .Boolean("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, false)
        .Boolean("Visible", &TLabel::Visible, &TLabel::SetVisible, true)
        .Boolean("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap, false)
        .Event("OnClick", &TLabel::OnClick)
        .Event("OnDblClick", &TLabel::OnDblClick);
    PublishMouseEvents(b);
    b.AccessibleRole(TAccessibleRole::Label).AccessibleText(&TLabel::Caption);
    return b.Build();
  }();
  return info;
}
const TClassRegistrar kLabelClass(&TLabel::StaticClass);

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle(ControlStyle() | csOpaque);
  SetBounds(0, 0, 65, 17);
}

void TLabel::SetAlignment(TAlignment v) {
  if (v == alignment_) return;
  alignment_ = v;
  Invalidate();
}

void TLabel::SetAutoSize(bool v) {
  if (v == autoSize_) return;
  autoSize_ = v;
  AdjustBounds();
}

void TLabel::SetWordWrap(bool v) {
  if (v == wordWrap_) return;
  wordWrap_ = v;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  // The opaque style has to follow the flag, because Paint leaves the background unfilled when the
  // label is transparent.
  SetControlStyle(v ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
  Invalidate();
}

void TLabel::SetShowAccelChar(bool v) {
  if (v == showAccelChar_) return;
  showAccelChar_ = v;
  AdjustBounds();
  Invalidate();
}

void TLabel::CMTextChanged() {
  AdjustBounds();
  Invalidate();
}

void TLabel::CMFontChanged() {
  AdjustBounds();
  TGraphicControl::CMFontChanged();
}

void TLabel::AdjustBounds() {
  // Turning AutoSize off leaves the last measured size in place, and nothing is measured while the
  // component is still loading.
  if (!autoSize_ || IsLoading() || !Canvas()) return;
  TCanvas& c = *Canvas();
  c.Font()->Assign(*Font());
  // Wrapping needs the present width as the limit to break at, so a label 65 wide passes {0, 0,
  // 65, 0}; a single line starts from zero width.
  TRect r{0, 0, wordWrap_ ? Width() : 0, 0};
  // A blank stands in for an empty caption, so the label keeps the height of a line.
  c.DrawText(
      Caption().empty() ? " " : Caption(), r,
      tfCalcRect | (wordWrap_ ? tfWordBreak : tfSingleLine) | (showAccelChar_ ? 0 : tfNoPrefix));
  SetBounds(Left(), Top(), r.Width(), r.Height());
}

void TLabel::Paint() {
  TCanvas& c = *Canvas();
  const TRect box = ClientRect();
  if (!transparent_) {
    c.Brush()->SetColor(Color());
    c.Brush()->SetStyle(bsSolid);
    c.FillRect(box);
  }
  c.Brush()->SetStyle(bsClear);
  c.Font()->Assign(*Font());
  // Only the canvas's copy turns grey. The label's own font keeps its colour, which the next
  // Assign restores once the label is enabled.
  if (!Enabled()) c.Font()->SetColor(clGrayText);
  const uint16_t align = alignment_ == taCenter         ? tfCenter
                         : alignment_ == taRightJustify ? tfRight
                                                        : tfLeft;
  TRect r = box;
  c.DrawText(Caption(), r,
             align | (wordWrap_ ? tfWordBreak : tfSingleLine) | (showAccelChar_ ? 0 : tfNoPrefix));
}
