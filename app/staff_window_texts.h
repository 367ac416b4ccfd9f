// The sentences of the staff and keyboard window, each made whole from the music and
// the names chosen for the window, so that a translation can give each its own order.
#pragma once

#include <string>
#include <vector>

#include "music/Key.h"
#include "music/MusicWords.h"
#include "music/NoteNaming.h"
#include "music/Scale.h"
#include "music/TranslatedMusic.h"
#include "music/Triad.h"

// The note names and words of the program's language and system until the window's own
// choice of names replaces the naming.
struct TStaffWindowTexts {
  TNoteNaming Naming = ProgramNoteNaming();
  TMusicWords Words = TranslatedMusicWords();

  // "Tonmira: G major".
  std::string Caption(const TKey& majorKey) const;
  // "G major, relative minor E minor".
  std::string KeyLine(const TKey& majorKey) const;
  // "G major scale", "C flat harmonic minor scale", said as a screen reader reads it.
  std::string ScaleName(const TPitch& tonic, TScaleKind kind) const;
  // What the staff shows, in words: "Treble and bass clef. Key signature: one sharp, F
  // sharp. G major scale: G, A, B, C, D, E, F sharp, G."
  std::string StaffDescription(const TKey& majorKey, TScaleKind kind,
                               const std::vector<TPitch>& notes) const;
  // What the keyboard shows: "Piano keyboard of two octaves. The G major scale is marked
  // on it: G, A, B, C, D, E, F sharp. The key note, G, is set apart."
  std::string KeyboardDescription(const TPitch& tonic, TScaleKind kind,
                                  const std::vector<TPitch>& marked) const;
  // "Am", "F#°".
  std::string TriadName(const TTriad& triad) const;
  // What a screen reader calls a triad's button, where a roman numeral would be read
  // as letters: "A minor triad on degree 2".
  std::string SpokenTriad(const TTriad& triad) const;
  // "120 beats a minute".
  std::string Tempo(int beatsPerMinute) const;
};
