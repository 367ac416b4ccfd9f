// Spelled pitches: a letter, an alteration and an octave, as a musician writes a note.
// Two spellings of one key of the piano (F sharp and G flat) are different pitches here
// with the same MIDI number, so every scale and chord keeps the letters its key gives it.
#pragma once

#include <cstdint>

enum class TLetter : uint8_t { C, D, E, F, G, A, B };
inline constexpr int kLetterCount = 7;

// Alterations from double flat to double sharp, in semitones.
inline constexpr int kDoubleFlat = -2;
inline constexpr int kFlat = -1;
inline constexpr int kNatural = 0;
inline constexpr int kSharp = 1;
inline constexpr int kDoubleSharp = 2;

// The letter `steps` letters above `letter` (below for negative steps), round the octave.
TLetter LetterPlus(TLetter letter, int steps);
// Semitones from C up to the unaltered letter: C 0, D 2, E 4, F 5, G 7, A 9, B 11.
int LetterSemitones(TLetter letter);

// The letter and octave may be set freely; the alteration is given when the pitch is made
// and is always one a note can be written with.
class TPitch {
 public:
  TLetter Letter = TLetter::C;
  // Scientific octave, counted by the letter: C4 is middle C, and C flat 4 sounds as the
  // B below it.
  int Octave = 4;

  TPitch() = default;
  // Throws Exception for an alteration beyond a double flat or a double sharp.
  TPitch(TLetter letter, int alteration, int octave);

  int Alteration() const { return alteration_; }  // kDoubleFlat .. kDoubleSharp
  // MIDI note number: middle C is 60.
  int Midi() const;
  // 0 (C) to 11 (B) of the sounding pitch.
  int PitchClass() const;
  // Letters from C0 up to this letter, whatever the alteration: the pitch's staff position
  // counts in these steps.
  int DiatonicIndex() const;
  // Whether both name the same letter and alteration, in any octave.
  bool SameNameAs(const TPitch& other) const {
    return Letter == other.Letter && alteration_ == other.alteration_;
  }

  friend bool operator==(const TPitch&, const TPitch&) = default;

 private:
  int alteration_ = kNatural;
};

// The pitch `letterSteps` letters and `semitones` semitones above `from` (below for
// negative counts): a third above E is two letters and four semitones, G sharp. Throws
// Exception when the result would need more than a double sharp or double flat.
TPitch PitchAbove(const TPitch& from, int letterSteps, int semitones);
