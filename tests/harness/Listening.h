// Listening to the headless host's sound output as a sound card would take it, and
// checking what was heard against a scale text.
//
//   TListener ear(host());
//   ui.DoubleClick(*Panel2);
//   EXPECT_TRUE(SoundsScale(EstimateNotes(ear.ListenUntilQuiet(), kAudioRate), "G A ... G "));
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "platform/host/HeadlessHost.h"

// The headless host's output rate.
inline constexpr int kAudioRate = kAudioSampleRate;

class TListener {
 public:
  explicit TListener(THeadlessHost& host) : host_(host) {}

  // The next `ms` milliseconds of sound, interleaved stereo, pulled in 256-frame buffers;
  // the virtual clock moves on by each buffer's length, and the messages posted meanwhile
  // (the end-of-song notice comes that way) are handled after each.
  std::vector<float> Listen(int ms);
  // Sound until `done` holds after a buffer, or `maxMs` milliseconds of it.
  std::vector<float> ListenUntil(const std::function<bool()>& done, int maxMs);

 private:
  THeadlessHost& host_;
  long long frames_ = 0;  // pulled so far; the clock follows them
};

// No sample louder than -60 dBFS.
bool Silent(const std::vector<float>& stereo);

// The pitch classes (0 for C to 11 for B) of a scale text's note names, "F# G# A ".
std::vector<int> PitchClasses(std::string_view scale);
// The notes heard are the scale text's: as many, of its pitch classes in its order, each
// higher than the one before.
::testing::AssertionResult SoundsScale(const std::vector<int>& heard, std::string_view scale);
