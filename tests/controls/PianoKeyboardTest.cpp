// The piano keyboard: where its 24 keys stand, the faces of marked keys, of the key
// note's and of lit ones, the names drawn where each key's name belongs, and the key
// note's name set apart in bold; at 1x and on a high-density screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "controls/PianoKeyboard.h"
#include "tests/harness/Harness.h"

namespace {

constexpr TColor kFormColor = RGB(40, 160, 200);
constexpr bool kBlack[12] = {false, true,  false, true,  false, false,
                             true,  false, true,  false, true,  false};

bool IsDark(TColor c) {
  return (c & 0xFF) < 100 && (c >> 8 & 0xFF) < 100 && (c >> 16 & 0xFF) < 100;
}

bool IsBlack(int key) {
  return kBlack[key % 12];
}

// G major from the G above middle C, as a scale of it marks the keyboard.
std::vector<TPianoKeyboard::TMark> GMajor() {
  const std::vector<std::pair<int, const char*>> notes = {
      {67, "G"}, {69, "A"}, {71, "B"}, {72, "C"}, {74, "D"}, {76, "E"}, {78, "F#"}, {79, "G"}};
  std::vector<TPianoKeyboard::TMark> marks;
  for (const auto& [key, name] : notes) marks.push_back({key, name, key == 67 || key == 79});
  return marks;
}

class PianoKeyboardTest : public PlatformTest, public ::testing::WithParamInterface<int> {
 protected:
  PianoKeyboardTest() : PlatformTest(GetParam()) {}
  void SetUp() override {
    PlatformTest::SetUp();
    form_ = new TForm(Application);
    form_->SetClientSize(440, 140);
    form_->SetColor(kFormColor);
    piano_ = new TPianoKeyboard(form_);
    piano_->SetParent(form_);
    piano_->SetBounds(10, 10, 421, 110);
    form_->Show();
    ui_.emplace(host(), *form_);
    ui_->Process();
  }

  TPianoKeyboard& Piano() { return *piano_; }
  TUi& Ui() { return *ui_; }

  // A point of the key's face that no name, frame or other key covers: for a white key
  // just below the black keys at its left, for a black key its middle.
  TPoint FacePoint(int key) {
    const TRect r = piano_->KeyRect(key);
    if (IsBlack(key)) return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    const int blackBottom = piano_->KeyRect(piano_->FirstKey() + 1).Bottom;
    return {r.Left + 2, blackBottom + 2};
  }
  TColor Face(int key) {
    const TPoint p = FacePoint(key);
    return Ui().Pixel(*piano_, p.X, p.Y);
  }
  // The dark pixels of the name's rectangle: lines and the ink of letters.
  int InkIn(int key) {
    const TRect r = piano_->NameRect(key).Intersect(piano_->ClientRect());
    int ink = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) ink += IsDark(Ui().Pixel(*piano_, x, y));
    return ink;
  }

 private:
  TForm* form_ = nullptr;
  TPianoKeyboard* piano_ = nullptr;
  std::optional<TUi> ui_;
};

TEST_P(PianoKeyboardTest, WhiteKeysTileItAndEachBlackKeyStandsAcrossTheLineOfItsNeighbours) {
  for (int key = Piano().FirstKey(); key < Piano().FirstKey() + TPianoKeyboard::kKeys; ++key) {
    SCOPED_TRACE(key);
    const TRect r = Piano().KeyRect(key);
    ASSERT_FALSE(r.IsEmpty());
    EXPECT_TRUE(r.Intersect(Piano().ClientRect()) == r) << "inside the control";
    if (IsBlack(key)) {
      const TRect below = Piano().KeyRect(key - 1), above = Piano().KeyRect(key + 1);
      EXPECT_LT(r.Left, below.Right - 1);
      EXPECT_GT(r.Right, above.Left + 1);
      EXPECT_LT(r.Bottom, below.Bottom) << "shorter than the white keys";
    } else if (key > Piano().FirstKey()) {
      const int before = IsBlack(key - 1) ? key - 2 : key - 1;
      EXPECT_EQ(r.Left, Piano().KeyRect(before).Right - 1) << "sharing its left line";
      EXPECT_EQ(r.Width(), Piano().KeyRect(before).Width());
    }
  }
  EXPECT_TRUE(Piano().KeyRect(Piano().FirstKey() - 1).IsEmpty());
  EXPECT_TRUE(Piano().KeyRect(Piano().FirstKey() + TPianoKeyboard::kKeys).IsEmpty());
}

TEST_P(PianoKeyboardTest, TheFirstKeyIsTheCAtOrBelowTheNumberGivenWithinMidi) {
  const struct {
    int Given, First;
  } cases[] = {{60, 60}, {66, 60}, {59, 48}, {-7, 0}, {127, 96}, {104, 96}};
  for (const auto& c : cases) {
    Piano().SetFirstKey(c.Given);
    EXPECT_EQ(Piano().FirstKey(), c.First) << "given " << c.Given;
  }
}

TEST_P(PianoKeyboardTest, MarkedKeysTheKeyNotesAndLitKeysShowTheirFaces) {
  Piano().SetMarks(GMajor());
  Ui().Process();
  const auto expected = [](int key, bool lit) -> TColor {
    const bool black = IsBlack(key);
    if (lit) return TPianoKeyboard::kLit;
    if (key == 67 || key == 79)
      return black ? TPianoKeyboard::kKeyNoteBlack : TPianoKeyboard::kKeyNoteWhite;
    for (const int marked : {69, 71, 72, 74, 76, 78})
      if (key == marked) return black ? TPianoKeyboard::kMarkedBlack : TPianoKeyboard::kMarkedWhite;
    return black ? clBlack : clWhite;
  };
  const auto expectFaces = [&](const std::vector<int>& lit, const char* when) {
    SCOPED_TRACE(when);
    for (int key = 60; key < 84; ++key) {
      const bool isLit = std::find(lit.begin(), lit.end(), key) != lit.end();
      EXPECT_EQ(Face(key), expected(key, isLit)) << "key " << key;
      EXPECT_EQ(Piano().Lit(key), isLit) << "key " << key;
    }
  };
  expectFaces({}, "marked");
  Piano().SetLit(67, true);
  Piano().SetLit(78, true);
  Piano().SetLit(61, true);  // a key that is not marked lights too
  Piano().SetLit(50, true);  // below the keyboard: nothing
  Ui().Process();
  expectFaces({61, 67, 78}, "three lit");
  Piano().SetLit(67, false);
  Ui().Process();
  expectFaces({61, 78}, "one put out");
  Piano().PutOutAll();
  Ui().Process();
  expectFaces({}, "all put out");
  Piano().SetLit(69, true);
  Piano().SetMarks({});
  Ui().Process();
  for (int key = 60; key < 84; ++key)
    EXPECT_EQ(Face(key), IsBlack(key) ? clBlack : clWhite) << "unmarked, key " << key;
}

TEST_P(PianoKeyboardTest, EachMarkedKeysNameIsDrawnInItsPlaceAndTheKeyNotesInBold) {
  // Without names, a name's place shows only key faces and lines.
  std::vector<int> bare;
  for (int key = 60; key < 84; ++key) bare.push_back(InkIn(key));
  Piano().SetMarks(GMajor());
  Ui().Process();
  for (int key = 60; key < 84; ++key) {
    const bool marked = key == 67 || key == 69 || key == 71 || key == 72 || key == 74 ||
                        key == 76 || key == 78 || key == 79;
    if (marked)
      EXPECT_GT(InkIn(key), bare[key - 60]) << "key " << key << " shows its name";
    else
      EXPECT_EQ(InkIn(key), bare[key - 60]) << "key " << key << " has no name";
  }
  const int bold = InkIn(67);
  std::vector<TPianoKeyboard::TMark> plain = GMajor();
  plain.front().KeyNote = false;
  Piano().SetMarks(plain);
  Ui().Process();
  EXPECT_GT(bold, InkIn(67)) << "the key note's G is bolder than a plain G";
}

INSTANTIATE_TEST_SUITE_P(Scales, PianoKeyboardTest, ::testing::Values(1, 2),
                         [](const auto& scale) { return "x" + std::to_string(scale.param); });

}  // namespace
