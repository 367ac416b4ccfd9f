/*
 * Converts note names to rising MIDI numbers. ScalePitches cuts the text at single spaces and
 * ParseNoteName splits each name into letter and semitones. The first note is placed from middle
 * C, and each later one is searched for upwards from the note before.
 */
#include "tools/ScalePitches.h"

#include <stdexcept>
#include <string>

namespace {

constexpr std::string_view kLetters = "CDEFGAB";
constexpr int kLetterSemitones[] = {0, 2, 4, 5, 7, 9, 11};  // above C

struct TNoteName {
  int Letter = 0;      // index into kLetters
  int PitchClass = 0;  // 0..11 above C
  int Semitones = 0;   // above the C of the letter's octave; -1 for "Cb", 12 for "B#"
};

TNoteName ParseNoteName(std::string_view name, std::string_view text) {
  const size_t letter = name.empty() ? std::string_view::npos : kLetters.find(name[0]);
  const std::string_view accidental = name.substr(name.empty() ? 0 : 1);
  if (letter == std::string_view::npos || accidental.size() > 1 ||
      (accidental.size() == 1 && accidental != "#" && accidental != "b"))
    throw std::invalid_argument("\"" + std::string(name) + "\" in \"" + std::string(text) +
                                "\" is no note name");
  const int shift = accidental == "#" ? 1 : accidental == "b" ? -1 : 0;
  const int semitones = kLetterSemitones[letter] + shift;
  // Adding 12 keeps the remainder from going negative: "Cb" gives -1 and class 11, "B#" gives 12
  // and class 0.
  return {static_cast<int>(letter), (semitones + 12) % 12, semitones};
}

}  // namespace

std::vector<int> ScalePitches(std::string_view text) {
  std::vector<int> pitches;
  int letter = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find(' ', start);
    const std::string_view name = text.substr(start, end - start);
    // One trailing space ends the loop quietly, while a doubled space yields an empty name, which
    // ParseNoteName rejects.
    start = end == std::string_view::npos ? text.size() : end + 1;
    const TNoteName note = ParseNoteName(name, text);
    if (pitches.empty()) {
      pitches.push_back(kMiddleC + note.Semitones);
    } else {
      if (note.Letter != (letter + 1) % 7)
        throw std::invalid_argument("\"" + std::string(text) + "\" skips a letter at \"" +
                                    std::string(name) + "\"");
      // Multiples of 12 are Cs, so the class can be compared directly. After E (64), "F#" has
      // class 6: 65 fails and 66 matches.
      int pitch = pitches.back() + 1;
      while ((pitch - note.PitchClass) % 12 != 0) ++pitch;
      pitches.push_back(pitch);
    }
    letter = note.Letter;
  }
  if (pitches.size() != kScaleNotes)
    throw std::invalid_argument("\"" + std::string(text) + "\" does not name eight notes");
  return pitches;
}
