// The two play boxes on the main window: their places and settings from the layout
// resource, their own glyphs (8-bit copies of the control's default pictures), and the
// click handlers that keep at most one of them ticked.
#include "controls/BtChkBox.h"
#include "tests/app/MainWindowFixture.h"

namespace {

class TPlayBoxesTest : public TMainWindowTest {
 protected:
  TBitCheckBox& Major() { return *Form().BitCheckBox1; }
  TBitCheckBox& Minor() { return *Form().BitCheckBox2; }

  void ExpectTicked(bool major, bool minor) {
    EXPECT_EQ(Major().State(), major ? cbChecked : cbUnchecked);
    EXPECT_EQ(Minor().State(), minor ? cbChecked : cbUnchecked);
  }
};

std::string BoundMethod(const TComponent& c, const std::string& event) {
  const auto it = c.BoundMethods().find(event);
  return it == c.BoundMethods().end() ? "" : it->second;
}

TEST_F(TPlayBoxesTest, BoxesStandAtTheirPlacesWithTheirCaptionsTabOrderAndHandlers) {
  const struct {
    const char* Name;
    TRect Box;
    const char* Caption;
    int TabOrder;
  } cases[] = {{"BitCheckBox1", Bounds(384, 248, 145, 17), "play major scale", 16},
               {"BitCheckBox2", Bounds(384, 288, 137, 17), "play minor scale", 17}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TBitCheckBox& b = Get<TBitCheckBox>(c.Name);
    EXPECT_EQ(b.Parent(), &Form());
    EXPECT_EQ(Bounds(b.Left(), b.Top(), b.Width(), b.Height()), c.Box);
    EXPECT_EQ(b.Caption(), c.Caption);
    EXPECT_EQ(b.TabOrder(), c.TabOrder);
    EXPECT_TRUE(b.TabStop());
    EXPECT_EQ(BoundMethod(b, "OnClick"), std::string(c.Name) + "Click");
    EXPECT_TRUE(b.OnClick);
    // Everything else keeps the control's defaults.
    EXPECT_EQ(b.State(), cbUnchecked);
    EXPECT_FALSE(b.AllowGrayed());
    EXPECT_EQ(b.Alignment(), taRightJustify);
    EXPECT_TRUE(b.Enabled());
    EXPECT_TRUE(b.Visible());
    EXPECT_TRUE(b.ParentColor());
    EXPECT_TRUE(b.ParentFont());
    EXPECT_EQ(b.CheckedNumGlyphs(), 1);
    EXPECT_EQ(b.GrayedNumGlyphs(), 1);
    EXPECT_EQ(b.UncheckedNumGlyphs(), 1);
  }
  EXPECT_EQ(Get<TWinControl>("SlidePanel1").TabOrder(), 15);
}

TEST_F(TPlayBoxesTest, EachBoxHasItsOwnEightBitGlyphsPixelForPixelTheDefaultPictures) {
  const struct {
    const char* Resource;
    TBitmap* (TBitCheckBox::*Glyph)() const;
  } glyphs[] = {{"CHECKED", &TBitCheckBox::CheckedGlyph},
                {"GRAYED", &TBitCheckBox::GrayedGlyph},
                {"UNCHECKED", &TBitCheckBox::UncheckedGlyph}};
  for (TBitCheckBox* box : {&Major(), &Minor()}) {
    for (const auto& g : glyphs) {
      SCOPED_TRACE(box->Name() + " " + g.Resource);
      TBitmap expected;
      expected.LoadFromResourceName(g.Resource);
      const TBitmap& glyph = *(box->*g.Glyph)();
      // The layout's data, as read: "pack_resources --hex <glyph.pic> standard256" gives
      // it afresh from the default picture.
      EXPECT_EQ(glyph.BitsPerPixel(), 8);
      EXPECT_EQ(glyph.Palette().size(), 256u);
      ASSERT_EQ(glyph.Width(), 19);
      ASSERT_EQ(glyph.Height(), 14);
      ASSERT_EQ(expected.Width(), 19);
      ASSERT_EQ(expected.Height(), 14);
      // Colours, not palette indices: the two colour tables differ.
      int wrong = 0;
      for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 19; ++x)
          if (ColorToRGB(glyph.Pixel(x, y)) != ColorToRGB(expected.Pixel(x, y)) && ++wrong < 5)
            ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
      EXPECT_EQ(wrong, 0);
    }
  }
  EXPECT_NE(Major().CheckedGlyph(), Minor().CheckedGlyph()) << "each box owns its glyphs";
}

// Real input: a mouse click on the box, or the space bar while it has the focus.
enum class TInput { Mouse, Space };
const char* InputName(TInput input) {
  return input == TInput::Mouse ? "Mouse" : "SpaceBar";
}
void PrintTo(TInput input, std::ostream* os) {
  *os << InputName(input);
}

class TPlayBoxesInputTest : public TPlayBoxesTest, public ::testing::WithParamInterface<TInput> {
 protected:
  void SetUp() override {
    TPlayBoxesTest::SetUp();
    Uncover();
  }

  void Click(TBitCheckBox& box) {
    if (GetParam() == TInput::Mouse) return Ui().Click(box);
    if (!box.Focused()) box.SetFocus();
    Ui().Type(' ');
  }
};

TEST_P(TPlayBoxesInputTest, TickingOneBoxUnticksTheOther) {
  Click(Major());
  ExpectTicked(true, false);
  Click(Minor());
  ExpectTicked(false, true);
  Click(Major());
  ExpectTicked(true, false);
}

TEST_P(TPlayBoxesInputTest, ClickingATickedBoxUnticksItAndLeavesTheOtherUnticked) {
  for (TBitCheckBox* box : {&Major(), &Minor()}) {
    SCOPED_TRACE(box->Caption());
    Click(*box);
    Click(*box);
    ExpectTicked(false, false);
  }
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndSpaceBar, TPlayBoxesInputTest,
                         ::testing::Values(TInput::Mouse, TInput::Space),
                         [](const ::testing::TestParamInfo<TInput>& input) {
                           return std::string(InputName(input.param));
                         });

TEST_F(TPlayBoxesTest, BoxesShowTheirGlyphsOnTheWindowsFaceOnceUncovered) {
  Uncover();
  Ui().Click(Major());
  // The tick's long arm ends in glyph pixel (14, 0), olive in the empty square's glyph;
  // the glyph stands one row down in the 17-pixel box.
  EXPECT_EQ(Ui().Pixel(Major(), 14, 1), ColorToRGB(clBlue));
  EXPECT_EQ(Ui().Pixel(Minor(), 14, 1), ColorToRGB(clBtnFace));
  EXPECT_EQ(Ui().Pixel(Minor(), 0, 2), ColorToRGB(clWhite)) << "the raised square's edge";
}

}  // namespace
