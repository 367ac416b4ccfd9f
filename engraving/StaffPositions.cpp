#include "engraving/StaffPositions.h"

namespace {
// The bottom line's letter and octave: E4 in the treble clef, G2 in the bass.
constexpr int kTrebleBottom = 4 * kLetterCount + static_cast<int>(TLetter::E);
constexpr int kBassBottom = 2 * kLetterCount + static_cast<int>(TLetter::G);

// Sharps climb no higher than a step above the top line and flats no lower than the
// space above the bottom line, so each zigzags within the staff.
constexpr std::array<int, kMostAccidentals> kTrebleSharps = {8, 5, 9, 6, 3, 7, 4};
constexpr std::array<int, kMostAccidentals> kTrebleFlats = {4, 7, 3, 6, 2, 5, 1};
constexpr int kBassBelowTreble = 2;

constexpr std::array<int, kMostAccidentals> Lowered(std::array<int, kMostAccidentals> steps) {
  for (int& s : steps) s -= kBassBelowTreble;
  return steps;
}
constexpr std::array<int, kMostAccidentals> kBassSharps = Lowered(kTrebleSharps);
constexpr std::array<int, kMostAccidentals> kBassFlats = Lowered(kTrebleFlats);
}  // namespace

int StaffStep(const TPitch& pitch, TClef clef) {
  return pitch.DiatonicIndex() - (clef == TClef::Treble ? kTrebleBottom : kBassBottom);
}

const std::array<int, kMostAccidentals>& SignatureSteps(TClef clef, int sign) {
  if (clef == TClef::Treble) return sign == kFlat ? kTrebleFlats : kTrebleSharps;
  return sign == kFlat ? kBassFlats : kBassSharps;
}

std::vector<int> LedgerSteps(int step) {
  std::vector<int> steps;
  for (int s = -2; s >= step; s -= 2) steps.push_back(s);
  for (int s = kTopLineStep + 2; s <= step; s += 2) steps.push_back(s);
  return steps;
}
