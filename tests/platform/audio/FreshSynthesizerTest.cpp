// Each song starts from the synthesizer's power-on state: after a song that changes
// every setting a channel has, on the first channel and the drum channel, the G major
// scale sounds exactly as it does on a synthesizer just loaded, as in a fresh process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/MediaFile.h"
#include "platform/audio/Sequencer.h"
#include "platform/audio/SongRenderer.h"
#include "platform/audio/Synthesizer.h"
#include "tests/harness/PitchEstimate.h"
#include "tests/platform/audio/AudioTest.h"

namespace {

constexpr int kRate = kAudioSampleRate;
constexpr int kBuffer = 256;
const std::vector<int> kGMajor = {67, 69, 71, 72, 74, 76, 78, 79};

// Everything a song can change on a channel: the instrument (bank and program),
// volume, expression, pan, modulation, the pedals, pitch bend and its range, fine and
// coarse tuning, a non-registered parameter left selected, the pressures. The notes it
// strikes are held by the pedal until the song ends.
TMidiSong EverySetting() {
  TMidiSong song;
  for (const uint8_t c : {uint8_t{0}, uint8_t{9}}) {
    const auto cc = [&](uint8_t controller, uint8_t value) {
      song.Events.push_back({0, static_cast<uint8_t>(0xB0 | c), controller, value});
    };
    cc(0, 1);   // bank select
    cc(32, 1);  // its least significant byte
    song.Events.push_back(
        {0, static_cast<uint8_t>(0xC0 | c), c == 9 ? uint8_t{25} : uint8_t{40}, 0});
    for (const uint8_t pedal : {64, 65, 66, 67, 68, 69}) cc(pedal, 127);
    cc(7, 30);   // volume
    cc(11, 40);  // expression
    cc(10, 0);   // pan
    cc(1, 127);  // modulation
    cc(5, 127);  // portamento time
    cc(74, 0);   // brightness
    // Registered parameters: pitch bend range 12 semitones, fine tuning up, coarse
    // tuning up 5 semitones.
    for (const auto& [parameter, value] : {std::pair{0, 12}, {1, 127}, {2, 69}}) {
      cc(101, 0);
      cc(100, static_cast<uint8_t>(parameter));
      cc(6, static_cast<uint8_t>(value));
    }
    // A non-registered parameter (a SoundFont generator offset to FluidSynth: the filter's
    // cut-off), left selected.
    cc(99, 120);
    cc(98, 8);
    cc(6, 0);
    song.Events.push_back({0, static_cast<uint8_t>(0xE0 | c), 127, 127});
    song.Events.push_back({0, static_cast<uint8_t>(0xD0 | c), 90, 0});
    for (int i = 0; i < 6; ++i) {
      const auto note = static_cast<uint8_t>((c == 9 ? 36 : 60) + i);
      const uint64_t at = 100000 + 150000 * static_cast<uint64_t>(i);
      song.Events.push_back({at, static_cast<uint8_t>(0x90 | c), note, 110});
      song.Events.push_back({at + 10000, static_cast<uint8_t>(0xA0 | c), note, 100});
      song.Events.push_back({at + 100000, static_cast<uint8_t>(0x80 | c), note, 0});
    }
  }
  std::stable_sort(song.Events.begin(), song.Events.end(),
                   [](const TMidiEvent& a, const TMidiEvent& b) { return a.TimeUs < b.TimeUs; });
  song.DurationUs = 1200000;
  return song;
}

// `song` on a synthesizer just loaded, as the first song of a fresh process plays.
std::vector<float> OnFreshSynthesizer(const TMidiSong& song, int frames) {
  const std::shared_ptr<TSynthesizer> synth = LoadSynthesizer("", kRate);
  TSongRenderer renderer;
  renderer.SetSynthesizer(synth.get());
  renderer.Start(&song, 1);
  std::vector<float> out(2 * static_cast<size_t>(frames));
  for (int done = 0; done < frames; done += kBuffer) renderer.Render(&out[2 * done], kBuffer);
  return out;
}

double Rms(const std::vector<float>& s) {
  double sum = 0;
  for (const float v : s) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(std::max<size_t>(s.size(), 1)));
}

// How far below `b` the difference between the two lies, in dB.
double DifferenceBelow(const std::vector<float>& a, const std::vector<float>& b) {
  std::vector<float> difference(std::min(a.size(), b.size()));
  for (size_t i = 0; i < difference.size(); ++i) difference[i] = a[i] - b[i];
  return 20 * std::log10(Rms(b) / Rms(difference));
}

class FreshSynthesizerTest : public AudioTest {};

TEST_F(FreshSynthesizerTest, ScaleAfterASongThatChangedEverySettingSoundsAsInAFreshProcess) {
  const TMidiSong scale = LoadMidiFile("gmaj.mid");
  const int frames = 6 * kRate / kBuffer * kBuffer;
  const std::vector<float> fresh = OnFreshSynthesizer(scale, frames);
  ASSERT_EQ(EstimateNotes(fresh, kRate), kGMajor);

  struct TCase {
    const char* Name;
    double PlayedSeconds;  // of the song that changes everything, before the scale
    bool Stopped;
  };
  for (const TCase& c : {TCase{"played to its end", 4.0, false},
                         TCase{"cut off by Stop while its notes sound", 0.5, true}}) {
    SCOPED_TRACE(c.Name);
    TSequencer sequencer;
    sequencer.Open(EverySetting());
    sequencer.Play();
    host().PullAudio(static_cast<int>(c.PlayedSeconds * kRate) / kBuffer * kBuffer);
    if (c.Stopped) sequencer.Stop();
    host().PullAudio(kBuffer * 4);
    RunPostedTasks();
    sequencer.Open(scale);
    sequencer.Play();
    const std::vector<float> heard = host().PullAudio(frames);
    EXPECT_EQ(EstimateNotes(heard, kRate), kGMajor);
    EXPECT_NEAR(20 * std::log10(Rms(heard) / Rms(fresh)), 0.0, 0.1) << "dB from the fresh level";
    EXPECT_GT(DifferenceBelow(heard, fresh), 60.0) << "not the fresh synthesizer's sound";
  }
}

}  // namespace
