// Key signatures: how many sharps or flats a key carries, and on which letters.
#pragma once

#include <vector>

#include "music/Pitch.h"

inline constexpr int kMostAccidentals = 7;

class TKeySignature {
 public:
  // Sharps counted up, flats down: G major is 1, F major -1, C flat major -7. Throws
  // Exception beyond seven of either: a key that would need more (G sharp major) is
  // written with another tonic, and no table of places has room for an eighth sign.
  TKeySignature(int fifths = 0);

  int Fifths() const { return fifths_; }
  int Count() const { return fifths_ < 0 ? -fifths_ : fifths_; }
  // kSharp, kFlat, or kNatural for a signature of none.
  int Sign() const { return fifths_ > 0 ? kSharp : fifths_ < 0 ? kFlat : kNatural; }
  // The altered letters in the order the signature adds them: sharps F C G D A E B, each
  // a fifth above the one before; flats B E A D G C F, each a fifth below.
  std::vector<TLetter> Letters() const;
  // What the signature does to every note of this letter.
  int AlterationOf(TLetter letter) const;

  friend bool operator==(const TKeySignature&, const TKeySignature&) = default;

 private:
  int fifths_;
};
