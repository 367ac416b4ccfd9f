// Which notes of a bar are written with an accidental: those whose alteration is not the
// one their line or space already carries, which is the signature's until an earlier
// note of the bar on the same line or space of the same staff changed it. So a minor
// form writes its raised notes (E minor's D sharp, D sharp minor's C double sharp), and
// the melodic minor falling writes the naturals that take them back.
#pragma once

#include <optional>
#include <vector>

#include "engraving/StaffNote.h"
#include "music/KeySignature.h"

// For each note in order, the alteration to write before it, or none.
std::vector<std::optional<int>> AccidentalsToWrite(const TKeySignature& signature,
                                                   const std::vector<TStaffNote>& notes);
