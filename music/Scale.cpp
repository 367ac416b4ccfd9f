/*
 * Spells scales by moving one letter per degree while adding up the semitone steps of the chosen
 * kind. The falling and full-octave forms are both built from RisingScale, so a change to its
 * steps reaches them too.
 */
#include "music/Scale.h"

#include <algorithm>

std::array<int, kScaleDegrees> ScaleSteps(TScaleKind kind) {
  switch (kind) {
    case TScaleKind::Major:
      return {2, 2, 1, 2, 2, 2, 1};
    case TScaleKind::NaturalMinor:
      return {2, 1, 2, 2, 1, 2, 2};
    case TScaleKind::HarmonicMinor:
      return {2, 1, 2, 2, 1, 3, 1};
    case TScaleKind::MelodicMinor:
      break;
  }
  // Each row of steps adds up to 12, which makes the eighth note the tonic's own name an octave
  // higher.
  return {2, 1, 2, 2, 2, 2, 1};
}

TOctaveScale RisingScale(const TPitch& tonic, TScaleKind kind) {
  const std::array<int, kScaleDegrees> steps = ScaleSteps(kind);
  TOctaveScale scale;
  scale[0] = tonic;
  int semitones = 0;
  for (int degree = 1; degree <= kScaleDegrees; ++degree) {
    semitones += steps[degree - 1];
    // Measured from the tonic, not the previous note: in G major the seventh is six letters and 11
    // semitones up, F sharp. An exception from PitchAbove passes to the caller.
    scale[degree] = PitchAbove(tonic, degree, semitones);
  }
  return scale;
}

TOctaveScale FallingScale(const TPitch& tonic, TScaleKind kind) {
  TOctaveScale scale =
      RisingScale(tonic, kind == TScaleKind::MelodicMinor ? TScaleKind::NaturalMinor : kind);
  std::reverse(scale.begin(), scale.end());
  return scale;
}

std::vector<TPitch> ScaleOverOctave(const TPitch& tonic, TScaleKind kind) {
  const TOctaveScale rising = RisingScale(tonic, kind);
  std::vector<TPitch> notes(rising.begin(), rising.end());
  if (kind == TScaleKind::MelodicMinor) {
    const TOctaveScale falling = FallingScale(tonic, kind);
    // Skips the first falling note, since the upper tonic already ends the rising half: 8 + 7
    // notes.
    notes.insert(notes.end(), falling.begin() + 1, falling.end());
  }
  return notes;
}

TPitch ScaleTonic(const TKey& majorKey, TScaleKind kind) {
  return kind == TScaleKind::Major ? majorKey.Tonic : majorKey.Relative().Tonic;
}
