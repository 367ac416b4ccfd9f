// A screen reader hears every key first, as the window system describes it, and what it
// takes for a command of its own (and the character that key types) the window never
// sees; a key the platform has no code for reaches the reader alone.
#include <set>
#include <vector>

#include "controls/BtChkBox.h"
#include "controls/SlidePan.h"
#include "tests/app/MainWindowFixture.h"

namespace {

constexpr uint32_t kReturn = 0xFF0D, kSpace = 0x20, kInsert = 0xFF63;

class TReaderKeys : public TAccessibilityListener {
 public:
  TReaderKeys() { SetAccessibilityListener(this); }
  ~TReaderKeys() override { SetAccessibilityListener(nullptr); }
  void Changed(TObject&, TAccessibleChange) override {}
  bool KeyTaken(const TAccessibleKey& key) override {
    Heard.push_back(key);
    return Takes.contains(key.Keysym);
  }
  std::set<uint32_t> Takes;
  std::vector<TAccessibleKey> Heard;
};

class TReaderKeysTest : public TMainWindowTest {
 protected:
  // A key pressed and let go, described as X describes it, with the character it types
  // between, as the SDL host brings them.
  void Press(uint16_t code, uint32_t keysym, const char* text, char typed = 0) {
    THostEvent e{.Window = Form().Window()->HostWindow(),
                 .Key = code,
                 .Keysym = keysym,
                 .Keycode = 36,
                 .KeyState = 0x10,
                 .KeyText = text};
    e.Type = THostEventType::KeyDown;
    Ui().Host().Post(e);
    if (typed) Ui().Host().Post({.Type = THostEventType::Char, .Window = e.Window, .Char = typed});
    e.Type = THostEventType::KeyUp;
    Ui().Host().Post(e);
    Ui().Process();
  }
  TSlidePanel& Cover() { return Get<TSlidePanel>("SlidePanel1"); }
};

TEST_F(TReaderKeysTest, TheReaderHearsEachKeyFirstAndWhatItTakesGoesNoFurther) {
  TReaderKeys reader;
  Press(vkReturn, kReturn, "Return");
  EXPECT_EQ(Cover().Height(), 8) << "a key the reader leaves lifts the cover";
  ASSERT_EQ(reader.Heard.size(), 2u);
  EXPECT_TRUE(reader.Heard[0].Press);
  EXPECT_FALSE(reader.Heard[1].Press);
  for (const TAccessibleKey& k : reader.Heard) {
    EXPECT_EQ(k.Keysym, kReturn);
    EXPECT_EQ(k.Keycode, 36);
    EXPECT_EQ(k.State, 0x10u);
    EXPECT_EQ(k.Text, "Return");
  }

  reader.Takes = {kReturn};
  Press(vkReturn, kReturn, "Return");
  EXPECT_EQ(Cover().Height(), 8) << "a key the reader takes does not lower it";

  reader.Heard.clear();
  Press(0, kInsert, "Insert");
  EXPECT_EQ(reader.Heard.size(), 2u) << "a key without the platform's code reaches the reader";

  // The space bar ticks a box through the character it types.
  Ui().Tab();
  ASSERT_EQ(Form().Window()->Focused(), Form().BitCheckBox1);
  reader.Takes = {kSpace};
  Press(vkSpace, kSpace, " ", ' ');
  EXPECT_FALSE(Form().BitCheckBox1->Checked()) << "the character of a key taken was typed";
  reader.Takes.clear();
  Press(vkSpace, kSpace, " ", ' ');
  EXPECT_TRUE(Form().BitCheckBox1->Checked());
}

}  // namespace
