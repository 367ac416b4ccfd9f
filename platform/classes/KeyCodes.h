// Key codes of key presses and releases, as the host reports them and controls receive
// them; letters and digits are their upper-case characters.
#pragma once

#include <cstdint>

enum TKeyCode : uint16_t {
  vkBack = 8,
  vkTab = 9,
  vkReturn = 13,
  vkShift = 16,
  vkControl = 17,
  vkMenu = 18,  // Alt
  vkEscape = 27,
  vkSpace = 32,
  vkPrior = 33,
  vkNext = 34,
  vkEnd = 35,
  vkHome = 36,
  vkLeft = 37,
  vkUp = 38,
  vkRight = 39,
  vkDown = 40,
  vkF1 = 112,
  vkF4 = 115,
  vkF10 = 121,
};
