/*
 * Polls the growing sound file by its size alone, then reads it whole as raw floats in the
 * machine's own byte order.
 */
#include "tests/e2e/DiskAudio.h"

#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/harness/Listening.h"

bool WaitForDiskSound(const std::string& file, double seconds) {
  // One second takes kAudioRate * 8 bytes: two channels of four-byte floats.
  const auto bytes = static_cast<off_t>(seconds * kAudioRate * 2 * sizeof(float));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  struct stat s {};
  while (stat(file.c_str(), &s) != 0 || s.st_size < bytes) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

std::vector<float> ReadDiskSound(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Whole samples only: 10 bytes give 2 floats, and the 2 bytes left over are dropped.
  std::vector<float> sound(bytes.size() / sizeof(float));
  std::memcpy(sound.data(), bytes.data(), sound.size() * sizeof(float));
  return sound;
}
