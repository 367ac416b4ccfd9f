/*
 * Does the arithmetic of spelled pitches, keeping two counts apart: letters, which fix the
 * spelling and the octave, and semitones, which fix the sound. PitchAbove moves by both and makes
 * the alteration absorb the difference.
 */
#include "music/Pitch.h"

#include <string>

#include "platform/classes/Exceptions.h"

namespace {
constexpr int kSemitones[kLetterCount] = {0, 2, 4, 5, 7, 9, 11};

// Rounds down where C++ division rounds towards zero, for a positive d: -2 / 7 is 0, but this
// gives -1. LetterPlus relies on it below C: B minus eight letters is index -2, which wraps to 5,
// A.
int FloorDiv(int v, int d) {
  return v / d - (v % d < 0 ? 1 : 0);
}
}  // namespace

TLetter LetterPlus(TLetter letter, int steps) {
  const int index = static_cast<int>(letter) + steps;
  return static_cast<TLetter>(index - FloorDiv(index, kLetterCount) * kLetterCount);
}

int LetterSemitones(TLetter letter) {
  return kSemitones[static_cast<int>(letter)];
}

TPitch::TPitch(TLetter letter, int alteration, int octave)
    : Letter(letter), Octave(octave), alteration_(alteration) {
  if (alteration < kDoubleFlat || alteration > kDoubleSharp)
    throw Exception("a note is written with at most a double sharp or a double flat, not " +
                    std::to_string(alteration) + " semitones of alteration");
}

int TPitch::Midi() const {
  // The alteration is added after the octave is fixed, so C flat 4 is 60 - 1 = 59, below middle C.
  return (Octave + 1) * 12 + LetterSemitones(Letter) + alteration_;
}

int TPitch::PitchClass() const {
  const int midi = Midi();
  return midi - FloorDiv(midi, 12) * 12;
}

int TPitch::DiatonicIndex() const {
  return Octave * kLetterCount + static_cast<int>(Letter);
}

TPitch PitchAbove(const TPitch& from, int letterSteps, int semitones) {
  const int index = from.DiatonicIndex() + letterSteps;
  const int octave = FloorDiv(index, kLetterCount);
  const auto letter = static_cast<TLetter>(index - octave * kLetterCount);
  // From E4, two letters up is index 30 + 2 = 32, G4. Four semitones up is 64 + 4 = 68 against 67
  // for plain G4, so the alteration is 1, G sharp.
  const int alteration = from.Midi() + semitones - ((octave + 1) * 12 + LetterSemitones(letter));
  if (alteration < kDoubleFlat || alteration > kDoubleSharp)
    throw Exception("the note " + std::to_string(letterSteps) + " letters and " +
                    std::to_string(semitones) +
                    " semitones away cannot be written with at most a double sharp or flat");
  return {letter, alteration, octave};
}
