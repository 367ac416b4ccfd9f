// Hears which notes a rendered stretch of sound holds, for the sound tests: finds each
// note's onset by its rise in energy, then its pitch by autocorrelation (YIN) over a
// short window after the onset. Made for single notes one after another, such as a
// scale on a piano, from MIDI note 36 to 96.
#pragma once

#include <cstddef>
#include <vector>

// The MIDI note numbers heard in `stereo` (interleaved frames at `rate`), one per note
// onset, in order.
std::vector<int> EstimateNotes(const std::vector<float>& stereo, int rate);

// The frames at which notes start, as EstimateNotes finds them.
std::vector<size_t> NoteOnsets(const std::vector<float>& stereo, int rate);
