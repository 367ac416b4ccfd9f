/*
 * Waits for a sound file to grow to a wanted length and reads it back as float samples.
 */
#include "tests/e2e/DiskAudio.h"

#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>

#include "tests/harness/Listening.h"
#include "tests/support/Wait.h"

bool WaitForDiskSound(const std::string& file, double seconds) {
  // Two channels of four-byte floats make 8 bytes a frame: at a rate of 44100, half a second would
  // be 176400 bytes.
  const auto bytes = static_cast<off_t>(seconds * kAudioRate * 2 * sizeof(float));
  return WaitUntil(
      [&] {
        struct stat s {};
        return stat(file.c_str(), &s) == 0 && s.st_size >= bytes;
      },
      30000, std::chrono::milliseconds(100));
}

std::vector<float> ReadDiskSound(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The division drops a sample cut off at the end: 10 bytes give 2 floats.
  std::vector<float> sound(bytes.size() / sizeof(float));
  std::memcpy(sound.data(), bytes.data(), sound.size() * sizeof(float));
  return sound;
}
