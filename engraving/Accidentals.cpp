/*
 * Walks the notes once, comparing each alteration with the one in force at its staff and step, and
 * records a sign only where they differ.
 */
#include "engraving/Accidentals.h"

#include <map>
#include <utility>

std::vector<std::optional<int>> AccidentalsToWrite(const TKeySignature& signature,
                                                   const std::vector<TStaffNote>& notes) {
  std::map<std::pair<TClef, int>, int> carried;  // (staff, step): alteration in force
  std::vector<std::optional<int>> written;
  for (const TStaffNote& note : notes) {
    const auto place = std::make_pair(note.Staff, StaffStep(note.Pitch, note.Staff));
    const auto it = carried.find(place);
    const int inForce =
        it != carried.end() ? it->second : signature.AlterationOf(note.Pitch.Letter);
    // A natural is written as 0, distinct from no sign: in E minor, D sharp then D natural on one
    // line give 1, then 0.
    written.push_back(note.Pitch.Alteration() == inForce ? std::nullopt
                                                         : std::optional(note.Pitch.Alteration()));
    carried[place] = note.Pitch.Alteration();
  }
  return written;
}
