#include "music/KeySignature.h"

#include "platform/classes/Exceptions.h"

namespace {
// A fifth is four letters up; the first sharp is F, the first flat B.
constexpr int kLettersInFifth = 4;
}  // namespace

TKeySignature::TKeySignature(int fifths) : fifths_(fifths) {
  if (fifths < -kMostAccidentals || fifths > kMostAccidentals)
    throw Exception("a key signature holds at most seven sharps or seven flats");
}

std::vector<TLetter> TKeySignature::Letters() const {
  std::vector<TLetter> letters;
  for (int i = 0; i < Count(); ++i)
    letters.push_back(fifths_ > 0 ? LetterPlus(TLetter::F, kLettersInFifth * i)
                                  : LetterPlus(TLetter::B, -kLettersInFifth * i));
  return letters;
}

int TKeySignature::AlterationOf(TLetter letter) const {
  for (TLetter altered : Letters())
    if (altered == letter) return Sign();
  return kNatural;
}
