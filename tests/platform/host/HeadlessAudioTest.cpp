// The headless host's sound output: nothing plays, a test pulls what a device would have
// asked for, and it fails, rests or loses the device when the test says so; what the
// audio thread notices, and a lost output, reach the source from the message loop.
#include <gtest/gtest.h>

#include <vector>

#include "platform/classes/Exceptions.h"
#include "platform/host/HeadlessHost.h"

namespace {

// A source that writes the running frame number into both channels and keeps the size
// of each buffer it was asked for and what it was told.
class TCountingSource final : public TAudioSource {
 public:
  // Samples are interleaved, left then right, so frames = 256 fills 512 floats. Frame runs on from
  // one buffer to the next, so a skipped or repeated buffer shows up as a jump in the values.
  void Render(float* out, int frames) override {
    Buffers.push_back(frames);
    for (int i = 0; i < frames; ++i) out[2 * i] = out[2 * i + 1] = static_cast<float>(Frame++);
  }
  void AudioOpened() override { ++Opened; }
  void AudioNotice() override { ++Notices; }
  void AudioLost() override { ++Lost; }
  void AudioEnding() override {}

  std::vector<int> Buffers;
  // Starts at 1 rather than 0, so that a rendered frame can't be mistaken for silence by Silent().
  int Frame = 1;
  int Opened = 0, Notices = 0, Lost = 0;
};

class HeadlessAudioTest : public ::testing::Test {
 protected:
  TAudioFormat Open() { return host_.OpenAudio(source_); }
  // The exact comparison with zero is meant: one non-zero sample is enough to prove that a source
  // rendered. An empty buffer counts as silent too.
  static bool Silent(const std::vector<float>& out) {
    for (float v : out)
      if (v != 0.0f) return false;
    return true;
  }
  // Runs until the host hands over an empty function, so a task that one of these tasks posts is
  // run in the same call.
  void RunPostedTasks() {
    while (const auto task = host_.TakePostedTask()) task();
  }

  THeadlessHost host_;
  TCountingSource source_;
};

TEST_F(HeadlessAudioTest, RendersOnDemandInDeviceSizedBuffers) {
  EXPECT_TRUE(Silent(host_.PullAudio(300))) << "nothing is open yet";
  const TAudioFormat format = Open();
  EXPECT_EQ(format.SampleRate, 44100);
  EXPECT_EQ(format.BufferFrames, 256);
  EXPECT_EQ(source_.Opened, 1);
  const std::vector<float> out = host_.PullAudio(600);
  ASSERT_EQ(out.size(), 1200u);
  // 600 frames at 256 a buffer are 256 + 256 + 88: the last request is cut to what is left, not
  // rounded up to a whole buffer.
  EXPECT_EQ(source_.Buffers, (std::vector<int>{256, 256, 88}));
  EXPECT_EQ(out[0], 1.0f);
  EXPECT_EQ(out[1], 1.0f);
  // Index 1199 is the right channel of frame 600. With the count starting at 1, its value shows
  // that the three buffers were joined without a gap.
  EXPECT_EQ(out[1199], 600.0f);
  Open();
  EXPECT_EQ(source_.Opened, 1) << "opening the open output again is no new output";
}

TEST_F(HeadlessAudioTest, AnotherSourceTakesANewOutput) {
  Open();
  host_.PullAudio(10);
  TCountingSource other;
  host_.OpenAudio(other);
  EXPECT_EQ(other.Opened, 1);
  host_.PullAudio(10);
  // Each source has been asked for one buffer of 10 frames: the second pull reached only the new
  // source.
  EXPECT_EQ(source_.Buffers.size(), 1u);
  EXPECT_EQ(other.Buffers.size(), 1u);
}

TEST_F(HeadlessAudioTest, ClosedOrLostOutputRendersNothingUntilOpenedAgain) {
  // Both passes share one host and one source, so the order matters: the closed pass has to come
  // first for Lost still to be 0 there.
  for (const bool lose : {false, true}) {
    SCOPED_TRACE(lose ? "lost" : "closed");
    Open();
    ASSERT_TRUE(host_.AudioOpen());
    if (lose)
      host_.LoseAudio();
    else
      host_.CloseAudio();
    // Drops the buffer that the single-frame pull at the end of the previous pass left behind;
    // without this the second pass would not find the list empty.
    source_.Buffers.clear();
    EXPECT_FALSE(host_.AudioOpen());
    EXPECT_TRUE(Silent(host_.PullAudio(512)));
    EXPECT_TRUE(source_.Buffers.empty());
    // The loss arrives as a posted task, so it can only be counted once the tasks have run.
    RunPostedTasks();
    EXPECT_EQ(source_.Lost, lose ? 1 : 0) << "the loss is told, once, from the message loop";
    Open();
    host_.PullAudio(1);
    EXPECT_EQ(source_.Buffers.size(), 1u);
  }
  // Three and not four: the first pass opens twice, before and after closing, and leaves the
  // output open, so the second pass's first Open() changes nothing and only the one after the loss
  // counts.
  EXPECT_EQ(source_.Opened, 3);
}

TEST_F(HeadlessAudioTest, NoticeFromTheAudioThreadWakesTheLoopAndReachesTheSource) {
  Open();
  THostEvent event;
  EXPECT_FALSE(host_.PollEvent(event));
  host_.NotifyFromAudio();
  host_.NotifyFromAudio();
  ASSERT_TRUE(host_.PollEvent(event));
  EXPECT_EQ(event.Type, THostEventType::PostedTask);
  // Polling only announced that a task waits; the task itself is taken and run here.
  RunPostedTasks();
  EXPECT_EQ(source_.Notices, 1) << "two notices before the loop ran come as one";
  EXPECT_FALSE(host_.PollEvent(event));
  host_.NotifyFromAudio();
  // The output is closed while the notice is still on its way, before any task has run.
  host_.CloseAudio();
  RunPostedTasks();
  EXPECT_EQ(source_.Notices, 1) << "a closed output's notice is dropped";
}

TEST_F(HeadlessAudioTest, RestingOutputRendersNothingUntilWokenOrAPressComes) {
  Open();
  host_.RestAudio();
  EXPECT_TRUE(host_.AudioResting());
  // 512 frames would be two device buffers, so the empty list below shows that the source was not
  // asked at all.
  EXPECT_TRUE(Silent(host_.PullAudio(512)));
  EXPECT_TRUE(source_.Buffers.empty());
  host_.WakeAudio();
  EXPECT_FALSE(host_.AudioResting());
  host_.PullAudio(256);
  EXPECT_EQ(source_.Buffers.size(), 1u);

  // Each kind of press gets its own rest, since the one before has already woken the output.
  for (const THostEventType press : {THostEventType::MouseDown, THostEventType::KeyDown}) {
    host_.RestAudio();
    host_.Post({.Type = press});
    THostEvent event;
    ASSERT_TRUE(host_.PollEvent(event));
    EXPECT_FALSE(host_.AudioResting()) << static_cast<int>(press);
  }
  EXPECT_EQ(source_.Opened, 1) << "a woken output is the same output";
}

TEST_F(HeadlessAudioTest, OutputThatCannotWakeCountsAsClosed) {
  Open();
  host_.RestAudio();
  host_.FailAudioOpen("the device is gone");
  EXPECT_THROW(host_.WakeAudio(), EHostError);
  EXPECT_FALSE(host_.AudioOpen());
}

TEST_F(HeadlessAudioTest, FailedOpenGivesTheReasonUntilTheTestLiftsIt) {
  host_.FailAudioOpen("no sound card here");
  // The second attempt shows that a failure is not used up by the first one.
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
  // 300 frames at 128 a buffer: 128 + 128 + 44.
  EXPECT_EQ(source_.Buffers, (std::vector<int>{128, 128, 44}));
}

}  // namespace
