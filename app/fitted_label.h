// A label of fixed size that holds a translated text: in its own font where the text fits
// its box, else in the largest smaller size of that font that does, down to
// kSmallestFittedSize pixels, so that the longer names of another language keep to the
// places the layout gives them.
#pragma once

#include <string>

class TLabel;

inline constexpr int kSmallestFittedSize = 8;

// The character size in pixels, at most `fullSize`, at which `text` laid out as `label`
// lays it out fits the label's box; kSmallestFittedSize when none does.
int FittingSize(const TLabel& label, const std::string& text, int fullSize);

// Shows `text` on `label` at FittingSize in the label's font.
void SetFittedCaption(TLabel& label, const std::string& text, int fullSize);
