#include "app/fitted_label.h"

#include "platform/controls/Label.h"
#include "platform/graphics/Canvas.h"

int FittingSize(const TLabel& label, const std::string& text, int fullSize) {
  TCanvas canvas;
  canvas.Font()->Assign(*label.Font());
  const uint16_t flags = tfCalcRect | (label.WordWrap() ? tfWordBreak : tfSingleLine) |
                         (label.ShowAccelChar() ? 0 : tfNoPrefix);
  for (int size = fullSize; size > kSmallestFittedSize; --size) {
    canvas.Font()->SetHeight(-size);
    TRect extent{0, 0, label.Width(), 0};
    canvas.DrawText(text, extent, flags);
    if (extent.Width() <= label.Width() && extent.Height() <= label.Height()) return size;
  }
  return kSmallestFittedSize;
}

void SetFittedCaption(TLabel& label, const std::string& text, int fullSize) {
  label.Font()->SetHeight(-FittingSize(label, text, fullSize));
  label.SetCaption(text);
}
