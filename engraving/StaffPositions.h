// Where notes stand on a five-line staff, in staff steps: half-spaces counted up from the
// bottom line (0), so the lines are the even steps 0 to 8 and the spaces the odd ones.
// The key signature's places are one small table that the whole renderer shares.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "music/KeySignature.h"
#include "music/Pitch.h"

enum class TClef : uint8_t { Treble, Bass };

inline constexpr int kStaffLines = 5;
inline constexpr int kTopLineStep = 8;

// The step of a pitch on a staff with that clef: treble E4 and bass G2 are on the bottom
// line (0), middle C a ledger line below the treble staff (-2) and above the bass (10).
int StaffStep(const TPitch& pitch, TClef clef);

// The steps of a key signature's accidentals, in the order they are written: treble
// sharps F C G D A E B on 8 5 9 6 3 7 4, flats B E A D G C F on 4 7 3 6 2 5 1; the bass
// clef has each two steps lower. `sign` is kSharp or kFlat.
const std::array<int, kMostAccidentals>& SignatureSteps(TClef clef, int sign);

// The steps of the ledger lines a note on `step` needs: the even steps between it and the
// staff, outward from the staff (-2, -4 below; 10, 12 above).
std::vector<int> LedgerSteps(int step);
