// The SDL host's sound output, seen through the probe playing a tone: it reaches the
// device in 256-frame buffers, notices from the audio thread reach the window thread,
// and a machine without sound or a device that goes away stops the sound, never the
// program.
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/E2eTest.h"
#include "tests/e2e/SdlHostProbe.h"
#include "tests/support/SoundServer.h"

namespace {

class SdlHostSoundTest : public TE2eTest {
 protected:
  // Starts the probe with its tone; the line it gave about the sound output.
  std::string StartProbe(const std::vector<std::string>& env) {
    probe_ = &Launch(SDL_HOST_PROBE, {"60", "sound"}, env);
    const auto lines = probe_->ReadUntil("Audio", 20000);
    window_ = X().WaitForWindow(kProbeTitle);
    return lines ? lines->back() : "";
  }
  // The lines the probe says within `ms`.
  std::vector<std::string> LinesWithin(int ms) {
    std::vector<std::string> lines;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return lines;
      if (auto line = probe_->ReadLine(static_cast<int>(left.count()))) lines.push_back(*line);
    }
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // The probe still takes input and ends well when asked to.
  void ExpectTheProbeCarriesOn() {
    const TWindowGeometry g = X().Geometry(window_);
    X().Click(g.Left + 50, g.Top + 50);
    EXPECT_TRUE(probe_->ReadUntil("MouseDown", 10000)) << "the probe stopped taking input";
    X().RequestClose(window_);
    EXPECT_EQ(probe_->Wait(10000), 0);
  }

  TProcess* probe_ = nullptr;
  unsigned long window_ = 0;
};

TEST_F(SdlHostSoundTest, ToneReachesTheDeviceAndTheAudioThreadsNoticesTheWindow) {
  TTempFolder folder;
  const std::string file = (folder.Path() / "sound.raw").string();
  EXPECT_EQ(StartProbe({"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + file}), "Audio 44100 256");
  // Six tenths of a second, more than is read back.
  for (int tenth = 0; tenth < 6; ++tenth)
    ASSERT_TRUE(probe_->ReadUntil("Sounding", 10000)) << "no notice from the audio thread";
  X().RequestClose(window_);
  EXPECT_EQ(probe_->Wait(10000), 0);

  std::ifstream in(file, std::ios::binary);
  std::vector<float> sound(2 * 44100);
  in.read(reinterpret_cast<char*>(sound.data()), static_cast<std::streamsize>(sound.size() * 4));
  sound.resize(static_cast<size_t>(in.gcount()) / 4);
  // The device may ask for a buffer or two before the tone's render takes over.
  size_t start = 0;
  while (start < sound.size() && std::fabs(sound[start]) < 0.001f) start += 2;
  ASSERT_GE(sound.size(), start + 44100) << "too little sound";
  float peak = 0;
  int rises = 0;  // upward zero crossings of the left channel, over half a second
  for (size_t i = start + 2; i < start + 44100; i += 2) {
    peak = std::max(peak, std::fabs(sound[i]));
    if (sound[i - 2] < 0 && sound[i] >= 0) ++rises;
  }
  EXPECT_NEAR(peak, 0.25f, 0.01f);
  EXPECT_NEAR(rises, 220, 2) << "not the 440 Hz tone over half a second";
}

TEST_F(SdlHostSoundTest, NoSoundOutputSaysWhyAndTheProgramCarriesOn) {
  const std::string said = StartProbe({"SDL_AUDIODRIVER=no_such_driver"});
  EXPECT_TRUE(said.starts_with("AudioError cannot open the sound output: ")) << said;
  EXPECT_GT(said.size(), std::string("AudioError cannot open the sound output: ").size())
      << "SDL's reason is missing";
  ExpectTheProbeCarriesOn();
}

TEST_F(SdlHostSoundTest, LostSoundServerStopsTheSoundAndNotTheProgram) {
  if (!TSoundServer::Installed()) GTEST_SKIP() << "PulseAudio is not installed";
  TSoundServer server;
  EXPECT_EQ(StartProbe(server.ClientEnv()), "Audio 44100 256");
  EXPECT_TRUE(probe_->ReadUntil("Sounding", 10000));
  server.Kill();
  EXPECT_TRUE(probe_->ReadUntil("AudioLost", 10000)) << "the lost output was not told";
  EXPECT_FALSE(Has(LinesWithin(1000), "Sounding")) << "the sound went on without a server";
  ExpectTheProbeCarriesOn();
}

}  // namespace
