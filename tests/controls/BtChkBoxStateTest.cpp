// The bitmap check box's defaults, default glyphs, state, glyph and count rules, and which
// writes repaint.
#include <gtest/gtest.h>

#include "platform/graphics/Bmp.h"
#include "platform/resources/Resources.h"
#include "tests/controls/BtChkBoxFixture.h"

namespace {

using BitCheckBoxDefaults = BitCheckBoxTest;

// The box is built without a parent first, so the values read up to the style check are its own
// defaults. Only then does it join the form, and the colour, font and Ctl3D checks compare it with
// that parent.
TEST_F(BitCheckBoxDefaults, NewControlIsUntickedAndTakesItsLooksFromItsParent) {
  auto* fresh = new TBitCheckBox(form);
  EXPECT_EQ(fresh->State(), cbUnchecked);
  EXPECT_FALSE(fresh->Checked());
  EXPECT_FALSE(fresh->AllowGrayed());
  EXPECT_EQ(fresh->Alignment(), taRightJustify);
  EXPECT_EQ(fresh->CheckedNumGlyphs(), 1);
  EXPECT_EQ(fresh->GrayedNumGlyphs(), 1);
  EXPECT_EQ(fresh->UncheckedNumGlyphs(), 1);
  EXPECT_EQ(fresh->Width(), 97);
  EXPECT_EQ(fresh->Height(), 17);
  EXPECT_TRUE(fresh->TabStop());
  EXPECT_TRUE(fresh->Enabled());
  EXPECT_TRUE(fresh->Visible());
  EXPECT_EQ(fresh->ControlStyle(), csClickEvents | csSetCaption)
      << "clicks and a caption that follows the name; no capture, double clicks or opaque";

  // The form gets a font height and Ctl3D setting of its own before the box joins it, so the
  // matches below can only come from taking over the parent's values, not from two objects sharing
  // the same defaults.
  form->Font()->SetHeight(-15);
  form->SetCtl3D(false);
  fresh->SetParent(form);
  EXPECT_EQ(fresh->Color(), form->Color());
  EXPECT_TRUE(fresh->Font()->SameAs(*form->Font()));
  EXPECT_FALSE(fresh->Ctl3D());
  EXPECT_TRUE(fresh->ParentColor());
  EXPECT_TRUE(fresh->ParentFont());
  EXPECT_TRUE(fresh->ParentCtl3D());
}

// The standard 16-colour table, in the order of its entries: silver (C0C0C0) at 7, grey
// (808080) at 8.
const std::vector<TColor> kStandard16 = {
    clBlack, clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clSilver,
    clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite,
};

// The glyph read back as letters, row by row; '?' stands for a colour with no letter.
void ExpectPicture(const TBitmap& glyph, const TPicture& picture) {
  const std::string letters = "oWSGBN";
  // Both sizes are asserted before the loop because it indexes the picture's rows by the glyph's
  // height, and a taller glyph would read past the last row. A failed assert leaves only this
  // helper; the calling test carries on.
  ASSERT_EQ(glyph.Width(), static_cast<int>(picture[0].size()));
  ASSERT_EQ(glyph.Height(), static_cast<int>(picture.size()));
  for (int y = 0; y < glyph.Height(); ++y) {
    std::string row;
    for (int x = 0; x < glyph.Width(); ++x) {
      // A colour that matches no letter keeps the '?', so the row comparison fails and its message
      // shows the column where the odd pixel sits.
      char seen = '?';
      for (char l : letters)
        if (LetterColor(l) == glyph.Pixel(x, y)) seen = l;
      row += seen;
    }
    EXPECT_EQ(row, picture[y]) << "row " << y;
  }
}

// One row of the parameterised test: the resource name, the getter that reaches the control's
// bitmap for it, and the picture both must show. The member pointer lets one test body serve all
// three glyphs.
struct TDefaultGlyph {
  const char* Resource;
  TBitmap* (TBitCheckBox::*Glyph)() const;
  const TPicture* Picture;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the type. Without it a failing case would print the struct as raw bytes.
void PrintTo(const TDefaultGlyph& g, std::ostream* os) {
  *os << g.Resource;
}

class DefaultGlyphs : public BitCheckBoxTest,
                      public ::testing::WithParamInterface<TDefaultGlyph> {};

// Checks each picture by two routes, through the bitmap the control holds and through a direct
// load of the resource. If only the first fails, the trouble lies in how the control fills its
// glyph.
TEST_P(DefaultGlyphs, DecodePixelForPixelAs4BitStandardPictures) {
  const TDefaultGlyph& g = GetParam();
  const TBitmap& glyph = *(Box().*g.Glyph)();
  EXPECT_EQ(glyph.BitsPerPixel(), 4);
  EXPECT_EQ(glyph.Palette(), kStandard16);
  EXPECT_EQ(DecodeBmp(glyph.SaveToBytes()).Palette, kStandard16)
      << "written out again, as into a layout description, the table keeps its order";
  ExpectPicture(glyph, *g.Picture);
  EXPECT_EQ(glyph.Pixel(0, 13), clOlive) << "the bottom-left pixel is the transparent olive";

  TBitmap loaded;
  loaded.LoadFromResourceName(g.Resource);
  ExpectPicture(loaded, *g.Picture);
}

// The last argument names each case after its resource. GoogleTest wants these names unique and
// made of letters, digits and underscores, so a resource name with other characters could not be
// used as it is.
INSTANTIATE_TEST_SUITE_P(
    BitCheckBox, DefaultGlyphs,
    ::testing::Values(TDefaultGlyph{"CHECKED", &TBitCheckBox::CheckedGlyph, &kCheckedPicture},
                      TDefaultGlyph{"UNCHECKED", &TBitCheckBox::UncheckedGlyph, &kUncheckedPicture},
                      TDefaultGlyph{"GRAYED", &TBitCheckBox::GrayedGlyph, &kGrayedPicture}),
    [](const auto& param) { return std::string(param.param.Resource); });

TEST_F(BitCheckBoxDefaults, PalettePictureIsTheTickedSquareOnOlive) {
  TBitmap palette;
  palette.LoadFromResourceName("TBITCHECKBOX");
  ASSERT_EQ(palette.Width(), 24);
  ASSERT_EQ(palette.Height(), 24);
  EXPECT_EQ(palette.BitsPerPixel(), 4);
  EXPECT_EQ(palette.Palette(), kStandard16);
  // The expected picture starts as 24 x 24 olive, then the 19 x 14 tick is laid over it at column
  // 2, row 5. It fills columns 2 to 20 and rows 5 to 18, and everything around it must stay olive.
  TPicture picture(24, std::string(24, 'o'));
  for (int y = 0; y < 14; ++y) picture[5 + y].replace(2, 19, kCheckedPicture[y]);
  ExpectPicture(palette, picture);
}

// Puts other data in place of a resource for one test and brings the real data back.
class TResourceSwap {
 public:
  // The old data must be fetched before the new is registered, or the destructor would put the
  // replacement back. The name has to be registered already, because the lookup's result is
  // dereferenced without a check.
  TResourceSwap(const char* name, std::span<const uint8_t> data) : name_(name) {
    original_ = *FindResource(name, kBitmapResource);
    RegisterResource(name, kBitmapResource, data);
  }
  // Restoring in the destructor means the real data comes back even when a failed assert leaves
  // the test early, so later tests still find their glyph.
  ~TResourceSwap() { RegisterResource(name_, kBitmapResource, original_); }

 private:
  // Neither member owns what it points to: the name and both blocks of data must outlive this
  // object. The test below passes a literal and a static array.
  const char* name_;
  std::span<const uint8_t> original_;
};

TEST_F(BitCheckBoxDefaults, DefaultGlyphThatCannotBeLoadedIsEmpty) {
  // Begins with the two signature letters of a bitmap file but ends after 4 bytes, well short of
  // the 14-byte file header, so decoding has to fail.
  static const uint8_t kNotABitmap[] = {'B', 'M', 0, 0};
  TResourceSwap swap("CHECKED", kNotABitmap);
  // Must be created after the swap, so that its constructor meets the bad data.
  auto* broken = new TCountingCheckBox(form);
  broken->SetParent(form);
  broken->SetBounds(8, 40, 97, 17);
  broken->SetCaption("");
  broken->SetChecked(true);
  EXPECT_TRUE(broken->CheckedGlyph()->Empty());
  EXPECT_EQ(broken->CheckedNumGlyphs(), 1);
  EXPECT_FALSE(broken->UncheckedGlyph()->Empty());
  // The box from the fixture gets a real picture first. Were the null write to leave the old
  // picture in place when the default fails to load, the glyph would still be red and not empty.
  const auto own = MakeBitmap(19, 14, [](int, int) { return clRed; });
  box->SetCheckedGlyph(own.get());
  box->SetCheckedGlyph(nullptr);
  EXPECT_TRUE(box->CheckedGlyph()->Empty()) << "the default replaces the picture, also when empty";

  Ui();
  // Without this check the pixel loop could pass on a control that was never painted.
  EXPECT_GT(broken->Paints, 0);
  // The box is ticked and has no caption, so row 8, halfway down the 17-pixel control, would show
  // the tick's cell in columns 0 to 18 if there were one.
  for (int x = 0; x < 19; ++x)
    EXPECT_EQ(Ui().Pixel(*broken, x, 8), ColorToRGB(broken->Color())) << "x " << x;
}

// --- State ---------------------------------------------------------------------------

using BitCheckBoxState = BitCheckBoxTest;

TEST_F(BitCheckBoxState, CheckedReadsOnlyTheTickedState) {
  const struct {
    TCheckBoxState State;
    bool Checked;
  } cases[] = {{cbUnchecked, false}, {cbChecked, true}, {cbGrayed, false}};
  for (const auto& c : cases) {
    box->SetState(c.State);
    EXPECT_EQ(box->Checked(), c.Checked) << "state " << int(c.State);
  }
}

TEST_F(BitCheckBoxState, CaptionHoldsAtMost255Characters) {
  const std::string longer(300, 'x');
  box->SetCaption(longer);
  EXPECT_EQ(box->Caption(), longer.substr(0, 255));
  // As a layout description sets it.
  box->SetCaption("");
  // Sets the property by name, a second route that must cut the text at the same length. The
  // caption is emptied beforehand so that the result of the first write cannot satisfy this check.
  TBitCheckBox::StaticClass().FindProperty("Caption")->SetString(*box, longer);
  EXPECT_EQ(box->Caption(), longer.substr(0, 255));
}

TEST_F(BitCheckBoxState, CheckedWriteGoesThroughState) {
  // Checked already reads false for a grey box. A write that returned early because Checked was
  // unchanged would leave it grey, so the comparison has to be made on the state.
  box->SetState(cbGrayed);
  box->SetChecked(false);
  EXPECT_EQ(box->State(), cbUnchecked) << "unticking a grey box makes it unticked";
  box->SetChecked(true);
  EXPECT_EQ(box->State(), cbChecked);
  EXPECT_EQ(clicks, 0) << "writes raise no event";
}

TEST_F(BitCheckBoxState, ToggleFollowsTheCycle) {
  // With AllowGrayed the cycle runs unticked, grey, ticked, unticked; without it, unticked and
  // ticked alternate. A grey box goes to ticked either way.
  const struct {
    bool AllowGrayed;
    TCheckBoxState From, To;
  } cases[] = {
      {false, cbUnchecked, cbChecked}, {true, cbUnchecked, cbGrayed},
      {false, cbChecked, cbUnchecked}, {true, cbChecked, cbUnchecked},
      {false, cbGrayed, cbChecked},    {true, cbGrayed, cbChecked},
  };
  for (const auto& c : cases) {
    box->SetAllowGrayed(c.AllowGrayed);
    // The state is written directly, and grey is accepted even while AllowGrayed is false; the row
    // that starts from grey without AllowGrayed relies on that.
    box->SetState(c.From);
    box->Toggle();
    EXPECT_EQ(box->State(), c.To) << "from " << int(c.From) << ", AllowGrayed " << c.AllowGrayed;
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(BitCheckBoxState, ClearingAllowGrayedLeavesAGreyBoxGrey) {
  box->SetAllowGrayed(true);
  box->SetState(cbGrayed);
  box->SetAllowGrayed(false);
  EXPECT_EQ(box->State(), cbGrayed);
}

// --- Counts and glyphs ---------------------------------------------------------------

struct TGlyphSlot {
  // The name only labels failures. The four member pointers reach the glyph and count of one
  // state, so each rule is tested on all three slots by the same code.
  const char* Name;
  void (TBitCheckBox::*SetGlyph)(const TBitmap*);
  TBitmap* (TBitCheckBox::*Glyph)() const;
  void (TBitCheckBox::*SetCount)(int16_t);
  int16_t (TBitCheckBox::*Count)() const;
};

// Counts() returns its values in this order, and the glyph-write test indexes its expected counts
// by position here.
const TGlyphSlot kSlots[] = {
    {"Checked", &TBitCheckBox::SetCheckedGlyph, &TBitCheckBox::CheckedGlyph,
     &TBitCheckBox::SetCheckedNumGlyphs, &TBitCheckBox::CheckedNumGlyphs},
    {"Grayed", &TBitCheckBox::SetGrayedGlyph, &TBitCheckBox::GrayedGlyph,
     &TBitCheckBox::SetGrayedNumGlyphs, &TBitCheckBox::GrayedNumGlyphs},
    {"Unchecked", &TBitCheckBox::SetUncheckedGlyph, &TBitCheckBox::UncheckedGlyph,
     &TBitCheckBox::SetUncheckedNumGlyphs, &TBitCheckBox::UncheckedNumGlyphs},
};

class BitCheckBoxGlyphs : public BitCheckBoxTest {
 protected:
  // The counts of all three slots, in the order of kSlots.
  std::vector<int16_t> Counts() {
    std::vector<int16_t> counts;
    for (const TGlyphSlot& s : kSlots) counts.push_back((Box().*s.Count)());
    return counts;
  }
};

TEST_F(BitCheckBoxGlyphs, CountWriteHoldsTheValueToOneOrTwo) {
  // Values below 1 become 1 and values above 2 become 2: -3 is stored as 1 and 5 as 2. The last
  // two rows are the limits of int16_t.
  const struct {
    int16_t Written, Stored;
  } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {2, 2}, {5, 2}, {-32768, 1}, {32767, 2}};
  for (const TGlyphSlot& s : kSlots)
    for (const auto& c : cases) {
      (Box().*s.SetCount)(c.Written);
      EXPECT_EQ((Box().*s.Count)(), c.Stored) << s.Name << "NumGlyphs := " << c.Written;
    }
}

TEST_F(BitCheckBoxGlyphs, GlyphWriteSetsTheCountWhenTheWidthIsAMultipleOfTheHeight) {
  // Two 19 x 14 cells side by side make 38 x 14, which is no multiple of 14: such a glyph
  // needs its count written.
  const struct {
    // When the width divides evenly by the height, the quotient becomes the count, held to 1 or 2:
    // 28 / 14 gives 2, 57 / 19 gives 3 and is stored as 2, 0 / 14 gives 0 and is stored as 1.
    // Otherwise the count stays: 38 leaves 10 over 14, so both 1 and 2 survive.
    int Width, Height;
    int16_t Before, After;
  } cases[] = {
      {28, 14, 1, 2}, {38, 19, 1, 2}, {38, 14, 1, 1}, {38, 14, 2, 2}, {19, 14, 2, 2},
      {19, 14, 1, 1}, {14, 14, 2, 1}, {57, 19, 1, 2}, {1, 14, 2, 2},  {0, 14, 2, 1},
  };
  for (size_t i = 0; i < std::size(kSlots); ++i) {
    const TGlyphSlot& s = kSlots[i];
    for (const auto& c : cases) {
      // All slots go back to 1 before each case, so a glyph write that touched another slot's
      // count would show in the comparison of all three.
      for (const TGlyphSlot& each : kSlots) (Box().*each.SetCount)(1);
      (Box().*s.SetCount)(c.Before);
      const auto glyph = MakeBitmap(c.Width, c.Height, [](int, int) { return clRed; });
      (Box().*s.SetGlyph)(glyph.get());
      std::vector<int16_t> expected(std::size(kSlots), 1);
      expected[i] = c.After;
      EXPECT_EQ(Counts(), expected) << s.Name << "Glyph := " << c.Width << " x " << c.Height
                                    << " with the count " << c.Before;
    }
  }
}

TEST_F(BitCheckBoxGlyphs, GlyphWriteCopiesThePictureIntoTheControlsOwnBitmap) {
  for (const TGlyphSlot& s : kSlots) {
    // The pointer is taken before the write, to show afterwards that the picture was copied into
    // the same object and callers holding the pointer still see the current glyph.
    TBitmap* own = (Box().*s.Glyph)();
    auto given = MakeBitmap(38, 14, [](int x, int) { return x < 19 ? clRed : clLime; });
    (Box().*s.SetGlyph)(given.get());
    // The source is altered and then destroyed after the write. A control that kept a reference to
    // it would show blue at the corner or read a freed bitmap.
    given->SetPixel(0, 0, clBlue);
    given.reset();
    EXPECT_EQ((Box().*s.Glyph)(), own) << s.Name << ": the control keeps its bitmap object";
    ASSERT_EQ(own->Width(), 38) << s.Name;
    EXPECT_EQ(own->Pixel(0, 0), clRed) << s.Name;
    EXPECT_EQ(own->Pixel(37, 13), clLime) << s.Name;
  }
}

TEST_F(BitCheckBoxGlyphs, WritingNoBitmapRestoresTheDefaultPicture) {
  const struct {
    void (TBitCheckBox::*SetGlyph)(const TBitmap*);
    TBitmap* (TBitCheckBox::*Glyph)() const;
    const TPicture* Picture;
  } cases[] = {
      {&TBitCheckBox::SetCheckedGlyph, &TBitCheckBox::CheckedGlyph, &kCheckedPicture},
      {&TBitCheckBox::SetGrayedGlyph, &TBitCheckBox::GrayedGlyph, &kGrayedPicture},
      {&TBitCheckBox::SetUncheckedGlyph, &TBitCheckBox::UncheckedGlyph, &kUncheckedPicture}};
  for (const auto& c : cases) {
    // 28 x 14 is an even multiple, so this write raises the slot's count to 2. That makes the
    // final check meaningful: a null write that reset the count would leave 1.
    const auto other = MakeBitmap(28, 14, [](int, int) { return clRed; });
    (Box().*c.SetGlyph)(other.get());
    (Box().*c.SetGlyph)(nullptr);
    ExpectPicture(*(Box().*c.Glyph)(), *c.Picture);
  }
  EXPECT_EQ(Counts(), (std::vector<int16_t>{2, 2, 2}))
      << "a 19 x 14 default is no multiple of its height, so the counts stay";
}

TEST_F(BitCheckBoxGlyphs, EmptyGlyphKeepsItsCountRepaintsAndShowsNoGlyph) {
  box->SetCaption("");
  Ui();
  for (const TGlyphSlot& s : kSlots) {
    // A glyph shows only in its own state, so the box is put in the state that belongs to the
    // slot; otherwise the background check would look at another slot's picture.
    const TCheckBoxState state = s.SetGlyph == &TBitCheckBox::SetCheckedGlyph  ? cbChecked
                                 : s.SetGlyph == &TBitCheckBox::SetGrayedGlyph ? cbGrayed
                                                                               : cbUnchecked;
    box->SetState(state);
    (Box().*s.SetCount)(2);
    // Lets the repaints caused by the state and count writes happen before the counter is cleared,
    // so the single paint expected below belongs to the glyph write alone.
    Ui().Process();
    box->Paints = 0;
    // An empty bitmap is not the same as a null pointer: null brings the default picture back,
    // while this leaves the slot without one. The count of 2 also stays, unlike for a 0 x 14
    // bitmap, which sets it to 1.
    const TBitmap empty;
    (Box().*s.SetGlyph)(&empty);
    Ui().Process();
    EXPECT_TRUE((Box().*s.Glyph)()->Empty()) << s.Name;
    EXPECT_EQ((Box().*s.Count)(), 2) << s.Name;
    EXPECT_EQ(box->Paints, 1) << s.Name;
    const std::vector<TColor> shown = Capture();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), ColorToRGB(box->Color())),
              static_cast<long>(shown.size()))
        << s.Name << ": with no caption and no glyph only the background shows";
  }
}

// --- Repaints ------------------------------------------------------------------------

TEST_F(BitCheckBoxState, WritesRepaintOnlyWhenWhatShowsChanges) {
  // The rows run in order on one box and each starts from what the last one left, so moving them
  // can change the counts. "Checked changed" starts from grey, "focus gained" needs the focus lost
  // just before, and disabling comes last because a disabled control cannot take the focus. Count
  // writes repaint even when the value is the same, and the unticked glyph's write repaints
  // although the box is ticked by then.
  const struct {
    const char* Write;
    std::function<void(TBitCheckBox&)> Do;
    int Paints;
  } cases[] = {
      {"State unchanged", [](TBitCheckBox& b) { b.SetState(cbUnchecked); }, 0},
      {"Checked unchanged", [](TBitCheckBox& b) { b.SetChecked(false); }, 0},
      {"State changed", [](TBitCheckBox& b) { b.SetState(cbGrayed); }, 1},
      {"Checked changed", [](TBitCheckBox& b) { b.SetChecked(true); }, 1},
      {"AllowGrayed", [](TBitCheckBox& b) { b.SetAllowGrayed(true); }, 0},
      {"Alignment unchanged", [](TBitCheckBox& b) { b.SetAlignment(taRightJustify); }, 0},
      {"Alignment changed", [](TBitCheckBox& b) { b.SetAlignment(taLeftJustify); }, 1},
      {"CheckedNumGlyphs unchanged", [](TBitCheckBox& b) { b.SetCheckedNumGlyphs(1); }, 1},
      {"GrayedNumGlyphs unchanged", [](TBitCheckBox& b) { b.SetGrayedNumGlyphs(1); }, 1},
      {"UncheckedNumGlyphs unchanged", [](TBitCheckBox& b) { b.SetUncheckedNumGlyphs(1); }, 1},
      {"UncheckedGlyph default", [](TBitCheckBox& b) { b.SetUncheckedGlyph(nullptr); }, 1},
      {"Caption", [](TBitCheckBox& b) { b.SetCaption("play &major scale"); }, 1},
      {"Font", [](TBitCheckBox& b) { b.Font()->SetHeight(-14); }, 1},
      {"Ctl3D", [](TBitCheckBox& b) { b.SetCtl3D(false); }, 1},
      {"system colours", [](TBitCheckBox& b) { b.CMSysColorChange(); }, 1},
      {"focus lost", [this](TBitCheckBox&) { panel->SetFocus(); }, 1},
      {"focus gained", [](TBitCheckBox& b) { b.SetFocus(); }, 1},
      {"Enabled", [](TBitCheckBox& b) { b.SetEnabled(false); }, 1},
  };
  // Called before the loop so that the first display of the form is not counted against the first
  // row, which expects no paint.
  Ui();
  for (const auto& c : cases) {
    box->Paints = 0;
    c.Do(*box);
    // Repaints are carried out here, not inside the write, so the counter is read only after this
    // call.
    Ui().Process();
    EXPECT_EQ(box->Paints, c.Paints) << c.Write;
  }
}

TEST_F(BitCheckBoxState, FontChangeReachesTheCanvas) {
  box->Font()->SetHeight(-20);
  // Nothing is processed between the write and this check: the canvas must have the new font at
  // once, not at the next paint, or text measured in between would use the old size.
  EXPECT_TRUE(box->Canvas()->Font()->SameAs(*box->Font()));
  // The form's font is renamed before the box is told to follow its parent, so the new name can
  // reach the box's canvas only through the parent's font.
  form->Font()->SetName("Times New Roman");
  box->SetParentFont(true);
  EXPECT_EQ(box->Canvas()->Font()->Name(), "Times New Roman");
}

}  // namespace
