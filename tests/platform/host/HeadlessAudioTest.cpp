// The headless host's sound output: nothing plays, a test pulls what a device would have
// asked for, and it fails or loses the device when the test says so.
#include <gtest/gtest.h>

#include <vector>

#include "platform/classes/Exceptions.h"
#include "platform/host/HeadlessHost.h"

namespace {

// A render function that writes the running frame number into both channels and keeps
// the size of each buffer it was asked for.
struct TCountingRender {
  std::vector<int>* Buffers;
  int* Frame;
  void operator()(float* out, int frames) const {
    Buffers->push_back(frames);
    for (int i = 0; i < frames; ++i) out[2 * i] = out[2 * i + 1] = static_cast<float>((*Frame)++);
  }
};

class HeadlessAudioTest : public ::testing::Test {
 protected:
  TAudioFormat Open() { return host_.OpenAudio(TCountingRender{&buffers_, &frame_}); }
  static bool Silent(const std::vector<float>& out) {
    for (float v : out)
      if (v != 0.0f) return false;
    return true;
  }

  THeadlessHost host_;
  std::vector<int> buffers_;
  int frame_ = 1;
};

TEST_F(HeadlessAudioTest, RendersOnDemandInDeviceSizedBuffers) {
  EXPECT_TRUE(Silent(host_.PullAudio(300))) << "nothing is open yet";
  const TAudioFormat format = Open();
  EXPECT_EQ(format.SampleRate, 44100);
  EXPECT_EQ(format.BufferFrames, 256);
  const std::vector<float> out = host_.PullAudio(600);
  ASSERT_EQ(out.size(), 1200u);
  EXPECT_EQ(buffers_, (std::vector<int>{256, 256, 88}));
  EXPECT_EQ(out[0], 1.0f);
  EXPECT_EQ(out[1], 1.0f);
  EXPECT_EQ(out[1199], 600.0f);
}

TEST_F(HeadlessAudioTest, AnotherOpenHandsTheOpenOutputToTheNewRender) {
  Open();
  host_.PullAudio(10);
  host_.OpenAudio([](float* out, int frames) { std::fill(out, out + 2 * frames, -1.0f); });
  EXPECT_EQ(host_.PullAudio(10)[0], -1.0f);
  EXPECT_EQ(buffers_.size(), 1u);
}

TEST_F(HeadlessAudioTest, ClosedOrLostOutputRendersNothingUntilOpenedAgain) {
  for (const bool lose : {false, true}) {
    SCOPED_TRACE(lose ? "lost" : "closed");
    Open();
    ASSERT_TRUE(host_.AudioOpen());
    if (lose)
      host_.LoseAudio();
    else
      host_.CloseAudio();
    buffers_.clear();
    EXPECT_FALSE(host_.AudioOpen());
    EXPECT_TRUE(Silent(host_.PullAudio(512)));
    EXPECT_TRUE(buffers_.empty());
    host_.CloseAudio();
    Open();
    host_.PullAudio(1);
    EXPECT_EQ(buffers_.size(), 1u);
  }
}

TEST_F(HeadlessAudioTest, FailedOpenGivesTheReasonUntilTheTestLiftsIt) {
  host_.FailAudioOpen("no sound card here");
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      Open();
      FAIL() << "the output opened";
    } catch (const EHostError& e) {
      EXPECT_EQ(e.Message(), "no sound card here");
    }
  }
  EXPECT_FALSE(host_.AudioOpen());
  host_.FailAudioOpen("");
  Open();
  EXPECT_TRUE(host_.AudioOpen());
}

TEST_F(HeadlessAudioTest, FormatCanBeSetForTheNextOpen) {
  host_.SetAudioFormat({48000, 128});
  const TAudioFormat format = Open();
  EXPECT_EQ(format.SampleRate, 48000);
  host_.PullAudio(300);
  EXPECT_EQ(buffers_, (std::vector<int>{128, 128, 44}));
}

}  // namespace
