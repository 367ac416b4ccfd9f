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

}  // namespace

TFitting FittingOf(std::span<const TFittedText> texts, const TFont& own) {
  TFont font;
  for (int size = -own.Height(); size > kSmallestFittedSize; --size)
    for (const bool narrow : {false, true}) {
      ApplyFitting(font, own, {size, narrow});
      bool all = true;
      for (const TFittedText& text : texts) all = all && Fits(text, font);
      if (all) return {size, narrow};
    }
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
