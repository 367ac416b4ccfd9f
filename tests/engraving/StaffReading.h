// How a musician reads a staff, written apart from the engraving the tests check: the
// letter on each step, and the seven steps a key signature keeps its signs to.
#pragma once

#include "engraving/StaffPositions.h"
#include "music/Pitch.h"

// Counted up from the bottom line's letter: E in the treble clef, G in the bass.
inline TLetter LetterOnStep(TClef clef, int step) {
  return LetterPlus(clef == TClef::Treble ? TLetter::E : TLetter::G, step);
}

// The lowest of the seven steps a signature's signs stand on, one for each letter: sharps
// from the treble's second space up to the step above its top line, flats from its first
// space to its top space; the bass clef two steps lower.
inline int LowestSignatureStep(TClef clef, int sign) {
  return (sign == kSharp ? 3 : 1) - (clef == TClef::Bass ? 2 : 0);
}
