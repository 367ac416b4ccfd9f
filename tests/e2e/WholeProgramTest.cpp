// The whole program as a user meets it, heard through a real sound server: the real
// program on the virtual X server plays to a private PulseAudio server, whose sink the
// test records; the mouse and keyboard are the X server's own (xdotool), and what the
// recording holds is found by listening to its pitches.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/MainWindowE2e.h"
#include "tests/e2e/SoundServer.h"
#include "tests/harness/Listening.h"
#include "tests/harness/PitchEstimate.h"

namespace {

// A scale file holds eight notes at 120 beats a minute, the last held for two beats:
// 4.5 s, then the piano's release.
constexpr int kScaleMs = 5200;

// The notes heard, a note heard again straight after itself counted once. A sound server
// on a loaded machine can miss a few milliseconds of a held note, which the ear takes as
// the note struck again; a scale never repeats a note, so this loses nothing it holds.
std::vector<int> NotesHeard(const std::vector<float>& frames) {
  std::vector<int> notes = EstimateNotes(frames, TSoundServer::kRecordingRate);
  notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
  return notes;
}

float Peak(const std::vector<float>& frames, size_t from, size_t to) {
  float peak = 0;
  for (size_t i = from; i < std::min(to, frames.size()); ++i)
    peak = std::max(peak, std::fabs(frames[i]));
  return peak;
}

class WholeProgramE2eTest : public MainWindowE2eTest {
 protected:
  void SetUp() override {
    MainWindowE2eTest::SetUp();
    if (!TSoundServer::Installed()) GTEST_SKIP() << "pulseaudio or parec is not installed";
    sound_ = std::make_unique<TSoundServer>();
  }

  void Tick(const TBox& box) { X().Click(left_ + box.Left + 6, top_ + box.Top + 8); }
  bool Ticked(const TScreenshot& s, const TBox& box) const {
    return At(s, box.Left + 14, box.Top + 1) == Rgb(clBlue);
  }
  void DoubleClickDisc(const char* disc) {
    const TKeyRow& row = *FindKeyRow(disc);
    DoubleClick(row.Left + 16, row.Top + 16);
  }
  // Records while `act` runs and for `ms` after it began.
  std::vector<float> Record(const std::function<void()>& act, int ms) {
    sound_->StartRecording();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    act();
    std::this_thread::sleep_until(end);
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

  Tick(kMajorBox);
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return Ticked(s, kMajorBox); }));
  const std::vector<float> major = Record([&] { DoubleClickDisc("Panel2"); }, kScaleMs);
  EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) {
    return std::all_of(std::begin(kFields), std::end(kFields),
                       [&](const TBox& field) { return Ink(s, field) > 20; });
  })) << "the three texts of G did not show";
  EXPECT_TRUE(SoundsScale(NotesHeard(major), FindKeyRow("Panel2")->MajorScale));

  Tick(kMinorBox);
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) {
    return Ticked(s, kMinorBox) && !Ticked(s, kMajorBox);
  })) << "ticking the minor box did not untick the major one";
  // The last note of G's scale dies away before D's is recorded.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const std::vector<float> minor = Record([&] { DoubleClickDisc("Panel3"); }, kScaleMs);
  // The relative minor of D, B C# D E F# G A B.
  EXPECT_TRUE(SoundsScale(NotesHeard(minor), FindKeyRow("Panel3")->MinorScale));

  // The message box, dismissed from the keyboard.
  ChooseHelpCommand(0);
  const unsigned long box = X().WaitForWindow("Information");
  ASSERT_NE(box, 0u) << "no message box";
  ASSERT_TRUE(X().WaitForFocus(box)) << "the message box did not get the keyboard";
  X().Key("Return");
  ASSERT_TRUE(X().WaitForFocus(window_)) << "the keyboard did not come back to the window";

  // File > Close from the keyboard while a scale sounds: the program ends well and the
  // sound stops with it.
  std::optional<int> status;
  const std::vector<float> closing = Record(
      [&] {
        DoubleClickDisc("Panel2");
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        X().Key("F10");
        X().Key("Down");
        X().Key("Return");
        status = program_->Wait(10000);
      },
      2500);
  EXPECT_EQ(status, 0);
  const size_t rate = TSoundServer::kRecordingRate;
  EXPECT_GT(Peak(closing, 0, 2 * rate), 0.01f) << "the scale did not sound before closing";
  // The recording's last half second comes after the program has gone.
  EXPECT_TRUE(Silent({closing.end() - static_cast<std::ptrdiff_t>(rate), closing.end()}))
      << "sound went on after the program ended";
}

}  // namespace
