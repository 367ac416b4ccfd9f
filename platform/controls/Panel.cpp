/*
 * Implements a framed container: its properties, its layout area, its keyboard activation and its
 * painting. FrameWidth is the shared measure: AdjustClientRect insets the aligned children by it,
 * and Paint draws the same outer bevel, border and inner bevel ring by ring. Setters that alter
 * the frame go through FrameChanged, which lays out the children again and repaints. The name
 * lists for bevels and alignment are built on first use, and the alignment list also serves other
 * controls.
 */
#include "platform/controls/Panel.h"

#include "platform/graphics/FrameRing.h"
#include "platform/windows/PublishedProperties.h"

const std::vector<std::string>& PanelBevelNames() {
  static const std::vector<std::string> names = {"bvNone", "bvLowered", "bvRaised"};
  return names;
}

// The order must match TAlign, since a name's position is its ordinal: index 2 is alBottom.
const std::vector<std::string>& AlignNames() {
  static const std::vector<std::string> names = {"alNone", "alTop",   "alBottom",
                                                 "alLeft", "alRight", "alClient"};
  return names;
}

const TClassInfo& TCustomPanel::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TCustomPanel>("TCustomPanel", &TCustomControl::StaticClass()).Build();
  return info;
}

namespace {
// Decides both the accessible role and whether the children are listed, so the two answers agree
// for a given panel.
bool IsClickable(const TPanel& p) {
  return p.OnClick || p.OnDblClick;
}
}  // namespace

const TClassInfo& TPanel::StaticClass() {
  static const TClassInfo info = [] {
    TClassBuilder<TPanel> b("TPanel", &TCustomPanel::StaticClass());
    // These defaults must agree with the initial field values in TCustomPanel, such as bvRaised
    // for the outer bevel, because a property equal to its default is left out of a stored
    // description.
    b.Creatable()
        .Enum("Align", &TPanel::Align, &TPanel::SetAlign, AlignNames(),
              std::optional<TAlign>(alNone))
        .Enum("Alignment", &TPanel::Alignment, &TPanel::SetAlignment,
              {"taLeftJustify", "taRightJustify", "taCenter"}, std::optional<TAlignment>(taCenter))
        .Enum("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner, PanelBevelNames(),
              std::optional<TPanelBevel>(bvNone))
        .Enum("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, PanelBevelNames(),
              std::optional<TPanelBevel>(bvRaised))
        .Integer("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth, 1)
        .Integer("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth, 0);
    PublishCaption(b);
    PublishColor(b, clBtnFace);
    PublishCtl3D(b);
    b.Boolean("Enabled", &TPanel::Enabled, &TPanel::SetEnabled, true);
    PublishFont(b);
    b.Boolean("ParentColor", &TPanel::ParentColor, &TPanel::SetParentColor, false)
        .Boolean("ParentCtl3D", &TPanel::ParentCtl3D, &TPanel::SetParentCtl3D, true)
        .Boolean("ParentFont", &TPanel::ParentFont, &TPanel::SetParentFont, true)
        .Integer("TabOrder", &TPanel::TabOrder, &TPanel::SetTabOrder, -1)
        .Boolean("TabStop", &TPanel::TabStop, &TPanel::SetTabStop, false)
        .Boolean("Visible", &TPanel::Visible, &TPanel::SetVisible, true)
        .Event("OnClick", &TPanel::OnClick)
        .Event("OnDblClick", &TPanel::OnDblClick)
        .Event("OnEnter", &TPanel::OnEnter)
        .Event("OnExit", &TPanel::OnExit);
    PublishMouseEvents(b);
    // A panel that the program made to be clicked works as a button, whose face its
    // children only draw.
    b.AccessibleRole([](const TPanel& p) {
       return IsClickable(p) ? TAccessibleRole::PushButton : TAccessibleRole::Panel;
     }).AccessibleChildren([](const TPanel& p) {
      std::vector<TObject*> children;
      if (!IsClickable(p))
        for (int i = 0; i < p.ControlCount(); i++) children.push_back(p.Control(i));
      return children;
    });
    return b.Build();
  }();
  return info;
}
const TClassRegistrar kPanelClass(&TPanel::StaticClass);

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
  // The opaque style holds because Paint covers the whole client rectangle with the frame and the
  // face colour.
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csOpaque |
                  csDoubleClicks);
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

// A border of 2 with both bevels 1 wide gives 2 + 1 + 1 = 4; the initial values give 0 + 1 + 0 =
// 1.
int TCustomPanel::FrameWidth() const {
  return borderWidth_ + (bevelOuter_ != bvNone ? bevelWidth_ : 0) +
         (bevelInner_ != bvNone ? bevelWidth_ : 0);
}

// With a frame of 1, a client area of 185 by 41 becomes {1, 1, 184, 40}. A frame too wide for the
// panel makes the edges cross, which TRect::IsEmpty reports as empty.
TRect TCustomPanel::AdjustClientRect() const {
  const int f = FrameWidth();
  const TRect r = ClientRect();
  return {r.Left + f, r.Top + f, r.Right - f, r.Bottom - f};
}

int TCustomPanel::ResizeRepaintBand() const {
  // A centred caption moves with the size; without one only the frame moves.
  return Caption().empty() ? FrameWidth() : -1;
}

// Realign comes with the repaint because the frame's width sets where aligned children lie.
void TCustomPanel::FrameChanged() {
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelInner(TPanelBevel v) {
  if (v == bevelInner_) return;
  bevelInner_ = v;
  FrameChanged();
}

void TCustomPanel::SetBevelOuter(TPanelBevel v) {
  if (v == bevelOuter_) return;
  bevelOuter_ = v;
  FrameChanged();
}

void TCustomPanel::SetBevelWidth(int v) {
  // Clamping comes before the comparison, so asking for 0 when the width is already 1 changes
  // nothing and causes no repaint.
  v = std::max(v, 1);
  if (v == bevelWidth_) return;
  bevelWidth_ = v;
  FrameChanged();
}

void TCustomPanel::SetBorderWidth(int v) {
  v = std::max(v, 0);
  if (v == borderWidth_) return;
  borderWidth_ = v;
  FrameChanged();
}

// Only the caption moves, so the children need no new layout.
void TCustomPanel::SetAlignment(TAlignment v) {
  if (v == alignment_) return;
  alignment_ = v;
  Invalidate();
}

// The inherited handling runs first and may change the key, which is passed by reference; the test
// below sees the result.
void TCustomPanel::KeyDown(uint16_t& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  const bool plain = !shift.Contains(ssShift) && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
  if ((key == vkReturn || key == vkSpace) && plain && OnDblClick) {
    // Clearing the key before the call marks it as used whatever the handler does.
    key = 0;
    DblClick();
  }
}

void TCustomPanel::CMTextChanged() {
  Invalidate();
}

namespace {
// The loop relies on FrameRing moving r inwards by a ring each time, so r ends as the area inside
// the frame. The emptiness test stops a frame that is wider than the panel.
void Frame3D(TCanvas& c, TRect& r, TColor topLeft, TColor bottomRight, int width) {
  for (int i = 0; i < width && !r.IsEmpty(); ++i) FrameRing(c, r, topLeft, bottomRight);
}

// Raised and lowered differ only in which corner gets the highlight. With bvNone neither line
// applies and r stays as it was.
void Bevel(TCanvas& c, TRect& r, TPanelBevel bevel, int width) {
  if (bevel == bvRaised) Frame3D(c, r, clBtnHighlight, clBtnShadow, width);
  if (bevel == bvLowered) Frame3D(c, r, clBtnShadow, clBtnHighlight, width);
}
}  // namespace

// Each step draws inside the rectangle the previous one left, so the order outer bevel, border,
// inner bevel, face must stay, and the widths must add up to FrameWidth.
void TCustomPanel::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  Bevel(c, r, bevelOuter_, bevelWidth_);
  Frame3D(c, r, Color(), Color(), borderWidth_);
  Bevel(c, r, bevelInner_, bevelWidth_);
  c.Brush()->SetColor(Color());
  c.Brush()->SetStyle(bsSolid);
  c.FillRect(r);
  if (Caption().empty()) return;
  c.Font()->Assign(*Font());
  // The brush was solid for the face; clearing it keeps the text from painting a background of its
  // own.
  c.Brush()->SetStyle(bsClear);
  const uint16_t align = alignment_ == taCenter         ? tfCenter
                         : alignment_ == taRightJustify ? tfRight
                                                        : tfLeft;
  c.DrawText(Caption(), r, tfSingleLine | tfVCenter | align);
}
