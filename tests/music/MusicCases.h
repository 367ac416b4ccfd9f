// What the music core's suites share: every key of the circle with each scale form, and a
// readable name for a failure's trace.
#pragma once

#include <string>
#include <vector>

#include "music/Key.h"
#include "music/NoteNaming.h"
#include "music/Scale.h"

struct TScaleCase {
  TKey MajorKey;
  TScaleKind Kind;
  TPitch Tonic;  // the major key's own, or its relative minor's for the minor forms
};

inline std::vector<TScaleCase> EveryScaleOfTheCircle() {
  std::vector<TScaleCase> cases;
  for (const TKey& key : CircleOfFifths())
    for (TScaleKind kind : kScaleKinds) cases.push_back({key, kind, ScaleTonic(key, kind)});
  return cases;
}

inline std::string KindName(TScaleKind kind) {
  switch (kind) {
    case TScaleKind::Major:
      return "major";
    case TScaleKind::NaturalMinor:
      return "natural minor";
    case TScaleKind::HarmonicMinor:
      return "harmonic minor";
    case TScaleKind::MelodicMinor:
      break;
  }
  return "melodic minor";
}

inline std::string Trace(const TScaleCase& c) {
  return TNoteNaming::English().Written(c.Tonic) + " " + KindName(c.Kind);
}
