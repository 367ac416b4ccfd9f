// The real program where scales cannot sound: no sound output (SDL's audio driver is one
// that does not exist), a sound font given with --soundfont that is no sound font, no
// sound font installed (Debian's folder of them hidden behind an empty one in a mount
// namespace of the program's own), no FluidSynth installed (its library hidden behind an
// empty file the same way; the program opens it only to play), and the sound server lost
// while a scale sounds. It starts as ever; with "play major scale" ticked a real double
// click shows its key's texts and an error box; once the box is closed the window answers
// again, the next double click the same way, and the window's close ends the program
// with 0.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/MainWindowE2e.h"
#include "tests/e2e/RecordedSound.h"
#include "tests/harness/Listening.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempFolder.h"

namespace {

struct TSoundFault {
  const char* Name;
  std::vector<std::string> Env;
  bool NotASoundFont = false;  // --soundfont names a text file
  // A shell command run as root in the program's own mount namespace before it starts.
  const char* Hide = nullptr;
};

constexpr const char* kHideSoundFonts = "mount -t tmpfs none /usr/share/sounds/sf2";
constexpr const char* kHideFluidSynth =
    "mount --bind /dev/null \"$(/sbin/ldconfig -p | sed -n 's/^\\s*libfluidsynth\\.so\\.3 "
    ".*=> //p' | head -n 1)\"";

// Whether the program runs SDL's playback thread (SDLAudioP<device>), which SDL ends
// when the device closes.
bool PlaysToADevice(pid_t pid) {
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (std::getline(comm, name) && name.starts_with("SDLAudioP")) return true;
  }
  return false;
}

void PrintTo(const TSoundFault& fault, std::ostream* os) {
  *os << fault.Name;
}

class SoundFaultsE2eTest : public MainWindowE2eTest {
 protected:
  // Closes the error box that a double click on the disc brought up, after the disc's
  // texts showed.
  void ExpectTextsAndErrorBox(const TKeyRow& row) {
    const TScreenshot before = Screen();
    DoubleClick(row.Left + 16, row.Top + 16);
    EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) {
      return FieldsShow(s) && !SameFields(s, before);
    })) << "the texts of "
        << row.Disc << " did not show";
    const unsigned long box = X().WaitForWindow("Error");
    ASSERT_NE(box, 0u) << "no error box for " << row.Disc;
    X().RequestClose(box);
    ASSERT_TRUE(X().WaitForFocus(window_)) << "the keyboard did not come back to the window";
  }

  bool SameFields(const TScreenshot& a, const TScreenshot& b) const {
    for (const TBox& field : kFields)
      for (int y = field.Top; y < field.Top + field.Height; ++y)
        for (int x = field.Left; x < field.Left + field.Width; ++x)
          if (At(a, x, y) != At(b, x, y)) return false;
    return true;
  }
};

class SoundFaultCases : public SoundFaultsE2eTest,
                        public ::testing::WithParamInterface<TSoundFault> {};

TEST_P(SoundFaultCases, TheTextsShowTheBoxSaysSoAndTheProgramCarriesOn) {
  const TSoundFault& fault = GetParam();
  const TTempFolder folder;
  std::vector<std::string> args;
  if (fault.NotASoundFont) args = {"--soundfont", folder.Write("notes.sf2", "G A B C\n")};
  if (fault.Hide) {
    const std::vector<std::string> unshare{"unshare", "--user", "--map-root-user",
                                           "--mount", "sh",     "-c"};
    const std::string hide = fault.Hide;
    std::vector<std::string> trial = unshare;
    trial.push_back(hide);
    if (!TProcess::Installed("unshare") || TProcess(trial, {.QuietStderr = true}).Wait(10000) != 0)
      GTEST_SKIP() << "this machine gives no mount namespace to hide files in";
    // The program runs from its own folder, where its scale files are.
    std::vector<std::string> run(unshare.begin() + 1, unshare.end());
    run.push_back(hide + " && cd \"${0%/*}\" && exec \"$0\"");
    run.push_back(TONMIRA_PROGRAM);
    Start("unshare", fault.Env, run);
  } else {
    Start(TONMIRA_PROGRAM, fault.Env, args);
  }
  if (HasFatalFailure()) return;
  UncoverAndTickMajor();
  if (HasFatalFailure()) return;
  ExpectTextsAndErrorBox(*FindKeyRow("Panel2"));
  ExpectTextsAndErrorBox(*FindKeyRow("Panel3"));
  X().RequestClose(window_);
  EXPECT_EQ(program_->Wait(10000), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SoundFaultCases,
    ::testing::Values(
        TSoundFault{"NoSoundOutput", {"SDL_AUDIODRIVER=nonexistent"}},
        TSoundFault{"NotASoundFont", {"SDL_AUDIODRIVER=dummy"}, true},
        TSoundFault{"NoSoundFontInstalled", {"SDL_AUDIODRIVER=dummy"}, false, kHideSoundFonts},
        TSoundFault{"NoFluidSynthInstalled", {"SDL_AUDIODRIVER=dummy"}, false, kHideFluidSynth}),
    [](const auto& param) { return std::string(param.param.Name); });

// The sound server dies while a scale sounds, as when a sound card is unplugged: the
// sound stops, the program carries on, and a double click that cannot reach the sound
// says so.
TEST_F(SoundFaultsE2eTest, TheSoundServerLostWhileAScaleSoundsLeavesTheProgramAnswering) {
  if (!TSoundServer::Installed()) GTEST_SKIP() << "PulseAudio is not installed";
  TSoundServer server;
  Start(TONMIRA_PROGRAM, server.ClientEnv());
  UncoverAndTickMajor();
  if (HasFatalFailure()) return;
  server.StartRecording();
  const TKeyRow& g = *FindKeyRow("Panel2");
  DoubleClick(g.Left + 16, g.Top + 16);
  EXPECT_TRUE(server.WaitForRecording([](const std::vector<float>& f) {
    return SoundingFor(f, 1000);
  })) << "G's scale did not sound";
  server.Kill();
  // The program lets go of the lost output: SDL's playback thread ends with its device.
  ASSERT_TRUE(WaitUntil([&] { return !PlaysToADevice(program_->Pid()); }))
      << "the program held on to the lost output";

  ExpectTextsAndErrorBox(*FindKeyRow("Panel3"));
  ExpectTextsAndErrorBox(*FindKeyRow("Panel1"));
  X().RequestClose(window_);
  EXPECT_EQ(program_->Wait(10000), 0);
}

}  // namespace
