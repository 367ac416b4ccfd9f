// Where a recorded stream ran dry. A PulseAudio stream that runs dry loses none of its
// sound: the server plays silence until the stream's next data comes, then plays that
// data late. The silence it fills in is exact, and it cuts into heard sound, where a note
// fades out before it ends; a recording without those runs keeps the player's own timing.
#pragma once

#include <cstddef>
#include <vector>

struct TDropout {
  size_t Frame;   // where it began, in the recording as it was made
  size_t Frames;  // how long the server filled in silence
};

// Takes out of `stereo` (interleaved frames at `rate`) each run of exact silence at least
// `kDropoutFrames` long that begins while sound is heard and ends in sound again, and
// says where they were.
std::vector<TDropout> TakeOutDropouts(std::vector<float>& stereo, int rate);

// Shorter runs of exact silence happen inside heard sound by chance, where a waveform
// crosses zero.
inline constexpr size_t kDropoutFrames = 16;
