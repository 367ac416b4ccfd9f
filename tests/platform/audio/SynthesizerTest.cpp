// The process's synthesizer: which sound font it loads, that it keeps it, and what a
// user is told when the font cannot be used.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/MediaError.h"
#include "platform/audio/Sequencer.h"
#include "platform/audio/Synthesizer.h"
#include "tests/harness/PitchEstimate.h"
#include "tests/platform/audio/AudioTest.h"
#include "tests/platform/audio/SongBuilder.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char* kDefaultFont = "/usr/share/sounds/sf2/default-GM.sf2";
constexpr const char* kFluidR3 = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr const char* kTimGM6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class SynthesizerTest : public AudioTest {
 protected:
  // The font path outlives a test, so it is reset here, ahead of the base class's own teardown;
  // otherwise the font named by one test would still be in force for the next.
  void TearDown() override {
    SetSoundFontPath("");
    AudioTest::TearDown();
  }
};

TEST_F(SynthesizerTest, LoadsTheSystemsFontOnceAndKeepsIt) {
  if (!std::filesystem::exists(kDefaultFont)) GTEST_SKIP() << "no " << kDefaultFont;
  StartSynthesizerLoading();
  const auto loaded = LoadedSynthesizer(44100);
  EXPECT_EQ(loaded->SoundFont(), kDefaultFont);
  // The handles themselves are compared, not the font names, so a second load of the same file
  // would fail here. Asking for loading again, below, must also leave the first synthesizer in
  // place.
  EXPECT_EQ(LoadedSynthesizer(44100), loaded);
  StartSynthesizerLoading();
  EXPECT_EQ(LoadedSynthesizer(44100), loaded);
}

TEST_F(SynthesizerTest, GivenFontPlaysEveryNoteOfTheScalesRange) {
  // Every key from the lowest scale's first note to the highest scale's last, each
  // heard as itself with either of Debian's fonts; and notes struck again.
  std::vector<int> keys;
  for (int key = 55; key <= 84; ++key) keys.push_back(key);
  const std::vector<int> again = {48, 48, 55, 55, 62, 62, 62, 84, 84, 79};
  for (const char* font : {kFluidR3, kTimGM6mb}) {
    SCOPED_TRACE(font);
    // A font that is not installed is passed over, and the other one is still tried.
    if (!std::filesystem::exists(font)) continue;
    SetSoundFontPath(font);
    StartSynthesizerLoading();
    // Both tunes must end within the 8 seconds pulled below, counting the last note twice: the 30
    // keys take 31 × 0.25 = 7.75 seconds, the 10 repeated notes 11 × 0.5 = 5.5 seconds. A longer
    // list or slower notes would need more audio.
    for (const auto& [notes, noteUs] : {std::pair{keys, 250000}, std::pair{again, 500000}}) {
      TSequencer sequencer;
      sequencer.Open(PianoNotes(notes, noteUs));
      sequencer.Play();
      // The second font is named while the process already holds the first, so this also shows
      // that a new path replaces the loaded font.
      EXPECT_EQ(LoadedSynthesizer(44100)->SoundFont(), font);
      EXPECT_EQ(EstimateNotes(host().PullAudio(44100 * 8), 44100), notes);
    }
  }
}

TEST_F(SynthesizerTest, UnusableGivenFontIsNamedWithWhy) {
  TTempFolder folder;
  const std::string dir = folder.Path().string();
  const std::string text = folder.Write("notes.sf2", "not a sound font");
  const struct {
    std::string Path;
    const char* Why;
  } cases[] = {
      {dir + "/missing.sf2", "there is no such file"},
      {dir, "it is not a file"},
      {text, "it is not a SoundFont file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    SetSoundFontPath(c.Path);
    TSequencer sequencer;
    try {
      sequencer.Open(PianoNotes({60}));
      // Reached only if Open returns without throwing; FAIL then leaves the whole test, and the
      // remaining cases are not tried.
      FAIL() << "opened with an unusable sound font";
    } catch (const EMediaError& e) {
      EXPECT_NE(e.Message().find("The sound font " + c.Path + " cannot be used"), std::string::npos)
          << e.Message();
      EXPECT_NE(e.Message().find(c.Why), std::string::npos) << e.Message();
    }
    // An Open that throws must leave the sequencer closed, not half open.
    EXPECT_FALSE(sequencer.IsOpen());
  }
  // After three failures, a reset path must let a new sequencer open: an earlier error is not held
  // against later songs.
  SetSoundFontPath("");
  TSequencer sequencer;
  sequencer.Open(PianoNotes({60}));
  EXPECT_TRUE(sequencer.IsOpen());
}

}  // namespace
