// The sequencer on the headless host: a song's notes sound in order and at their sample
// times, its end releases every note and tells the window thread, and a stop, close or
// new song ends the sound at once without a click or a note left hanging.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "platform/audio/MediaError.h"
#include "platform/audio/Sequencer.h"
#include "platform/audio/SongRenderer.h"
#include "platform/audio/SoundOutput.h"
#include "platform/audio/Synthesizer.h"
#include "tests/harness/PitchEstimate.h"
#include "tests/platform/audio/AudioTest.h"
#include "tests/platform/audio/SongBuilder.h"

namespace {

const std::vector<int> kGMajor = {67, 69, 71, 72, 74, 76, 78, 79};
const std::vector<int> kBMinor = {71, 73, 74, 76, 78, 79, 81, 83};

class SequencerTest : public AudioTest {
 protected:
  std::vector<float> Render(double seconds) {
    return host().PullAudio(static_cast<int>(seconds * rate_));
  }
  // The first frame that is not silent, or the length when all is.
  static size_t FirstSound(const std::vector<float>& s) {
    size_t frame = 0;
    while (frame < s.size() / 2 && s[2 * frame] == 0.0f && s[2 * frame + 1] == 0.0f) ++frame;
    return frame;
  }
  static float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
  }
  // The largest change from one frame to the next within frames [from, to) of `s`.
  static float LargestStep(const std::vector<float>& s, size_t from, size_t to) {
    float step = 0;
    for (size_t f = std::max<size_t>(from, 1); f < std::min(to, s.size() / 2); ++f)
      for (int c = 0; c < 2; ++c) step = std::max(step, std::fabs(s[2 * f + c] - s[2 * f - 2 + c]));
    return step;
  }

  int rate_ = 44100;
};

TEST_F(SequencerTest, ScaleSoundsItsNotesInOrderAndDoesNotClip) {
  TSequencer sequencer;
  sequencer.Open(PianoNotes(kGMajor));
  sequencer.Play();
  EXPECT_TRUE(sequencer.Playing());
  const std::vector<float> sound = Render(5.5);
  EXPECT_EQ(EstimateNotes(sound, rate_), kGMajor);
  // Loud enough to hear at an ordinary volume, with room to spare below full scale even
  // at full velocity.
  EXPECT_GT(Peak(sound), 0.05f);
  sequencer.Open(PianoNotes(kGMajor, 500000, 127));
  sequencer.Play();
  EXPECT_LT(Peak(Render(5.5)), 0.5f);
}

TEST_F(SequencerTest, NoteSoundsFromItsSampleFrameAtTheOutputsRate) {
  // FluidSynth computes 64 frames at a time: a note sounds from the first such step at
  // or after its frame.
  for (const int rate : {44100, 48000}) {
    SCOPED_TRACE(rate);
    host().SetAudioFormat({rate, 256});
    host().CloseAudio();
    rate_ = rate;
    TSequencer sequencer;
    sequencer.Open(PianoNotes({60}, 500000, 80, 500000));
    sequencer.Play();
    const std::vector<float> sound = Render(1.0);
    const size_t first = FirstSound(sound);
    EXPECT_GE(first, static_cast<size_t>(rate / 2));
    EXPECT_LE(first, static_cast<size_t>(rate / 2 + 64));
    EXPECT_EQ(EstimateNotes(sound, rate), std::vector<int>{60});
  }
}

TEST_F(SequencerTest, EndReleasesEveryNoteAndTellsTheWindowThread) {
  // A note that is never let go, held by the pedal as well.
  TMidiSong song;
  song.Events = {{0, 0xB0, 64, 127}, {100000, 0x90, 64, 100}, {200000, 0x91, 67, 100}};
  song.DurationUs = 1000000;
  TSequencer sequencer;
  int finished = 0;
  sequencer.OnFinished = [&](TSongEnd) {
    ++finished;
    EXPECT_FALSE(sequencer.Playing());
  };
  sequencer.Open(song);
  sequencer.Play();
  Render(0.9);
  RunPostedTasks();
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(sequencer.Playing());
  const std::vector<float> end = Render(0.2);
  EXPECT_GT(Peak(end), 0.01f) << "the notes were held to the end";
  EXPECT_EQ(finished, 0) << "the notice runs on the window thread, not while rendering";
  RunPostedTasks();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(sequencer.Playing());
  Render(3.0);
  EXPECT_EQ(Peak(Render(0.5)), 0.0f) << "a note still sounds after the end";
  RunPostedTasks();
  EXPECT_EQ(finished, 1);
}

// Ways to end a sounding scale, and what sounds after.
struct TEnding {
  const char* Name;
  void (*End)(TSequencer&);
  std::vector<int> Then;  // the notes heard afterwards
};

const TEnding kEndings[] = {
    {"stop", [](TSequencer& s) { s.Stop(); }, {}},
    {"close", [](TSequencer& s) { s.Close(); }, {}},
    {"open another",
     [](TSequencer& s) {
       s.Open(PianoNotes(kBMinor));
       s.Play();
     },
     kBMinor},
    {"play again", [](TSequencer& s) { s.Play(); }, kGMajor},
};

TEST_F(SequencerTest, EndingASoundingScaleCutsItWithoutAClickOrAHangingNote) {
  for (const TEnding& ending : kEndings) {
    SCOPED_TRACE(ending.Name);
    TSequencer sequencer;
    int finished = 0;
    sequencer.OnFinished = [&](TSongEnd) { ++finished; };
    sequencer.Open(PianoNotes(kGMajor));
    sequencer.Play();
    // In the middle of the second note, at its loudest stretch but one.
    std::vector<float> sound = Render(0.6);
    const size_t cut = sound.size() / 2;
    ending.End(sequencer);
    const std::vector<float> after = Render(5.5);
    sound.insert(sound.end(), after.begin(), after.end());

    const float steady = LargestStep(sound, cut - rate_ / 50, cut);
    const size_t fade = rate_ / 200;
    EXPECT_LE(LargestStep(sound, cut, cut + 2 * fade), steady) << "a click at the cut";
    if (ending.Then.empty()) {
      EXPECT_EQ(Peak({sound.begin() + 2 * (cut + 2 * fade), sound.end()}), 0.0f)
          << "sound after the fade";
      EXPECT_FALSE(sequencer.Playing());
    } else {
      EXPECT_EQ(EstimateNotes(after, rate_), ending.Then);
      EXPECT_LE(FirstSound({after.begin() + 2 * fade, after.end()}), 64u)
          << "the new song waits only for the fade";
    }
    RunPostedTasks();
    EXPECT_EQ(finished, ending.Then.empty() ? 0 : 1);
  }
}

TEST_F(SequencerTest, APlayAfterTheLastSongFellBelowHearingStartsWithoutAFade) {
  TSequencer sequencer;
  sequencer.Open(PianoNotes({60}, 200000));
  sequencer.Play();
  // Until the note's release tail is below -60 dBFS in a whole buffer, but still sounds.
  Render(0.5);
  std::vector<float> buffer;
  for (int i = 0; i < 2000; ++i) {
    buffer = host().PullAudio(256);
    if (Peak(buffer) < TSongRenderer::kInaudible) break;
  }
  ASSERT_LT(Peak(buffer), TSongRenderer::kInaudible) << "the tail never fell below hearing";
  ASSERT_GT(Peak(buffer), 0.0f) << "the tail had ended: nothing to fade";
  sequencer.Play();
  const std::vector<float> sound = Render(0.5);
  size_t heard = 0;
  while (heard < sound.size() / 2 && std::fabs(sound[2 * heard]) <= TSongRenderer::kInaudible)
    ++heard;
  // A fade would hold the note back by its 5 ms.
  EXPECT_LT(heard, static_cast<size_t>(rate_ * TSongRenderer::kFadeUs / 1000000))
      << "the play waited for a fade";
}

// A play sounds from the first frame of the first buffer rendered after it: it passes
// -60 dBFS within FluidSynth's first 64-frame step of that buffer, as the piano alone does
// after a note-on at a step's start (its recorded attack takes 30 to 40 frames, with
// FluidSynth's state), not a step, a fade or a buffer later, whether the last scale's
// tail has just fallen below hearing, FluidSynth's step was left midway by the buffers
// before, or a press has woken the output from rest.
TEST_F(SequencerTest, APlaySoundsInTheFirstStepOfTheFirstBufferAfterIt) {
  constexpr size_t kStep = 64;
  constexpr int kBuffer = 256;
  const auto firstHeard = [](const std::vector<float>& s) {
    size_t frame = 0;
    while (frame < s.size() / 2 && std::fabs(s[2 * frame]) <= TSongRenderer::kInaudible &&
           std::fabs(s[2 * frame + 1]) <= TSongRenderer::kInaudible)
      ++frame;
    return frame;
  };
  {
    const std::shared_ptr<TSynthesizer> synth = LoadedSynthesizer(rate_);
    ASSERT_TRUE(synth->TryHold());
    std::vector<float> sound(2 * kBuffer);
    synth->Reset();
    synth->Send({0, 0xC0, 0, 0});
    synth->Send({0, 0x90, 67, 80});
    synth->Render(sound.data(), kBuffer);
    synth->Reset();
    synth->Release();
    ASSERT_LT(firstHeard(sound), kStep) << "the piano alone takes more than a step to sound";
  }

  TSequencer sequencer;
  sequencer.Open(PianoNotes({67}, 200000));
  const auto quietAfterAScale = [&] {
    sequencer.Play();
    Render(0.5);
    int buffers = 0;
    while (Peak(host().PullAudio(kBuffer)) >= TSongRenderer::kInaudible && ++buffers < 2000)
      RunPostedTasks();
  };
  const struct {
    const char* Situation;
    std::function<void()> Before;
  } kCases[] = {
      {"the last scale's tail just fell below hearing", quietAfterAScale},
      {"FluidSynth's step left midway",
       [&] {
         quietAfterAScale();
         host().PullAudio(100);
       }},
      {"a press woke the output from rest",
       [&] {
         quietAfterAScale();
         for (int tenth = 0; tenth < 40 && !host().AudioResting(); ++tenth) {
           Render(0.1);
           RunPostedTasks();
         }
         ASSERT_TRUE(host().AudioResting());
         host().Post({.Type = THostEventType::MouseDown});
         THostEvent press;
         ASSERT_TRUE(host().PollEvent(press));
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Situation);
    c.Before();
    sequencer.Play();
    EXPECT_LT(firstHeard(host().PullAudio(kBuffer)), kStep);
  }
}

TEST_F(SequencerTest, ClosingTwiceAndStoppingWhenClosedDoNothing) {
  TSequencer sequencer;
  sequencer.Close();
  sequencer.Stop();
  EXPECT_FALSE(sequencer.IsOpen());
  EXPECT_THROW(sequencer.Play(), EMediaError);
  sequencer.Open(PianoNotes(kGMajor));
  sequencer.Close();
  sequencer.Close();
  EXPECT_FALSE(sequencer.IsOpen());
  EXPECT_EQ(Peak(Render(0.5)), 0.0f);
}

TEST_F(SequencerTest, OpenWithoutSoundOutputGivesTheHostsReason) {
  host().FailAudioOpen("no sound card in this machine");
  TSequencer sequencer;
  try {
    sequencer.Open(PianoNotes(kGMajor));
    FAIL() << "opened without a sound output";
  } catch (const EMediaError& e) {
    EXPECT_NE(e.Message().find("no sound card in this machine"), std::string::npos) << e.Message();
  }
  EXPECT_FALSE(sequencer.IsOpen());
  host().FailAudioOpen("");
  sequencer.Open(PianoNotes(kGMajor));
  sequencer.Play();
  EXPECT_EQ(EstimateNotes(Render(5.5), rate_), kGMajor);
}

TEST_F(SequencerTest, LostOutputStopsTheSoundAndTheNextOpenFindsOneAgain) {
  TSequencer sequencer;
  sequencer.Open(PianoNotes(kGMajor));
  sequencer.Play();
  EXPECT_GT(Peak(Render(0.3)), 0.01f);
  host().LoseAudio();
  EXPECT_EQ(Peak(Render(1.0)), 0.0f);
  sequencer.Open(PianoNotes(kBMinor));
  sequencer.Play();
  EXPECT_TRUE(host().AudioOpen());
  EXPECT_EQ(EstimateNotes(Render(5.5), rate_), kBMinor);
}

TEST_F(SequencerTest, LostOutputEndsThePlayAndTellsTheWindowThread) {
  TSequencer sequencer;
  std::vector<TSongEnd> ends;
  sequencer.OnFinished = [&](TSongEnd how) { ends.push_back(how); };
  sequencer.Open(PianoNotes(kGMajor));
  sequencer.Play();
  Render(0.1);
  host().LoseAudio();
  RunPostedTasks();
  EXPECT_FALSE(sequencer.Playing());
  EXPECT_EQ(ends, std::vector<TSongEnd>{TSongEnd::OutputLost});
}

TEST_F(SequencerTest, OutputRestsWhenNothingSoundsAndTheNextPlaySoundsAtOnce) {
  TSequencer sequencer;
  sequencer.Open(PianoNotes({60}, 200000));
  sequencer.Play();
  // The note's release rings on for a while after the song's end: no rest meanwhile.
  Render(1.0);
  RunPostedTasks();
  EXPECT_FALSE(host().AudioResting());
  size_t quiet = 0;
  for (int tenth = 0; tenth < 60 && !host().AudioResting(); ++tenth) {
    if (Peak(Render(0.1)) > 0.0f)
      quiet = 0;
    else
      ++quiet;
    RunPostedTasks();
  }
  ASSERT_TRUE(host().AudioResting());
  EXPECT_GE(quiet * 100, static_cast<size_t>(TSoundOutput::kRestAfterMs) - 100)
      << "tenths of a second of silence before the rest";
  EXPECT_LE(quiet * 100, static_cast<size_t>(TSoundOutput::kRestAfterMs) + 200);

  // A press wakes it without a play; it rests again once it has been quiet a while.
  host().Post({.Type = THostEventType::MouseDown});
  THostEvent press;
  ASSERT_TRUE(host().PollEvent(press));
  ASSERT_FALSE(host().AudioResting());
  for (int tenth = 0; tenth < 20 && !host().AudioResting(); ++tenth) {
    Render(0.1);
    RunPostedTasks();
  }
  EXPECT_TRUE(host().AudioResting()) << "an output woken by a press did not rest again";

  sequencer.Open(PianoNotes({64}, 200000));
  sequencer.Play();
  EXPECT_FALSE(host().AudioResting());
  const std::vector<float> sound = Render(1.0);
  EXPECT_LE(FirstSound(sound), 64u) << "the woken output sounds from its first buffer";
  EXPECT_EQ(EstimateNotes(sound, rate_), std::vector<int>{64});
}

TEST_F(SequencerTest, TheNewestOpenWinsAndTheDisplacedPlayerIsClosedQuietly) {
  TSequencer first, second;
  int firstFinished = 0;
  first.OnFinished = [&](TSongEnd) { ++firstFinished; };
  first.Open(PianoNotes(kGMajor));
  first.Play();
  Render(0.6);
  second.Open(PianoNotes(kBMinor));
  second.Play();
  EXPECT_FALSE(first.IsOpen());
  EXPECT_FALSE(first.Playing());
  EXPECT_THROW(first.Play(), EMediaError);
  first.Close();
  first.Stop();
  EXPECT_EQ(EstimateNotes(Render(5.5), rate_), kBMinor) << "the displaced player stopped the new";
  RunPostedTasks();
  EXPECT_EQ(firstFinished, 0);
  EXPECT_FALSE(second.Playing());

  // And back: the first takes it again.
  first.Open(PianoNotes(kGMajor));
  first.Play();
  EXPECT_FALSE(second.IsOpen());
  EXPECT_EQ(EstimateNotes(Render(5.5), rate_), kGMajor);
}

TEST_F(SequencerTest, WhatIsHeardCountsTheOutputsDelayFromTheFirstSoundToTheEnd) {
  // A rate whose frames last whole nanoseconds (20 us), buffers of 2 ms, and an output
  // that takes 10 ms from a frame rendered to its sound leaving it.
  constexpr int64_t kFrameNs = 20000;
  constexpr int64_t kDelayNs = 10000000;
  host().SetAudioFormat({50000, 100});
  host().SetAudioDelay(kDelayNs);
  host().CloseAudio();
  rate_ = 50000;
  const auto pullMs = [&](int ms) { host().PullAudio(ms * 50); };
  TSequencer sequencer;
  sequencer.Open(PianoNotes({60, 64}, 500000));  // 1.5 s long
  pullMs(100);
  sequencer.Play();
  EXPECT_EQ(sequencer.HeardUs(), std::nullopt) << "before anything of the play was rendered";
  const int64_t playedAt = host().AudioClockNs();
  pullMs(8);
  EXPECT_EQ(sequencer.HeardUs(), std::nullopt) << "before its first sound left the output";
  EXPECT_EQ(sequencer.LeavesOutputNs(0), playedAt + kDelayNs);
  EXPECT_EQ(sequencer.LeavesOutputNs(500000), playedAt + kDelayNs + 500000000);
  pullMs(2);
  EXPECT_EQ(sequencer.HeardUs(), 0u);
  pullMs(990);
  EXPECT_EQ(sequencer.HeardUs(), 990000u);

  // Played again while it sounds: the new start follows the 5 ms fade, which ends inside
  // a buffer.
  sequencer.Play();
  const int64_t againAt = host().AudioClockNs();
  pullMs(30);
  EXPECT_EQ(sequencer.LeavesOutputNs(0), againAt + 250 * kFrameNs + kDelayNs);
  EXPECT_EQ(sequencer.HeardUs(), 15000u);

  // Its end is heard after the renderer passed it and told the window thread so.
  pullMs(1480);
  RunPostedTasks();
  EXPECT_FALSE(sequencer.Playing());
  EXPECT_EQ(sequencer.HeardUs(), 1495000u);
  pullMs(6);
  EXPECT_EQ(sequencer.HeardUs(), std::nullopt) << "after the end left the output";

  // A stop, or another player's open, ends what is heard at once. What still rings of
  // the last notes is below hearing by now: the play starts at once.
  sequencer.Play();
  pullMs(100);
  EXPECT_EQ(sequencer.HeardUs(), 90000u);
  sequencer.Stop();
  EXPECT_EQ(sequencer.HeardUs(), std::nullopt);
  EXPECT_EQ(sequencer.LeavesOutputNs(0), std::nullopt);
  sequencer.Play();
  pullMs(100);
  TSequencer other;
  other.Open(PianoNotes({67}));
  EXPECT_EQ(sequencer.HeardUs(), std::nullopt);
}

TEST_F(SequencerTest, DestroyedSequencerGetsNoNotice) {
  auto sequencer = std::make_unique<TSequencer>();
  bool finished = false;
  sequencer->OnFinished = [&](TSongEnd) { finished = true; };
  sequencer->Open(PianoNotes({60}, 100000));
  sequencer->Play();
  Render(0.1);
  sequencer.reset();
  Render(1.0);
  RunPostedTasks();
  EXPECT_FALSE(finished);
}

}  // namespace
