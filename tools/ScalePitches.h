// The MIDI note numbers of a scale text such as "G A B C D E F# G ": eight note names,
// a letter A to G with "#" for sharp or "b" for flat, each on the next letter up.
//
// The tonic sounds in the octave from middle C (60) to the B above it (71), counted by
// its letter: "Cb" is the C of that octave lowered, B below middle C (59). Each further
// note is the next pitch above the one before that has its letter and accidental, so
// "E#" is the F and "B#" the C above the note before.
#pragma once

#include <string_view>
#include <vector>

inline constexpr int kScaleNotes = 8;
inline constexpr int kMiddleC = 60;

// Throws std::invalid_argument naming what is wrong with the text.
std::vector<int> ScalePitches(std::string_view scaleText);
