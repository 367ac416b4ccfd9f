#include "app/fitted_label.h"

#include "platform/controls/Label.h"
#include "platform/graphics/Canvas.h"

namespace {

bool Fits(const TFittedText& text, const TFont& font) {
  TCanvas canvas;
  canvas.Font()->Assign(font);
  const TLabel& label = *text.Label;
  const uint16_t flags = tfCalcRect | (label.WordWrap() ? tfWordBreak : tfSingleLine) |
                         (label.ShowAccelChar() ? 0 : tfNoPrefix);
  TRect extent{0, 0, label.Width(), 0};
  canvas.DrawText(text.Text, extent, flags);
  return extent.Width() <= label.Width() && extent.Height() <= label.Height();
}

bool AllFit(std::span<const TFittedText> texts, const TFont& own, TFitting fitting) {
  TFont font;
  ApplyFitting(font, own, fitting);
  for (const TFittedText& text : texts)
    if (!Fits(text, font)) return false;
  return true;
}

}  // namespace

// Once the narrow cut is too wide at a size, the own face a size smaller is wider still
// (a pixel smaller is less than a fifth narrower at any size above 5), so it is not tried
// again.
TFitting FittingOf(std::span<const TFittedText> texts, const TFont& own) {
  const int fullSize = -own.Height();
  if (AllFit(texts, own, {fullSize, false})) return {fullSize, false};
  for (int size = fullSize; size > kSmallestFittedSize; --size)
    if (AllFit(texts, own, {size, true})) return {size, true};
  return {kSmallestFittedSize, true};
}

void ApplyFitting(TFont& font, const TFont& own, TFitting fitting) {
  font.Assign(own);
  font.SetHeight(-fitting.Size);
  if (!fitting.Narrow) return;
  font.SetName(kNarrowFace);
  font.SetStyle(own.Style() | fsBold);
}

void SetFittedCaption(TLabel& label, const std::string& text, const TFont& own) {
  const TFittedText fitted[] = {{&label, text}};
  ApplyFitting(*label.Font(), own, FittingOf(fitted, own));
  label.SetCaption(text);
}
