// Hears which notes a rendered stretch of sound holds, for the sound tests: follows the
// pitch every 10 ms by autocorrelation (YIN), takes each pitch that holds for 50 ms as
// a note, and tells a note struck again at the same pitch by its rise in energy. Made
// for single notes one after another, legato or not, such as a scale on a piano: tried
// on Debian's General MIDI pianos from MIDI note 48 to 84, a new note every quarter of
// a second or more, and the same note again every half second.
#pragma once

#include <vector>

// The MIDI note numbers heard in `stereo` (interleaved frames at `rate`), one per note
// struck, in order.
std::vector<int> EstimateNotes(const std::vector<float>& stereo, int rate);

// The same, each with when it was struck: the rise in energy that began it, to within 5
// ms, or where none is found the start of the stretch where its pitch held.
struct THeardNote {
  int Note = 0;
  double Seconds = 0;
};
std::vector<THeardNote> EstimateNoteTimes(const std::vector<float>& stereo, int rate);

// How strongly a frequency sounds in `stereo`, for telling the notes of a chord: the
// magnitude of its Fourier component over a Hann window, which keeps the neighbouring
// keys' sound out of it.
double ToneStrength(const std::vector<float>& stereo, int rate, double hz);
// The fundamental of a MIDI key, A above middle C at 440 Hz.
double KeyHz(int key);
