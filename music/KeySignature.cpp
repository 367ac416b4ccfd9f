#include "music/KeySignature.h"

namespace {
// A fifth is four letters up; the first sharp is F, the first flat B.
constexpr int kLettersInFifth = 4;
}  // namespace

std::vector<TLetter> TKeySignature::Letters() const {
  std::vector<TLetter> letters;
  for (int i = 0; i < Count(); ++i)
    letters.push_back(Fifths > 0 ? LetterPlus(TLetter::F, kLettersInFifth * i)
                                 : LetterPlus(TLetter::B, -kLettersInFifth * i));
  return letters;
}

int TKeySignature::AlterationOf(TLetter letter) const {
  for (TLetter altered : Letters())
    if (altered == letter) return Sign();
  return kNatural;
}
