// Key signatures: how many sharps or flats a key carries, and on which letters.
#pragma once

#include <vector>

#include "music/Pitch.h"

inline constexpr int kMostAccidentals = 7;

struct TKeySignature {
  // Sharps counted up, flats down: G major is 1, F major -1, C flat major -7.
  int Fifths = 0;

  int Count() const { return Fifths < 0 ? -Fifths : Fifths; }
  // kSharp, kFlat, or kNatural for a signature of none.
  int Sign() const { return Fifths > 0 ? kSharp : Fifths < 0 ? kFlat : kNatural; }
  // The altered letters in the order the signature adds them: sharps F C G D A E B, each
  // a fifth above the one before; flats B E A D G C F, each a fifth below.
  std::vector<TLetter> Letters() const;
  // What the signature does to every note of this letter.
  int AlterationOf(TLetter letter) const;

  friend bool operator==(const TKeySignature&, const TKeySignature&) = default;
};
