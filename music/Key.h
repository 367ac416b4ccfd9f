// Keys: a tonic and a mode, the fifteen major keys of the circle of fifths and their
// relative minors.
#pragma once

#include <array>
#include <cstdint>

#include "music/KeySignature.h"
#include "music/Pitch.h"

enum class TMode : uint8_t { Major, Minor };

struct TKey {
  // In the octave from middle C up, counted by its letter (C flat major's tonic is C
  // flat 4), where the scale files start their scales.
  TPitch Tonic;
  TMode Mode = TMode::Major;

  // Throws Exception for a key that would need more than seven sharps or flats, as G
  // sharp major (eight sharps, F double sharp among them) or F flat major.
  TKeySignature Signature() const;
  // The relative minor of a major key (a minor third below, a sixth above), or the
  // relative major of a minor one; its tonic in the same octave, counted by letter.
  TKey Relative() const;

  friend bool operator==(const TKey&, const TKey&) = default;
};

// The major key with `fifths` sharps (positive) or flats (negative), -7 to 7.
TKey MajorKeyWithFifths(int fifths);

// The fifteen major keys of the circle in the key table's order: C, the sharp keys
// clockwise to C sharp, then the flat keys anticlockwise from F to C flat.
inline constexpr int kCircleKeys = 15;
std::array<TKey, kCircleKeys> CircleOfFifths();
