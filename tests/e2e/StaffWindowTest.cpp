// The staff and keyboard window of the real program under a real window manager
// (openbox), heard through a private PulseAudio server whose sink the test records: the
// View menu opens it, a double click on G's disc names G major in its title, the
// harmonic minors it plays are heard note for note (D sharp minor's C double sharp as
// its D), a triad's button sounds its three notes at once, and at 60 beats a minute
// the notes come twice as far apart as at 120. The keyboard and the mouse are the X
// server's own (xdotool).
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/MainWindowE2e.h"
#include "tests/e2e/RecordedSound.h"
#include "tests/e2e/WindowManager.h"
#include "tests/harness/Dropouts.h"
#include "tests/harness/PitchEstimate.h"
#include "tests/support/SoundServer.h"

namespace {

constexpr int kRate = TSoundServer::kRecordingRate;

// Places in the staff window's client area, as the window lays itself out: the first
// triad's button and the Play button.
constexpr TBox kFirstTriad{8, 440, 56, 25};
constexpr TBox kPlay{8, 474, 75, 25};

class StaffWindowE2eTest : public MainWindowE2eTest {
 protected:
  void SetUp() override {
    MainWindowE2eTest::SetUp();
    if (IsSkipped()) return;
    if (!TSoundServer::Installed()) GTEST_SKIP() << "pulseaudio or parec is not installed";
    if (!TProcess::Installed("openbox")) GTEST_SKIP() << "openbox is not installed";
    manager_ = std::make_unique<TWindowManager>(X(), "openbox");
    sound_ = std::make_unique<TSoundServer>();
    Start(TONMIRA_PROGRAM, sound_->ClientEnv());
  }

  // View > Staff and keyboard from the keyboard: F10 selects File, Right moves to View,
  // Down opens it on its one item, Return chooses it.
  unsigned long OpenStaffWindow(const std::string& title) {
    X().Click(left_ + kClientWidth - 8, top_ + kClientHeight - 2);
    X().Key("F10");
    X().Key("Right");
    X().Key("Down");
    X().Key("Return");
    const unsigned long staff = X().WaitForWindow(title);
    if (staff) staff_ = X().Geometry(staff);
    return staff;
  }
  void ClickInStaff(const TBox& box) {
    X().Click(staff_.Left + box.Left + box.Width / 2, staff_.Top + box.Top + box.Height / 2);
  }
  // Records while `act` runs and on until what it started has sounded and fallen
  // silent for half a second.
  std::vector<float> RecordUntilQuiet(const std::function<void()>& act) {
    sound_->StartRecording();
    act();
    EXPECT_TRUE(sound_->WaitForRecording(
        [](const std::vector<float>& f) { return SoundedThenFellSilent(f, 500); }, 40000))
        << "no sound came, or it did not end";
    return sound_->StopRecording();
  }

  std::unique_ptr<TWindowManager> manager_;
  std::unique_ptr<TSoundServer> sound_;
  TWindowGeometry staff_;
};

TEST_F(StaffWindowE2eTest, TheViewMenuOpensItADoubleClickShowsGAndItPlaysTheHarmonicMinors) {
  const unsigned long staff = OpenStaffWindow("Tonmira: C major");
  ASSERT_NE(staff, 0u) << "View > Staff and keyboard opened no window titled Tonmira: C major";
  const TWindowGeometry main = X().Geometry(window_);
  EXPECT_TRUE(staff_.Left >= main.Left + main.Width || staff_.Left + staff_.Width <= main.Left)
      << "the window stands beside the main window, at " << staff_.Left;

  Uncover();
  DoubleClick(FindKeyRow("Panel2")->Left + 16, FindKeyRow("Panel2")->Top + 16);
  ASSERT_NE(X().WaitForWindow("Tonmira: G major"), 0u) << "the double click on G";

  // The keyboard starts on the scale's choice: Down twice chooses the harmonic minor,
  // Tab past the names and the seven triads comes to Play, Return plays.
  X().Click(staff_.Left + staff_.Width / 2, staff_.Top + 8);
  ASSERT_TRUE(X().WaitForFocus(staff));
  const std::vector<float> eMinor = RecordUntilQuiet([&] {
    X().Key("Down");
    X().Key("Down");
    X().Xdotool({"key", "--repeat", "9", "Tab"});
    X().Key("Return");
  });
  EXPECT_EQ(EstimateNotes(eMinor, kRate), (std::vector<int>{64, 66, 67, 69, 71, 72, 75, 76}))
      << "E F# G A B C D# E";

  // F sharp major's relative minor, D sharp, rises through C double sharp, heard as D.
  DoubleClick(FindKeyRow("Panel7")->Left + 16, FindKeyRow("Panel7")->Top + 16);
  ASSERT_NE(X().WaitForWindow("Tonmira: F# major"), 0u);
  const std::vector<float> dSharpMinor = RecordUntilQuiet([&] { ClickInStaff(kPlay); });
  EXPECT_EQ(EstimateNotes(dSharpMinor, kRate), (std::vector<int>{63, 65, 66, 68, 70, 71, 74, 75}))
      << "D# E# F# G# A# B C## D#";

  // Escape closes the window and the keyboard comes back to the main window, where File >
  // Close ends the program with 0 (and, in the sanitizers' build, its leak check).
  X().Key("Escape");
  ASSERT_TRUE(X().WaitForFocus(window_)) << "the keyboard did not come back";
  X().Key("F10");
  X().Key("Down");
  X().Key("Return");
  EXPECT_EQ(program_->Wait(10000), 0);
}

TEST_F(StaffWindowE2eTest, ATriadSoundsItsThreeNotesAtOnce) {
  ASSERT_NE(OpenStaffWindow("Tonmira: C major"), 0u);
  // C major's first triad, C E G.
  const std::vector<float> chord = RecordUntilQuiet([&] { ClickInStaff(kFirstTriad); });
  const std::optional<size_t> start = FirstAudibleFrame(chord);
  ASSERT_TRUE(start);
  const auto stretch = [&](int fromMs, int toMs) {
    return std::vector<float>(
        chord.begin() + static_cast<ptrdiff_t>(2 * (*start + RecordedFrames(fromMs))),
        chord.begin() + static_cast<ptrdiff_t>(2 * (*start + RecordedFrames(toMs))));
  };
  // Struck together: each note sounds within the first tenth of a second, and beside
  // them the keys between stay quiet.
  const std::vector<float> first = stretch(20, 120);
  const std::vector<float> held = stretch(100, 600);
  for (const std::vector<float>* part : {&first, &held}) {
    double weakest = 1e9;
    for (const int key : {60, 64, 67})
      weakest = std::min(weakest, ToneStrength(*part, kRate, KeyHz(key)));
    for (const int quiet : {62, 65, 69, 71})
      EXPECT_LT(ToneStrength(*part, kRate, KeyHz(quiet)) * 5, weakest) << "key " << quiet;
  }
}

TEST_F(StaffWindowE2eTest, AtSixtyBeatsAMinuteTheNotesComeTwiceAsFarApartAsAt120) {
  const unsigned long staff = OpenStaffWindow("Tonmira: C major");
  ASSERT_NE(staff, 0u);
  X().Click(staff_.Left + staff_.Width / 2, staff_.Top + 8);
  ASSERT_TRUE(X().WaitForFocus(staff));
  // From the scale's choice, Tab eleven times comes to the tempo; Home goes to 40 and
  // each Right adds a beat; Shift+Tab twice goes back to Play.
  X().Xdotool({"key", "--repeat", "11", "Tab"});
  std::vector<std::vector<THeardNote>> heard;
  for (const int rights : {80, 20}) {  // 120, then 60 beats a minute
    SCOPED_TRACE(40 + rights);
    X().Key("Home");
    X().Xdotool({"key", "--repeat", std::to_string(rights), "Right"});
    X().Xdotool({"key", "--repeat", "2", "shift+Tab"});
    std::vector<float> sound = RecordUntilQuiet([&] { X().Key("Return"); });
    // Where the stream ran dry, the server played silence and then the program's sound
    // late: that silence is the server's, not the program's tempo. Cut into a note's
    // attack it would also move the note's strike to where the sound came back.
    const size_t began = FirstAudibleFrame(sound).value_or(0);
    for (const TDropout& d : TakeOutDropouts(sound, kRate))
      std::cout << "the stream ran dry " << (static_cast<double>(d.Frame) - began) * 1000 / kRate
                << " ms into the sound, for " << static_cast<double>(d.Frames) * 1000 / kRate
                << " ms\n";
    heard.push_back(EstimateNoteTimes(sound, kRate));
    // Only when each new note starts counts here; the output running dry is the
    // whole-program test's to find.
    std::vector<THeardNote>& notes = heard.back();
    notes.erase(
        std::unique(notes.begin(), notes.end(),
                    [](const THeardNote& a, const THeardNote& b) { return a.Note == b.Note; }),
        notes.end());
    std::vector<int> pitches;
    for (const THeardNote& n : notes) pitches.push_back(n.Note);
    ASSERT_EQ(pitches, (std::vector<int>{60, 62, 64, 65, 67, 69, 71, 72})) << "C major";
    X().Xdotool({"key", "--repeat", "2", "Tab"});
  }
  // A strike is found to within 5 ms, so each span is known to 10 ms either way.
  const auto span = [](const std::vector<THeardNote>& notes, size_t i) {
    return notes[i].Seconds - notes[0].Seconds;
  };
  for (size_t i = 1; i < 8; ++i) {
    EXPECT_NEAR(span(heard[0], i), 0.5 * static_cast<double>(i), 0.02) << "note " << i << " at 120";
    EXPECT_NEAR(span(heard[1], i), 2 * span(heard[0], i), 0.04) << "note " << i << " at 60";
  }
}

}  // namespace
