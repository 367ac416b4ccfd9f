// SDL's disk audio driver writes to a file what a sound card would play: a program
// started with SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE=<file> sounds into that file,
// as stereo 32-bit float samples at the host's rate.
#pragma once

#include <string>
#include <vector>

// Waits until the file holds `seconds` of sound; false when it did not within 30 s.
bool WaitForDiskSound(const std::string& file, double seconds);
// The file's samples, interleaved stereo.
std::vector<float> ReadDiskSound(const std::string& file);
