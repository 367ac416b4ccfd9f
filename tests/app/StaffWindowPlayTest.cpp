// What the staff and keyboard window plays, heard from the headless host's output: the
// chosen scale note for note (every minor form, the double sharps too), a triad's three
// notes at once, at the window's tempo; each key lit while its note leaves the output,
// the output's delay counted; and what stops a play: a new one, Stop, another key, the
// main window's next scale, closing the window.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/staff_window.h"
#include "app/tune_player.h"
#include "controls/BtChkBox.h"
#include "controls/PianoKeyboard.h"
#include "platform/controls/Button.h"
#include "platform/media/MediaPlayer.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/harness/Listening.h"
#include "tests/harness/PitchEstimate.h"

namespace {

// The slowest scale, the melodic minor's fifteen notes at 40 beats a minute, with its
// last note held, lasts some 25 seconds.
constexpr int kLongestPlayMs = 30000;
constexpr int kBufferFrames = 256;

class TStaffWindowPlayTest : public TMainWindowTest {
 protected:
  void SetUp() override {
    TMainWindowTest::SetUp();
    Ui().ChooseMenu("View", "Staff and keyboard");
    staff_ = TStaffWindow::Current();
    ASSERT_NE(staff_, nullptr);
    staffUi_.emplace(host(), *staff_);
  }

  TStaffWindow& Staff() { return *staff_; }
  TUi& StaffUi() { return *staffUi_; }
  std::vector<float> ListenToTheEnd() {
    return ear_.ListenUntil([this] { return !Staff().Player().Following(); }, kLongestPlayMs);
  }
  std::vector<int> HearToTheEnd() { return EstimateNotes(ListenToTheEnd(), kAudioRate); }

  // The keys lit after each buffer heard, with the time of the buffer's end on the
  // output's clock, until the play has been heard to its end.
  struct TSeen {
    int64_t AudioNs = 0;
    std::vector<int> Lit;
  };
  std::vector<TSeen> WatchTheLights() {
    std::vector<TSeen> seen;
    ear_.ListenUntil(
        [&] {
          TSeen s{host().AudioClockNs(), {}};
          for (int key = 0; key < 128; ++key)
            if (Staff().Piano().Lit(key)) s.Lit.push_back(key);
          seen.push_back(s);
          return !Staff().Player().Following();
        },
        kLongestPlayMs);
    return seen;
  }

  TListener ear_{host()};

 private:
  TStaffWindow* staff_ = nullptr;
  std::optional<TUi> staffUi_;
};

std::vector<int> Keys(const std::vector<TPitch>& notes) {
  std::vector<int> keys;
  for (const TPitch& p : notes) keys.push_back(p.Midi());
  return keys;
}

TEST_F(TStaffWindowPlayTest, PlaySoundsTheChosenScaleNoteForNoteEveryMinorFormToo) {
  const struct {
    int Fifths;
    TScaleKind Kind;
    std::vector<int> Heard;
    const char* What;
  } cases[] = {
      {1, TScaleKind::HarmonicMinor, {64, 66, 67, 69, 71, 72, 75, 76}, "E F# G A B C D# E"},
      {6, TScaleKind::HarmonicMinor, {63, 65, 66, 68, 70, 71, 74, 75}, "D# E# F# G# A# B C## D#"},
      {7, TScaleKind::HarmonicMinor, {70, 72, 73, 75, 77, 78, 81, 82}, "A# B# C# D# E# F# G## A#"},
      {0,
       TScaleKind::MelodicMinor,
       {69, 71, 72, 74, 76, 78, 80, 81, 79, 77, 76, 74, 72, 71, 69},
       "A melodic minor, up and down"},
      {-7, TScaleKind::Major, {59, 61, 63, 64, 66, 68, 70, 71}, "Cb major"},
      {-2, TScaleKind::NaturalMinor, {67, 69, 70, 72, 74, 75, 77, 79}, "G natural minor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Staff().ShowKey(MajorKeyWithFifths(c.Fifths));
    Staff().ShowScale(c.Kind);
    EXPECT_EQ(Keys(Staff().ScaleNotes()), c.Heard) << "the scale shown is the one played";
    StaffUi().Click(Staff().PlayButton());
    EXPECT_EQ(HearToTheEnd(), c.Heard);
  }
}

TEST_F(TStaffWindowPlayTest, ATriadsButtonSoundsItsThreeNotesAtOnce) {
  Staff().ShowKey(MajorKeyWithFifths(1));  // G major: the fifth degree's triad is D F# A
  StaffUi().Click(Staff().TriadButton(5));
  ear_.Listen(100);
  const std::vector<float> chord = ear_.Listen(400);
  const double d = ToneStrength(chord, kAudioRate, KeyHz(74)),
               fSharp = ToneStrength(chord, kAudioRate, KeyHz(78)),
               a = ToneStrength(chord, kAudioRate, KeyHz(81));
  // Beside notes of the chord, and keys between them that nothing strikes.
  const double weakest = std::min({d, fSharp, a});
  for (const int silent : {72, 76, 79, 83})
    EXPECT_LT(ToneStrength(chord, kAudioRate, KeyHz(silent)) * 10, weakest)
        << "key " << silent << " stays quiet";
  for (const int key : {74, 78, 81}) EXPECT_TRUE(Staff().Piano().Lit(key)) << key;
  EXPECT_FALSE(Staff().Piano().Lit(79));
  ListenToTheEnd();
  for (const int key : {74, 78, 81}) EXPECT_FALSE(Staff().Piano().Lit(key)) << "put out";
}

TEST_F(TStaffWindowPlayTest, EachKeyLightsWhileItsNoteLeavesTheOutputAtTheChosenTempo) {
  constexpr int64_t kDelayNs = 40'000'000;
  constexpr int64_t kBufferNs = 1'000'000'000LL * kBufferFrames / kAudioRate;
  host().SetAudioDelay(kDelayNs);
  Staff().ShowKey(MajorKeyWithFifths(1));
  std::vector<std::vector<int64_t>> onsets;
  for (const int tempo : {120, 60}) {
    SCOPED_TRACE(tempo);
    Staff().SetTempo(tempo);
    const int64_t playedAt = host().AudioClockNs();
    StaffUi().Click(Staff().PlayButton());
    const std::vector<TSeen> seen = WatchTheLights();
    // When each key of the scale first and last showed lit, on the output's clock.
    const std::vector<int> keys = Keys(Staff().ScaleNotes());
    const TTune tune = TTune::Scale(keys, tempo);
    onsets.emplace_back();
    for (size_t i = 0; i < keys.size(); ++i) {
      int64_t first = -1, last = -1;
      for (const TSeen& s : seen)
        if (std::find(s.Lit.begin(), s.Lit.end(), keys[i]) != s.Lit.end()) {
          if (first < 0) first = s.AudioNs;
          last = s.AudioNs;
        }
      ASSERT_GE(first, 0) << "key " << keys[i] << " never lit";
      // A look after each buffer sees a change at most a buffer and the timer's
      // millisecond after it leaves the output.
      const int64_t on = playedAt + kDelayNs + static_cast<int64_t>(tune.Notes()[i].StartUs) * 1000;
      const int64_t off = playedAt + kDelayNs + static_cast<int64_t>(tune.Notes()[i].EndUs) * 1000;
      EXPECT_GE(first, on) << "note " << i << " lit before it was heard";
      EXPECT_LE(first, on + kBufferNs + 1'000'000) << "note " << i << " lit late";
      EXPECT_LT(last, off + kBufferNs + 1'000'000) << "note " << i << " lit after its end";
      EXPECT_GE(last, off - kBufferNs) << "note " << i << " put out early";
      onsets.back().push_back(first - playedAt);
    }
    EXPECT_TRUE(seen.back().Lit.empty()) << "all put out at the end";
    // The piano's last note rings on after its release; the next play starts in
    // silence, not after that sound's fade.
    ear_.Listen(3000);
  }
  // At 60 beats a minute the notes come twice as far apart as at 120.
  for (size_t i = 1; i < onsets[0].size(); ++i) {
    const double fast = static_cast<double>(onsets[0][i] - onsets[0][0]);
    const double slow = static_cast<double>(onsets[1][i] - onsets[1][0]);
    EXPECT_NEAR(slow / fast, 2.0, 2.0 * kBufferNs / fast) << "note " << i;
  }
}

TEST_F(TStaffWindowPlayTest, ANewPlayStopAnotherKeyTheMainWindowsScaleOrClosingEndIt) {
  Uncover();
  const auto expectPutOut = [&] {
    EXPECT_FALSE(Staff().Player().Following());
    for (int key = 0; key < 128; ++key) EXPECT_FALSE(Staff().Piano().Lit(key)) << key;
  };
  const struct {
    const char* What;
    std::function<void()> Stop;
  } ways[] = {
      {"Stop", [&] { StaffUi().Click(Staff().StopButton()); }},
      {"another key", [&] { DoubleClickDisc(*FindKeyRow("Panel3")); }},
      {"closing the window", [&] { Staff().Close(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.What);
    StaffUi().Click(Staff().PlayButton());
    ASSERT_FALSE(Silent(ear_.Listen(300)));
    way.Stop();
    if (TStaffWindow::Current()) expectPutOut();
    ear_.Listen(100);
    EXPECT_TRUE(Silent(ear_.Listen(300)));
  }

  // The main window's next scale takes the sound from the window's.
  Ui().ChooseMenu("View", "Staff and keyboard");
  TStaffWindow& staff = *TStaffWindow::Current();
  TUi(host(), staff).Click(staff.PlayButton());
  ear_.Listen(300);
  Ui().Click(*Form().BitCheckBox1);
  DoubleClickDisc(*FindKeyRow("Panel2"));
  EXPECT_FALSE(staff.Player().Following());
  EXPECT_TRUE(SoundsScale(
      EstimateNotes(ear_.ListenUntil([&] { return Form().MediaPlayer1->Mode() != mpPlaying; },
                                     kLongestPlayMs),
                    kAudioRate),
      "G A B C D E F# G "));

  // And a triad's click stops the window's scale: G's chord sounds, and the scale's A,
  // due half a second in, does not.
  TUi(host(), staff).Click(staff.PlayButton());
  ear_.Listen(200);
  TUi(host(), staff).Click(staff.TriadButton(1));
  ear_.Listen(100);
  const std::vector<float> after = ear_.Listen(600);
  const double a = ToneStrength(after, kAudioRate, KeyHz(69));
  for (const int key : {67, 71, 74})
    EXPECT_GT(ToneStrength(after, kAudioRate, KeyHz(key)), 10 * a) << key;
}

}  // namespace
