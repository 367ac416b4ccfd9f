// The whole program as a user meets it, heard through a real sound server: the real
// program on the virtual X server plays to a private PulseAudio server, whose sink the
// test records; the mouse and keyboard are the X server's own (xdotool), and what the
// recording holds is found by listening to its pitches.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/MainWindowE2e.h"
#include "tests/e2e/RecordedSound.h"
#include "tests/e2e/SoundServer.h"
#include "tests/harness/Listening.h"
#include "tests/harness/PitchEstimate.h"

namespace {

float Peak(const std::vector<float>& frames, size_t from, size_t to) {
  float peak = 0;
  for (size_t i = from; i < std::min(to, frames.size()); ++i)
    peak = std::max(peak, std::fabs(frames[i]));
  return peak;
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

TEST_F(WholeProgramE2eTest, ScalesSoundThroughASoundServerAndStopWhenTheProgramCloses) {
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

  // The message box, dismissed from the keyboard.
  ChooseHelpCommand(0);
  const unsigned long box = X().WaitForWindow("Information");
  ASSERT_NE(box, 0u) << "no message box";
  ASSERT_TRUE(X().WaitForFocus(box)) << "the message box did not get the keyboard";
  X().Key("Return");
  ASSERT_TRUE(X().WaitForFocus(window_)) << "the keyboard did not come back to the window";

  // File > Close from the keyboard while a scale sounds: the program ends well and the
  // sound stops with it.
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
  const size_t ended = sound_->Recorded().size() + 2 * RecordedFrames(100);
  ASSERT_TRUE(sound_->WaitForRecording([&](const std::vector<float>& f) {
    return f.size() >= ended + 2 * RecordedFrames(500);
  })) << "the recorder stopped";
  const std::vector<float> closing = sound_->StopRecording();
  EXPECT_GT(Peak(closing, 0, ended), 0.01f) << "the scale did not sound before closing";
  EXPECT_TRUE(Silent({closing.begin() + static_cast<std::ptrdiff_t>(ended), closing.end()}))
      << "sound went on after the program ended";
}

}  // namespace
