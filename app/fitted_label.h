// Labels of fixed size that hold translated texts: in their own font where the texts fit
// their boxes, else in the narrow cut of the same family at that size, and only then in
// smaller sizes of the narrow cut (down to kSmallestFittedSize pixels), so that the longer
// names of another language keep to the places the layout gives them and stay as large as
// those places allow.
#pragma once

#include <span>
#include <string>

class TFont;
class TLabel;

inline constexpr int kSmallestFittedSize = 8;

// Liberation Sans Narrow: the letters of Liberation Sans, the window font's face, a fifth
// narrower (DejaVu Sans Condensed, the other condensed face Debian ships, is as wide as
// Liberation Sans itself). The window font draws in bold, and so does its narrow cut.
inline constexpr char kNarrowFace[] = "Liberation Sans Narrow";

struct TFittedText {
  TLabel* Label;
  std::string Text;
};

// How texts are drawn in a label's own font: at Size pixels, in its narrow cut or not.
struct TFitting {
  int Size = 0;
  bool Narrow = false;
};

// The fitting at which every text, laid out as its label lays it out, fits its label's box:
// `own` where they all do, else the largest size, from own's down, at which its narrow cut
// holds them all; the narrow cut at kSmallestFittedSize when none does.
TFitting FittingOf(std::span<const TFittedText> texts, const TFont& own);

// Makes `font` the font `own` is drawn in at `fitting`.
void ApplyFitting(TFont& font, const TFont& own, TFitting fitting);

// Shows `text` on `label` at the fitting of that text alone.
void SetFittedCaption(TLabel& label, const std::string& text, const TFont& own);
