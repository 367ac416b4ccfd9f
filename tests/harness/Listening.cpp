/*
 * Pulls sound from the headless host buffer by buffer while moving its virtual clock in step, and
 * checks the notes heard against a scale's text. Each pull advances the clock and handles messages
 * before the stop condition is asked, so that condition sees their effects.
 */
#include "tests/harness/Listening.h"

#include <cmath>
#include <sstream>

#include "platform/forms/Application.h"

namespace {

constexpr int kBufferFrames = 256;

std::string Shown(const std::vector<int>& notes) {
  std::ostringstream text;
  for (size_t i = 0; i < notes.size(); ++i) text << (i ? " " : "") << notes[i];
  return text.str();
}

}  // namespace

std::vector<float> TListener::Listen(int ms) {
  return ListenUntil([] { return false; }, ms);
}

std::vector<float> TListener::ListenUntil(const std::function<bool()>& done, int maxMs) {
  std::vector<float> heard;
  const long long end = frames_ + static_cast<long long>(maxMs) * kAudioRate / 1000;
  // Whole buffers are pulled, so the end can be overrun: 10 ms is 441 frames, which takes two
  // buffers, 512 frames.
  while (frames_ < end) {
    const std::vector<float> buffer = host_.PullAudio(kBufferFrames);
    heard.insert(heard.end(), buffer.begin(), buffer.end());
    // Differences of the rounded-down total keep rounding from adding up: 256-frame buffers
    // advance the clock by 5, 6, then 6 ms, 17 in all for 17.4.
    const long long before = frames_ * 1000 / kAudioRate;
    frames_ += kBufferFrames;
    host_.Advance(static_cast<uint32_t>(frames_ * 1000 / kAudioRate - before));
    Application->ProcessMessages();
    if (done()) break;
  }
  return heard;
}

bool Silent(const std::vector<float>& stereo) {
  for (float s : stereo)
    if (std::fabs(s) > 0.001f) return false;
  return true;
}

std::vector<int> PitchClasses(std::string_view scale) {
  static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A to G
  std::vector<int> classes;
  std::istringstream names{std::string(scale)};
  for (std::string name; names >> name;) {
    int pc = kLetters[name[0] - 'A'];
    for (char accidental : name.substr(1)) pc += accidental == '#' ? 1 : -1;
    // Adding 12 keeps a flat below C in range: Cb is -1, which gives 11.
    classes.push_back((pc + 12) % 12);
  }
  return classes;
}

::testing::AssertionResult SoundsScale(const std::vector<int>& heard, std::string_view scale) {
  const std::vector<int> expected = PitchClasses(scale);
  bool same = heard.size() == expected.size();
  for (size_t i = 0; same && i < heard.size(); ++i)
    same = heard[i] % 12 == expected[i] && (i == 0 || heard[i] > heard[i - 1]);
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "heard the notes " << Shown(heard) << "; the scale \"" << scale
         << "\" has the pitch classes " << Shown(expected) << ", rising";
}
