// Finding where a recorded stream ran dry: the silence a sound server filled in is taken
// out of the recording, and nothing else is, a note's own fade into silence least of all.
#include "tests/harness/Dropouts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/NoteSong.h"
#include "platform/audio/Sequencer.h"
#include "tests/harness/PitchEstimate.h"
#include "tests/platform/audio/AudioTest.h"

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

class RecordedDropoutsOfAScaleTest : public AudioTest {};

// The piano's own sound, where a dropout of a few milliseconds cut into a note's attack
// would otherwise move that note's strike to where the sound came back.
TEST_F(RecordedDropoutsOfAScaleTest, ANoteKeepsItsTimeWhenItsAttackRanDry) {
  TNoteSong song;  // C D E F at 120 beats a minute, each sounding nine tenths of its beat
  const std::vector<int> keys = {60, 62, 64, 65};
  for (size_t i = 0; i < keys.size(); ++i)
    song.Notes.push_back({480 * i, 480 * i + 432, static_cast<uint8_t>(keys[i])});
  TSequencer sequencer;
  sequencer.Open(MakeNoteSong(song));
  sequencer.Play();
  const std::vector<float> played = host().PullAudio(kAudioSampleRate * 5 / 2);
  const std::vector<THeardNote> expected = EstimateNoteTimes(played, kAudioSampleRate);
  ASSERT_EQ(expected.size(), keys.size());

  // Where and how long the stream ran dry in the last note: each of these but the first
  // moves its strike by 75 to 125 ms, or makes it a note struck twice, where the
  // recording is timed as it was made.
  const struct { int IntoAttackMs, DryMs; } dropouts[] = {{5, 3}, {65, 12}, {80, 6}, {120, 24}};
  for (const auto& d : dropouts) {
    SCOPED_TRACE(testing::Message() << d.DryMs << " ms dry " << d.IntoAttackMs << " ms in");
    const auto at =
        static_cast<size_t>((expected[3].Seconds + d.IntoAttackMs / 1000.0) * kAudioSampleRate);
    const auto dry = static_cast<size_t>(kAudioSampleRate * d.DryMs / 1000);
    std::vector<float> recorded(played.begin(), played.begin() + 2 * at);
    recorded.insert(recorded.end(), 2 * dry, 0.0f);
    recorded.insert(recorded.end(), played.begin() + 2 * at, played.end());
    const std::vector<TDropout> found = TakeOutDropouts(recorded, kAudioSampleRate);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Frame, at);
    EXPECT_EQ(found[0].Frames, dry);
    const std::vector<THeardNote> heard = EstimateNoteTimes(recorded, kAudioSampleRate);
    ASSERT_EQ(heard.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(heard[i].Seconds, expected[i].Seconds);
  }
}

}  // namespace
