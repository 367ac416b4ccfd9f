// The media player's buttons: their kinds, sets of them, and their glyphs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/graphics/Canvas.h"

// The media buttons, in the order the player shows them.
enum TMPBtnType : uint8_t {
  btPlay,
  btPause,
  btStop,
  btNext,
  btPrev,
  btStep,
  btBack,
  btRecord,
  btEject
};
constexpr int kMediaButtonCount = 9;

// A set of media buttons: bit n stands for the button of ordinal n.
using TButtonSet = uint16_t;
constexpr TButtonSet ButtonSet(std::initializer_list<TMPBtnType> buttons) {
  TButtonSet set = 0;
  for (TMPBtnType b : buttons) set |= static_cast<TButtonSet>(1u << b);
  return set;
}
constexpr bool InButtonSet(TButtonSet set, TMPBtnType button) {
  return (set >> button) & 1u;
}
constexpr TButtonSet kAllMediaButtons = (1u << kMediaButtonCount) - 1;

// The names of the buttons by ordinal, as layout descriptions write them.
const std::vector<std::string>& MediaButtonNames();

// Draws a button of the player into r: a raised face (sunken while pushed) with the
// button's glyph centred on it, black (record red) when the button works, else etched
// in grey.
void DrawMediaButton(TCanvas& canvas, const TRect& r, TMPBtnType button, bool works, bool pushed);
