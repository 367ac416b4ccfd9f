// The real program sounds through SDL2's audio: on the virtual X server, with SDL's disk
// audio driver writing to a file what a sound card would play, a real drag uncovers the
// circle, a real click ticks "play major scale" and a real double click on G plays
// G A B C D E F# G, which the file holds note for note. Each is started from another
// folder than its own: the build's program finds its scale files beside it, an installed
// copy started from / finds them in its data folder. SIGTERM while it sounds ends the
// program well.
#include <signal.h>

#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/DiskAudio.h"
#include "tests/e2e/InstalledProgram.h"
#include "tests/e2e/MainWindowE2e.h"
#include "tests/harness/Listening.h"
#include "tests/harness/PitchEstimate.h"
#include "tests/support/TempFolder.h"

namespace {

class ScaleSoundE2eTest : public MainWindowE2eTest {
 protected:
  // Ticks "play major scale" in `program` started in `workDir`, double-clicks G and
  // listens.
  void ExpectTheScaleOfG(const std::string& program, const std::string& workDir) {
    const TTempFolder folder;
    const std::string file = (folder.Path() / "sound.raw").string();
    Start(program, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + file}, {}, workDir);
    UncoverAndTickMajor();
    if (HasFatalFailure()) return;
    const TKeyRow& g = *FindKeyRow("Panel2");
    DoubleClick(g.Left + 16, g.Top + 16);
    EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) { return FieldsShow(s); }))
        << "the three texts did not show";

    // The scale lasts 4.5 seconds from the double click; the output opened with it.
    ASSERT_TRUE(WaitForDiskSound(file, 5.5)) << "the sound output wrote too little";
    EXPECT_TRUE(SoundsScale(EstimateNotes(ReadDiskSound(file), kAudioRate), "G A B C D E F# G "));
    X().RequestClose(window_);
    EXPECT_EQ(program_->Wait(10000), 0);
  }
};

TEST_F(ScaleSoundE2eTest, TickingPlayMajorAndDoubleClickingGSoundsItsScale) {
  const TTempFolder elsewhere;
  ExpectTheScaleOfG(TONMIRA_PROGRAM, elsewhere.Path().string());
}

// As at the session's end: through the window's close handler, and with status 0.
TEST_F(ScaleSoundE2eTest, SigtermWhileAScaleSoundsEndsTheProgramWithZero) {
  const TTempFolder folder;
  const std::string file = (folder.Path() / "sound.raw").string();
  Start(TONMIRA_PROGRAM, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + file});
  UncoverAndTickMajor();
  if (HasFatalFailure()) return;
  const TKeyRow& g = *FindKeyRow("Panel2");
  DoubleClick(g.Left + 16, g.Top + 16);
  ASSERT_TRUE(WaitForDiskSound(file, 1.0)) << "the sound output wrote too little";
  ASSERT_FALSE(Silent(ReadDiskSound(file))) << "the scale did not sound";
  program_->Signal(SIGTERM);
  EXPECT_EQ(program_->Wait(10000), 0);
}

TEST_F(ScaleSoundE2eTest, InstalledAndStartedFromTheRootItPlaysTheScaleFromItsDataFolder) {
  const TInstalledProgram installed;
  ExpectTheScaleOfG(installed.Path(), "/");
}

}  // namespace
