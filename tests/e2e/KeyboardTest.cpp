// The real program worked with the keyboard alone, real keys through the virtual X
// server and no mouse at all: Enter lifts the cover, Tab and the space bar tick "play
// major scale", Tab and Right bring the keyboard to G, whose disc then wears the dotted
// focus frame, and Enter chooses G: its texts show and its scale sounds, through SDL's
// disk audio driver, which writes to a file what a sound card would play.
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/DiskAudio.h"
#include "tests/e2e/MainWindowE2e.h"
#include "tests/harness/Listening.h"
#include "tests/harness/PitchEstimate.h"
#include "tests/support/TempFolder.h"

namespace {

class KeyboardE2eTest : public MainWindowE2eTest {
 protected:
  // The focus frame's dots at the disc's corners: the face colour inverted.
  bool FramedDisc(const TScreenshot& s, const TKeyRow& row) const {
    const uint32_t dot = kFace ^ 0xFFFFFF;
    return AtDisc(s, row, 0, 0) == dot && AtDisc(s, row, 32, 32) == dot &&
           AtDisc(s, row, 1, 0) == kFace;
  }
};

TEST_F(KeyboardE2eTest, KeysAloneLiftTheCoverTickABoxAndChooseGWhichShowsAndSounds) {
  const TTempFolder folder;
  const std::string sound = (folder.Path() / "sound.raw").string();
  Start(TONMIRA_PROGRAM, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound});
  ASSERT_TRUE(X().WaitForFocus(window_)) << "the window did not get the keyboard at start";
  // The first frame: the cover's raised top-left corner over the window's face.
  ASSERT_TRUE(WaitForScreen(
      [&](const TScreenshot& s) { return At(s, 0, 8) == kWhite && At(s, 300, 200) == kFace; }));
  const TKeyRow& c = *FindKeyRow("Panel1");
  const TKeyRow& g = *FindKeyRow("Panel2");

  X().Key("Return");
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return AllDiscsShow(s); }))
      << "Enter did not lift the cover";
  X().Key("Tab");
  X().Key("space");
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return Ticked(s, kMajorBox); }))
      << "Tab and the space bar did not tick \"play major scale\"";
  X().Key("Tab");
  X().Key("Tab");
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return FramedDisc(s, c); }))
      << "Tab did not come to the circle on C";
  X().Key("Right");
  ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) {
    return FramedDisc(s, g) && !FramedDisc(s, c);
  })) << "Right did not move the frame from C to G";
  EXPECT_FALSE(FieldsShow(Screen())) << "moving chooses nothing";

  X().Key("Return");
  EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) { return FieldsShow(s); }))
      << "Enter on G did not show its texts";
  // The scale lasts 4.5 seconds from the key; the output opened with it.
  ASSERT_TRUE(WaitForDiskSound(sound, 5.5)) << "the sound output wrote too little";
  EXPECT_TRUE(SoundsScale(EstimateNotes(ReadDiskSound(sound), kAudioRate), "G A B C D E F# G "));

  X().Key("F10");
  X().Key("Down");
  X().Key("Return");
  EXPECT_EQ(program_->Wait(10000), 0) << "File, Close by the keyboard ends the program";
}

}  // namespace
