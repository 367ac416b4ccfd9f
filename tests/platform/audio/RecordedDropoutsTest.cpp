// Finding where a recorded stream ran dry: the silence a sound server filled in is taken
// out of the recording, and nothing else is, a note's own fade into silence least of all.
#include "tests/harness/Dropouts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 44100;

// A 440 Hz tone at -18 dBFS for `frames` frames, each frame's value telling where it lay
// in the tone; with `fade`, it falls to nothing over its last half.
std::vector<float> Tone(size_t frames, bool fade = false) {
  std::vector<float> stereo(2 * frames);
  for (size_t i = 0; i < frames; ++i) {
    double level = 0.125;
    if (fade && i >= frames / 2) level *= std::pow(1e-4, double(i - frames / 2) / (frames / 2));
    const float v = static_cast<float>(
        level * std::sin(2 * std::numbers::pi * 440.0 * (double(i) + 0.5) / kRate));
    stereo[2 * i] = stereo[2 * i + 1] = v;
  }
  return stereo;
}

std::vector<float> Silence(size_t frames) {
  return std::vector<float>(2 * frames, 0.0f);
}

std::vector<float> Joined(std::initializer_list<std::vector<float>> parts) {
  std::vector<float> all;
  for (const std::vector<float>& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

struct TCase {
  const char* What;
  std::vector<float> Recording;
  std::vector<TDropout> Dropouts;
  std::vector<float> Kept;
};

TEST(RecordedDropoutsTest, TakesOutOnlyTheSilenceCutIntoHeardSound) {
  const std::vector<float> tone = Tone(4000);
  const auto part = [&](size_t from, size_t to) {
    return std::vector<float>(tone.begin() + 2 * from, tone.begin() + 2 * to);
  };
  const std::vector<float> faded = Tone(4000, true);
  const TCase cases[] = {
      {"one dropout", Joined({part(0, 1000), Silence(130), part(1000, 4000)}), {{1000, 130}}, tone},
      {"two, the second a dropout's shortest",
       Joined(
           {part(0, 900), Silence(40), part(900, 2000), Silence(kDropoutFrames), part(2000, 4000)}),
       {{900, 40}, {2040, kDropoutFrames}},
       tone},
      {"silence before and after the sound",
       Joined({Silence(500), tone, Silence(700)}),
       {},
       Joined({Silence(500), tone, Silence(700)})},
      {"a cut too short to be a dropout",
       Joined({part(0, 1000), Silence(kDropoutFrames - 1), part(1000, 4000)}),
       {},
       Joined({part(0, 1000), Silence(kDropoutFrames - 1), part(1000, 4000)})},
      {"a note's fade into silence, then the next note",
       Joined({faded, Silence(300), tone}),
       {},
       Joined({faded, Silence(300), tone})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    std::vector<float> recording = c.Recording;
    const std::vector<TDropout> found = TakeOutDropouts(recording, kRate);
    ASSERT_EQ(found.size(), c.Dropouts.size());
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].Frame, c.Dropouts[i].Frame);
      EXPECT_EQ(found[i].Frames, c.Dropouts[i].Frames);
    }
    EXPECT_EQ(recording, c.Kept);
  }
}

}  // namespace
