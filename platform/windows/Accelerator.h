// The accelerator test that controls apply to their captions when the window offers
// them a typed character.
#pragma once

#include <string>
#include <string_view>

// Whether `key` is the caption's accelerator: the character after the caption's first
// "&", compared without regard to letter case. A caption whose first "&" is its last
// character has none. (Drawing differs: there "&&" shows one "&" and underlines nothing.)
bool IsAccel(char key, std::string_view caption);
// The caption as a reader says it: each "&" that marks an accelerator left out, "&&" one "&".
std::string StripAccelerator(std::string_view caption);
