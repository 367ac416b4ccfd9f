// The staff and keyboard window as the real program draws it on a virtual X server, at
// 1x and with --scale 2, for several keys and each form of the scale: the keyboard shows
// exactly the scale's keys marked, the key note's apart; at 2x the staff and the names are
// drawn at the screen's own resolution, not enlarged. Each picture of the window is saved
// in the build folder (staff-window/<scale>x-<key>-<form>.png) for a person to look at.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/key_table.h"
#include "controls/PianoKeyboard.h"
#include "music/NoteNaming.h"
#include "music/Scale.h"
#include "platform/forms/Menus.h"
#include "tests/e2e/MainWindowE2e.h"
#include "tools/PngEncoder.h"

namespace {

// The window's parts in its client area, as it lays them out: the staff view, the scale's
// radio group with its buttons two to a column, and the keyboard with its row of names
// above the keys.
constexpr TBox kStaffView{8, 28, 420, 190};
constexpr TBox kScaleChoice{8, 224, 262, 84};
constexpr TBox kPiano{7, 318, 421, 100};
constexpr int kNameRow = 17;
constexpr int kWhiteWidth = 30;

// Down the white keys of an octave, from C: the step of each.
constexpr int kWhiteSteps[] = {0, 2, 4, 5, 7, 9, 11};
constexpr bool kBlack[12] = {false, true,  false, true,  false, false,
                             true,  false, true,  false, true,  false};

struct TShot {
  const char* Disc;
  TScaleKind Kind;
  const char* Name;
};

const TShot kShots[] = {
    {"Panel2", TScaleKind::Major, "g-major"},
    {"Panel2", TScaleKind::NaturalMinor, "e-natural-minor"},
    {"Panel2", TScaleKind::HarmonicMinor, "e-harmonic-minor"},
    {"Panel2", TScaleKind::MelodicMinor, "e-melodic-minor"},
    {"Panel7", TScaleKind::HarmonicMinor, "d-sharp-harmonic-minor"},
    {"Panel8", TScaleKind::MelodicMinor, "a-sharp-melodic-minor"},
    {"Panel13", TScaleKind::NaturalMinor, "b-flat-natural-minor"},
    {"Panel15", TScaleKind::Major, "c-flat-major"},
};

class StaffWindowDrawnE2eTest : public TE2eTest, public ::testing::WithParamInterface<int> {
 protected:
  StaffWindowDrawnE2eTest() {
    // Room beside the main window for the staff window, at its size times the scale.
    screenWidth_ = 1280 * GetParam();
    screenHeight_ = 720 * GetParam();
  }
  int Scale() const { return GetParam(); }

  int MainX(int x) const { return main_.Left + x * Scale(); }
  int MainY(int y) const { return main_.Top + (kMenuBarHeight + y) * Scale(); }
  int StaffX(int x) const { return staff_.Left + x * Scale(); }
  int StaffY(int y) const { return staff_.Top + y * Scale(); }

  // The face each key of the keyboard should show for the scale: its colour at a point
  // of it that no name or other key covers.
  struct TFace {
    int X, Y;
    uint32_t Colour;
  };
  std::vector<TFace> ExpectedFaces(const std::vector<TPitch>& notes) const {
    const int first = notes.front().Midi() - notes.front().Midi() % 12;
    const int blackBottom = kNameRow + (kPiano.Height - kNameRow) * 5 / 8;
    std::vector<TFace> faces;
    for (int i = 0; i < TPianoKeyboard::kKeys; ++i) {
      const int key = first + i, step = i % 12, octave = i / 12;
      int white = 0;
      while (white < 6 && kWhiteSteps[white + 1] <= step) ++white;
      const int whiteLeft = kPiano.Left + (octave * 7 + white) * kWhiteWidth;
      const bool black = kBlack[step];
      bool marked = false, keyNote = false;
      for (const TPitch& p : notes)
        if (p.Midi() == key) {
          marked = true;
          keyNote = keyNote || p.SameNameAs(notes.front());
        }
      TColor colour = black ? clBlack : clWhite;
      if (keyNote)
        colour = black ? TPianoKeyboard::kKeyNoteBlack : TPianoKeyboard::kKeyNoteWhite;
      else if (marked)
        colour = black ? TPianoKeyboard::kMarkedBlack : TPianoKeyboard::kMarkedWhite;
      if (black)
        faces.push_back(
            {whiteLeft + kWhiteWidth, kPiano.Top + (kNameRow + blackBottom) / 2, Rgb(colour)});
      else
        faces.push_back({whiteLeft + 2, kPiano.Top + blackBottom + 2, Rgb(colour)});
    }
    return faces;
  }
  bool ShowsFaces(const TScreenshot& s, const std::vector<TFace>& faces) const {
    for (const TFace& f : faces)
      if (s.Pixel(StaffX(f.X), StaffY(f.Y)) != f.Colour) return false;
    return true;
  }
  // Squares of a pixel at 1x that hold more than one colour: drawn at the screen's own
  // resolution, which no enlargement of a picture drawn at 1x gives.
  int MixedSquares(const TScreenshot& s, const TBox& box) const {
    int mixed = 0;
    for (int y = box.Top; y < box.Top + box.Height; ++y)
      for (int x = box.Left; x < box.Left + box.Width; ++x) {
        const uint32_t p = s.Pixel(StaffX(x), StaffY(y));
        mixed += s.Pixel(StaffX(x) + 1, StaffY(y)) != p || s.Pixel(StaffX(x), StaffY(y) + 1) != p;
      }
    return mixed;
  }
  void SaveWindow(const TScreenshot& s, const std::string& name) const {
    TRgbaImage image{staff_.Width, staff_.Height, {}};
    for (int y = 0; y < staff_.Height; ++y)
      for (int x = 0; x < staff_.Width; ++x)
        image.Pixels.push_back(0xFF000000 | s.Pixel(staff_.Left + x, staff_.Top + y));
    const std::filesystem::path folder = std::filesystem::path(E2E_ARTIFACT_DIR) / "staff-window";
    std::filesystem::create_directories(folder);
    const std::vector<uint8_t> png = EncodePng(image);
    std::ofstream(folder / (std::to_string(Scale()) + "x-" + name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }

  TWindowGeometry main_, staff_;
};

TEST_P(StaffWindowDrawnE2eTest, EveryFormOfSeveralKeysShowsItsMarkedKeysDrawnAtItsScale) {
  Launch(TONMIRA_PROGRAM, {"--scale", std::to_string(Scale())}, {"SDL_AUDIODRIVER=dummy"});
  const unsigned long window = X().WaitForWindow("Tonmira");
  ASSERT_NE(window, 0u) << "no window titled \"Tonmira\"";
  main_ = X().Geometry(window);
  // The cover, pulled up by its handle.
  X().MoveMouse(MainX(kClientWidth / 2), MainY(389));
  X().ButtonDown();
  for (int y = 389 - 16; y > 12; y -= 16) X().MoveMouse(MainX(kClientWidth / 2), MainY(y));
  X().MoveMouse(MainX(kClientWidth / 2), MainY(12));
  X().ButtonUp();
  X().Key("F10");
  X().Key("Right");
  X().Key("Down");
  X().Key("Return");
  const unsigned long staff = X().WaitForWindow("Tonmira: C major");
  ASSERT_NE(staff, 0u) << "View > Staff and keyboard opened no window";
  staff_ = X().Geometry(staff);

  for (const TShot& shot : kShots) {
    SCOPED_TRACE(shot.Name);
    const TKeyRow& row = *FindKeyRow(shot.Disc);
    X().DoubleClick(MainX(row.Left + 16), MainY(row.Top + 16));
    const TKey key = CircleOfFifths()[static_cast<size_t>(&row - kKeyTable.data())];
    const std::string title = "Tonmira: " + TNoteNaming::English().Written(key.Tonic) + " major";
    ASSERT_NE(X().WaitForWindow(title), 0u) << title;
    // The scale's radio buttons: two rows in two columns of 123 by 32 pixels, 8 pixels in
    // from the group's sides and below its caption.
    const int index = static_cast<int>(shot.Kind);
    X().Click(StaffX(kScaleChoice.Left + 69 + 123 * (index / 2)),
              StaffY(kScaleChoice.Top + 32 + 32 * (index % 2)));
    const std::vector<TFace> faces =
        ExpectedFaces(ScaleOverOctave(ScaleTonic(key, shot.Kind), shot.Kind));
    ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return ShowsFaces(s, faces); }))
        << "the keyboard does not show the scale's keys";
    const TScreenshot& s = Screen();
    SaveWindow(s, shot.Name);
    if (Scale() > 1) {
      EXPECT_GT(MixedSquares(s, kStaffView), 300) << "the staff is only enlarged";
      EXPECT_GT(MixedSquares(s, {kPiano.Left, kPiano.Top, kPiano.Width, kNameRow}), 20)
          << "the black keys' names are only enlarged";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, StaffWindowDrawnE2eTest, ::testing::Values(1, 2),
                         [](const auto& scale) { return "x" + std::to_string(scale.param); });

}  // namespace
