// The seven triads built on the degrees of a scale from its own notes, with their
// qualities and roman numerals.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "music/Scale.h"

enum class TTriadQuality : uint8_t { Major, Minor, Diminished, Augmented };

struct TTriad {
  int Degree = 1;               // 1 (on the tonic) to 7
  std::array<TPitch, 3> Notes;  // root, third and fifth, rising
  TTriadQuality Quality = TTriadQuality::Major;

  const TPitch& Root() const { return Notes[0]; }
  // The degree in roman figures, upper case for a major or augmented triad and lower case
  // for a minor or diminished one, "°" after a diminished and "+" after an augmented one:
  // I ii iii IV V vi vii° in the major scale. Throws Exception for a degree outside 1 to
  // 7.
  std::string Numeral() const;
};

// The quality of the triad root, third, fifth; throws Exception for notes that stack no
// major or minor third and no perfect, diminished or augmented fifth.
TTriadQuality TriadQuality(const TPitch& root, const TPitch& third, const TPitch& fifth);

// The triads on the scale's seven degrees; the melodic minor builds them from its rising
// form (i ii III+ IV V vi° vii°).
std::array<TTriad, kScaleDegrees> DiatonicTriads(const TPitch& tonic, TScaleKind kind);
