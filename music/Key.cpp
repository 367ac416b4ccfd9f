#include "music/Key.h"

namespace {
// Where each unaltered letter's major key stands on the circle: C 0, D 2 sharps, F 1 flat.
constexpr int kFifthsOfLetter[kLetterCount] = {0, 2, 4, -1, 1, 3, 5};
// A sharp on the tonic adds seven sharps to its key; a flat, seven flats.
constexpr int kFifthsPerAlteration = 7;
// A minor key shares the signature of the major key three fifths below its tonic's.
constexpr int kRelativeFifths = 3;

TPitch InTonicOctave(TPitch p) {
  p.Octave = 4;
  return p;
}
}  // namespace

TKeySignature TKey::Signature() const {
  const int major =
      kFifthsOfLetter[static_cast<int>(Tonic.Letter)] + kFifthsPerAlteration * Tonic.Alteration();
  return {Mode == TMode::Major ? major : major - kRelativeFifths};
}

TKey TKey::Relative() const {
  if (Mode == TMode::Major) return {InTonicOctave(PitchAbove(Tonic, 5, 9)), TMode::Minor};
  return {InTonicOctave(PitchAbove(Tonic, 2, 3)), TMode::Major};
}

TKey MajorKeyWithFifths(int fifths) {
  const TKeySignature signature(fifths);  // refuses more than seven
  const TLetter letter = LetterPlus(TLetter::C, 4 * signature.Fifths());
  const int alteration =
      (signature.Fifths() - kFifthsOfLetter[static_cast<int>(letter)]) / kFifthsPerAlteration;
  return {{letter, alteration, 4}, TMode::Major};
}

std::array<TKey, kCircleKeys> CircleOfFifths() {
  std::array<TKey, kCircleKeys> keys;
  for (int i = 0; i <= kMostAccidentals; ++i) keys[i] = MajorKeyWithFifths(i);
  for (int i = 1; i <= kMostAccidentals; ++i) keys[kMostAccidentals + i] = MajorKeyWithFifths(-i);
  return keys;
}
