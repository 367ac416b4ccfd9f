// A note to engrave on a grand staff: its pitch, the staff it stands on, and whether it
// is lit (sounding now).
#pragma once

#include "engraving/StaffPositions.h"
#include "music/Pitch.h"

struct TStaffNote {
  TPitch Pitch;
  TClef Staff = TClef::Treble;
  bool Lit = false;
};

// The staff a piano score gives a pitch: the treble from middle C up, the bass below.
inline TClef StaffFor(const TPitch& pitch) {
  return pitch.DiatonicIndex() >= 4 * kLetterCount ? TClef::Treble : TClef::Bass;
}
