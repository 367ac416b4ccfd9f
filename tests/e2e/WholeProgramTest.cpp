// The whole program as a user meets it, heard through a real sound server: the real
// program on the virtual X server plays to a private PulseAudio server, whose sink the
// test records; the mouse and keyboard are the X server's own (xdotool), and what the
// recording holds is found by listening to its pitches.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/MainWindowE2e.h"
#include "tests/e2e/RecordedSound.h"
#include "tests/harness/Listening.h"
#include "tests/harness/PitchEstimate.h"
#include "tests/support/SoundServer.h"

namespace {

// The last frame with a sample that is not exactly 0.
size_t LastSoundingFrame(const std::vector<float>& stereo) {
  size_t i = stereo.size();
  while (i > 0 && stereo[i - 1] == 0.0f) --i;
  return i == 0 ? 0 : (i - 1) / 2;
}

// The loudest sample of frames [first, last).
float Peak(const std::vector<float>& stereo, size_t first, size_t last) {
  float peak = 0.0f;
  for (size_t i = 2 * first; i < 2 * last && i < stereo.size(); ++i)
    peak = std::max(peak, std::fabs(stereo[i]));
  return peak;
}

// The largest step from one sample of a channel to its next, over frames [first, last).
float LargestStep(const std::vector<float>& stereo, size_t first, size_t last) {
  float step = 0.0f;
  for (size_t i = 2 * first + 2; i < 2 * last && i < stereo.size(); ++i)
    step = std::max(step, std::fabs(stereo[i] - stereo[i - 2]));
  return step;
}

constexpr int kRate = TSoundServer::kRecordingRate;

class WholeProgramE2eTest : public MainWindowE2eTest {
 protected:
  void SetUp() override {
    MainWindowE2eTest::SetUp();
    if (!TSoundServer::Installed()) GTEST_SKIP() << "pulseaudio or parec is not installed";
    sound_ = std::make_unique<TSoundServer>();
  }

  void DoubleClickDisc(const char* disc) {
    const TKeyRow& row = *FindKeyRow(disc);
    DoubleClick(row.Left + 16, row.Top + 16);
  }
  // Records while `act` runs and on until the sound it started has been heard and has
  // fallen silent for half a second.
  std::vector<float> RecordUntilQuiet(const std::function<void()>& act) {
    sound_->StartRecording();
    act();
    EXPECT_TRUE(sound_->WaitForRecording([](const std::vector<float>& f) {
      return SoundedThenFellSilent(f, 500);
    })) << "no sound came, or it did not end";
    return sound_->StopRecording();
  }

  std::unique_ptr<TSoundServer> sound_;
};

TEST_F(WholeProgramE2eTest, ScalesSoundThroughASoundServerTheOutputRestsAndClosingEndsTheSound) {
  Start(TONMIRA_PROGRAM, sound_->ClientEnv());

  // At start the cover hides the circle; a real drag of its handle uncovers it.
  EXPECT_FALSE(AllDiscsShow(Screen())) << "the cover did not hide the circle at start";
  Uncover();
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return AllDiscsShow(s); }))
      << "the drag did not uncover the circle";

  Click(kMajorBox);
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return Ticked(s, kMajorBox); }));
  const std::vector<float> major = RecordUntilQuiet([&] { DoubleClickDisc("Panel2"); });
  EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) {
    return std::all_of(std::begin(kFields), std::end(kFields),
                       [&](const TBox& field) { return Ink(s, field) > 20; });
  })) << "the three texts of G did not show";
  EXPECT_TRUE(SoundsScale(EstimateNotes(major, kRate), FindKeyRow("Panel2")->MajorScale));

  Click(kMinorBox);
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) {
    return Ticked(s, kMinorBox) && !Ticked(s, kMajorBox);
  })) << "ticking the minor box did not untick the major one";
  const std::vector<float> minor = RecordUntilQuiet([&] { DoubleClickDisc("Panel3"); });
  // The relative minor of D, B C# D E F# G A B.
  EXPECT_TRUE(SoundsScale(EstimateNotes(minor, kRate), FindKeyRow("Panel3")->MinorScale));

  // With nothing more to play, the output goes to rest: its stream leaves the server
  // (and the next double click wakes it, below).
  EXPECT_TRUE(WaitUntil([&] { return sound_->PlaybackStreams() == 0; }, 10000,
                        std::chrono::milliseconds(50)))
      << "the output stayed open after the scale";

  // The message box, dismissed from the keyboard.
  ChooseHelpCommand(0);
  const unsigned long box = X().WaitForWindow("Information");
  ASSERT_NE(box, 0u) << "no message box";
  ASSERT_TRUE(X().WaitForFocus(box)) << "the message box did not get the keyboard";
  X().Key("Return");
  ASSERT_TRUE(X().WaitForFocus(window_)) << "the keyboard did not come back to the window";

  // File > Close from the keyboard while a scale sounds: the program ends with 0, and
  // the sound fades out with it, into exact silence.
  sound_->StartRecording();
  DoubleClickDisc("Panel2");
  ASSERT_TRUE(sound_->WaitForRecording([](const std::vector<float>& f) {
    return SoundingFor(f, 1000);
  })) << "the scale did not sound before closing";
  X().Key("F10");
  X().Key("Down");
  X().Key("Return");
  EXPECT_EQ(program_->Wait(10000), 0);
  // The recorder hears the sink some 20 ms late: what it records from a tenth of a second
  // after the program's end on came after it.
  const size_t ended = sound_->Recorded().size() / 2 + RecordedFrames(100);
  ASSERT_TRUE(sound_->WaitForRecording([&](const std::vector<float>& f) {
    return f.size() / 2 >= ended + RecordedFrames(500);
  })) << "the recorder stopped";
  const std::vector<float> closing = sound_->StopRecording();
  const size_t cut = LastSoundingFrame(closing);
  EXPECT_GT(cut, FirstAudibleFrame(closing).value_or(cut)) << "the scale did not sound";
  EXPECT_LT(cut, ended) << "sound went on after the program ended";
  // No click at the close: the sound fades (its last 2 ms at most half as loud as the
  // 20 ms before them), and its last sample steps to silence by no more than a step of
  // the playing before.
  ASSERT_GT(cut, RecordedFrames(1000));
  const size_t fading = cut + 1 - RecordedFrames(2);
  const float playing = Peak(closing, fading - RecordedFrames(20), fading);
  EXPECT_LE(Peak(closing, fading, cut + 1), playing / 2) << "the sound was cut off at its level";
  const float lastStep = std::max(std::fabs(closing[2 * cut]), std::fabs(closing[2 * cut + 1]));
  EXPECT_LE(lastStep, LargestStep(closing, cut - RecordedFrames(500), fading))
      << "the sound stepped to silence";
}

}  // namespace
