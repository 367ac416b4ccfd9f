// The major scale and the three forms of the minor: natural, harmonic (the seventh
// raised) and melodic (the sixth and seventh raised rising, natural falling).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "music/Key.h"
#include "music/Pitch.h"

enum class TScaleKind : uint8_t { Major, NaturalMinor, HarmonicMinor, MelodicMinor };
inline constexpr std::array<TScaleKind, 4> kScaleKinds{TScaleKind::Major, TScaleKind::NaturalMinor,
                                                       TScaleKind::HarmonicMinor,
                                                       TScaleKind::MelodicMinor};

// Seven degrees and the tonic an octave up.
inline constexpr int kScaleDegrees = 7;
using TOctaveScale = std::array<TPitch, kScaleDegrees + 1>;

// Semitones from each degree to the next, rising: the major scale's 2 2 1 2 2 2 1.
std::array<int, kScaleDegrees> ScaleSteps(TScaleKind kind);

// From the tonic up to its octave, each letter once.
TOctaveScale RisingScale(const TPitch& tonic, TScaleKind kind);
// From the octave down to the tonic: the rising scale reversed, except the melodic minor,
// which falls as the natural minor does.
TOctaveScale FallingScale(const TPitch& tonic, TScaleKind kind);
// The scale over one octave as it is shown and played: rising, and for the melodic minor
// rising and then falling back to the tonic (fifteen notes).
std::vector<TPitch> ScaleOverOctave(const TPitch& tonic, TScaleKind kind);

// The tonic of a major key's scale of this kind: the key's own for the major scale, its
// relative minor's for the minor forms (E for G major).
TPitch ScaleTonic(const TKey& majorKey, TScaleKind kind);
