// The bitmap check box in layout descriptions: its published properties, which of them a
// description stores, and loading, which reads glyph data straight into the bitmaps.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/classes/Exceptions.h"
#include "platform/layout/LayoutReader.h"
#include "platform/layout/LayoutWriter.h"
#include "tests/controls/BtChkBoxFixture.h"

namespace {

// Names the form "Form1", the name that the descriptions in these tests open with. StoredNames
// reads a written description back as a list of property names, and Loaded fetches a box that a
// description has created.
class BitCheckBoxLayout : public BitCheckBoxTest {
 protected:
  void SetUp() override {
    BitCheckBoxTest::SetUp();
    form->SetName("Form1");
  }

  // The names of the properties that the description of `form` stores for a box.
  std::vector<std::string> StoredNames(const std::string& boxName) {
    // Works on the text line by line: the box's header switches collecting on, and a closing brace
    // two blanks in switches it off. The header itself stands only two blanks in, so the
    // indentation test leaves it out.
    std::istringstream lines(WriteLayout(*form));
    std::vector<std::string> names;
    bool inBox = false;
    for (std::string line; std::getline(lines, line);) {
      if (line == "  " + boxName + ": TBitCheckBox {") inBox = true;
      if (line == "  }") inBox = false;
      // The box's own lines stand 4 blanks in; hex data continues further in.
      if (!inBox || line.rfind("    ", 0) != 0 || line[4] == ' ') continue;
      // Takes the text between the indentation and the colon, so "    Font.Height: -14" gives
      // "Font.Height".
      names.push_back(line.substr(4, line.find(':') - 4));
    }
    return names;
  }

  // Gives null if no component has the name or if it is of another class.
  TBitCheckBox* Loaded(const std::string& name) {
    return dynamic_cast<TBitCheckBox*>(form->FindComponent(name));
  }
};

std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string hex;
  // Two digits and the terminating zero. The format pads with a zero, so 7 becomes "07" and each
  // byte takes exactly two characters.
  char digits[3];
  for (uint8_t b : bytes) {
    std::snprintf(digits, sizeof digits, "%02x", b);
    hex += digits;
  }
  return hex;
}

// Compares the whole ordered list, so adding, dropping or moving a property fails here. After the
// nine general ones the properties run alphabetically, then the events do the same.
TEST_F(BitCheckBoxLayout, PublishesFortySevenPropertiesInDeclarationOrder) {
  const std::vector<std::string> expected = {
      "Name",
      "Tag",
      "Left",
      "Top",
      "Width",
      "Height",
      "Cursor",
      "Hint",
      "HelpContext",
      "Alignment",
      "AllowGrayed",
      "Caption",
      "Checked",
      "CheckedGlyph",
      "CheckedNumGlyphs",
      "Color",
      "Ctl3D",
      "DragCursor",
      "DragMode",
      "Enabled",
      "Font",
      "GrayedGlyph",
      "GrayedNumGlyphs",
      "ParentColor",
      "ParentCtl3D",
      "ParentFont",
      "ParentShowHint",
      "PopupMenu",
      "ShowHint",
      "State",
      "TabOrder",
      "TabStop",
      "UncheckedGlyph",
      "UncheckedNumGlyphs",
      "Visible",
      "OnClick",
      "OnDragDrop",
      "OnDragOver",
      "OnEndDrag",
      "OnEnter",
      "OnExit",
      "OnKeyDown",
      "OnKeyPress",
      "OnKeyUp",
      "OnMouseDown",
      "OnMouseMove",
      "OnMouseUp",
  };
  std::vector<std::string> names;
  for (const TPropertyInfo* p : TBitCheckBox::StaticClass().AllProperties())
    names.push_back(p->Name);
  EXPECT_EQ(names, expected);
  // Descriptions give the class as text, so looking it up by that name must lead to this very
  // class object.
  EXPECT_EQ(FindClass("TBitCheckBox"), &TBitCheckBox::StaticClass());
}

// Compares pointers, not pixels: the property must hand out the bitmap the control itself uses, or
// data loaded into it would never reach the control.
TEST_F(BitCheckBoxLayout, GlyphPropertiesAreTheControlsOwnBitmaps) {
  const struct {
    const char* Name;
    TBitmap* (TBitCheckBox::*Glyph)() const;
  } cases[] = {{"CheckedGlyph", &TBitCheckBox::CheckedGlyph},
               {"GrayedGlyph", &TBitCheckBox::GrayedGlyph},
               {"UncheckedGlyph", &TBitCheckBox::UncheckedGlyph}};
  for (const auto& c : cases) {
    const TPropertyInfo* p = TBitCheckBox::StaticClass().FindProperty(c.Name);
    ASSERT_EQ(p->Kind, TPropKind::Object) << c.Name;
    EXPECT_EQ(p->GetObject(*box), (Box().*c.Glyph)()) << c.Name;
  }
}

// Each case sets up a fresh box and lists the names its description should hold. TabStop shows
// that the stored default is not the state of a new control: it is written for a new box, which
// has it on, and left out once it is false.
TEST_F(BitCheckBoxLayout, DescriptionStoresWhatDiffersFromTheDefaults) {
  const auto glyph = MakeBitmap(28, 14, [](int, int) { return clRed; });
  const TBitmap empty;
  const struct {
    const char* Case;
    std::function<void(TBitCheckBox&)> Set;
    std::vector<std::string> Stored;
  } cases[] = {
      {"a new control",
       [](TBitCheckBox&) {},
       {"Left", "Top", "Width", "Height", "Caption", "CheckedGlyph.Data", "GrayedGlyph.Data",
        "TabOrder", "TabStop", "UncheckedGlyph.Data"}},
      {"every setting changed",
       [&](TBitCheckBox& b) {
         b.SetAlignment(taLeftJustify);
         b.SetAllowGrayed(true);
         // One write, two stored names: Checked and State both report it.
         b.SetChecked(true);
         // The 28 by 14 bitmap also changes the glyph count, which is why CheckedNumGlyphs is
         // expected although nothing here sets it.
         b.SetCheckedGlyph(glyph.get());
         // An empty bitmap has nothing to store, so GrayedGlyph.Data drops out of the list.
         b.SetGrayedGlyph(&empty);
         // A colour of its own ends the box's use of the parent's, so ParentColor is stored along
         // with Color. Ctl3D, ShowHint and the font in the last case bring their Parent properties
         // in the same way.
         b.SetColor(clYellow);
         b.SetCtl3D(false);
         b.SetEnabled(false);
         b.SetShowHint(true);
         b.SetTabStop(false);
         b.SetVisible(false);
       },
       {"Left",
        "Top",
        "Width",
        "Height",
        "Alignment",
        "AllowGrayed",
        "Caption",
        "Checked",
        "CheckedGlyph.Data",
        "CheckedNumGlyphs",
        "Color",
        "Ctl3D",
        "Enabled",
        "ParentColor",
        "ParentCtl3D",
        "ParentShowHint",
        "ShowHint",
        "State",
        "TabOrder",
        "UncheckedGlyph.Data",
        "Visible"}},
      {"its own font",
       [](TBitCheckBox& b) { b.Font()->SetHeight(-14); },
       {"Left", "Top", "Width", "Height", "Caption", "CheckedGlyph.Data", "Font.Height",
        "GrayedGlyph.Data", "ParentFont", "TabOrder", "TabStop", "UncheckedGlyph.Data"}},
  };
  for (const auto& c : cases) {
    auto* stored = new TBitCheckBox(form);
    stored->SetName("Stored");
    stored->SetParent(form);
    stored->SetBounds(8, 40, 145, 17);
    c.Set(*stored);
    EXPECT_EQ(StoredNames("Stored"), c.Stored) << c.Case;
    // Removed before the next round, which makes another box with the same name.
    delete stored;
  }
}

TEST_F(BitCheckBoxLayout, LoadingReadsGlyphDataStraightIntoTheBitmapsAndKeepsStoredCounts) {
  // Columns 0 to 18 are red and 19 to 37 lime, so the lime pixel at column 37 proves that the
  // whole strip was loaded and not just its first cell.
  const auto twoCells = MakeBitmap(38, 14, [](int x, int) { return x < 19 ? clRed : clLime; });
  const auto oneCell = MakeBitmap(19, 14, [](int, int) { return clBlue; });
  // Adds a second box to a form that already holds BitCheckBox1. The description leaves out
  // UncheckedGlyph and both other glyph counts, which the checks below expect at their defaults.
  ReadLayout(*form,
             R"(Form1: TForm {
  BitCheckBox2: TBitCheckBox {
    Left: 8
    Top: 40
    Width: 145
    Height: 17
    Alignment: taLeftJustify
    AllowGrayed: true
    Caption: "play &minor scale"
    CheckedGlyph.Data: <)" +
                 Hex(twoCells->SaveToBytes()) +
                 R"(>
    GrayedGlyph.Data: <)" +
                 Hex(oneCell->SaveToBytes()) +
                 R"(>
    GrayedNumGlyphs: 2
    State: cbGrayed
    TabOrder: 1
    TabStop: true
  }
})",
             "test");
  TBitCheckBox* loaded = Loaded("BitCheckBox2");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->CheckedGlyph()->Width(), 38);
  EXPECT_EQ(loaded->CheckedGlyph()->Pixel(37, 0), clLime);
  EXPECT_EQ(loaded->CheckedNumGlyphs(), 1) << "the glyph write does not run while loading";
  EXPECT_EQ(loaded->GrayedGlyph()->Pixel(0, 0), clBlue);
  // The stored count stands even though the loaded bitmap is a single cell of 19 columns.
  EXPECT_EQ(loaded->GrayedNumGlyphs(), 2);
  EXPECT_EQ(loaded->UncheckedNumGlyphs(), 1);
  EXPECT_EQ(loaded->UncheckedGlyph()->Pixel(0, 1), clWhite) << "the default stays";
  EXPECT_EQ(loaded->State(), cbGrayed);
  EXPECT_EQ(loaded->Alignment(), taLeftJustify);
  EXPECT_TRUE(loaded->AllowGrayed());
  EXPECT_EQ(loaded->Caption(), "play &minor scale");
}

TEST_F(BitCheckBoxLayout, WrittenDescriptionReadsBackToTheSameControl) {
  // Every pixel has a colour of its own, made from its column and row, so a flipped, shifted or
  // cropped copy would be noticed.
  const auto glyph = MakeBitmap(38, 14, [](int x, int y) { return RGB(x, y, 7); });
  box->SetCaption("play &major scale");
  box->SetAlignment(taLeftJustify);
  box->SetAllowGrayed(true);
  box->SetState(cbGrayed);
  box->SetGrayedGlyph(glyph.get());
  // Set after the glyph, because writing a glyph can change its count.
  box->SetGrayedNumGlyphs(2);
  box->SetUncheckedNumGlyphs(2);
  box->SetColor(clYellow);
  const std::string text = WriteLayout(*form);

  // The text still says "Form1"; renaming the first form leaves that name free for the copy.
  form->SetName("Original");
  auto* copy = new TForm(Application);
  ReadLayout(*copy, text, "written");
  auto* read = dynamic_cast<TBitCheckBox*>(copy->FindComponent("BitCheckBox1"));
  ASSERT_NE(read, nullptr) << text;
  EXPECT_EQ(read->Caption(), "play &major scale");
  EXPECT_EQ(read->Alignment(), taLeftJustify);
  EXPECT_TRUE(read->AllowGrayed());
  EXPECT_EQ(read->State(), cbGrayed);
  EXPECT_EQ(read->GrayedNumGlyphs(), 2);
  EXPECT_EQ(read->UncheckedNumGlyphs(), 2);
  EXPECT_EQ(read->Color(), clYellow);
  // The glyph that was replaced and the one left at its default must both come back with the same
  // pixels.
  EXPECT_EQ(read->GrayedGlyph()->Pixels(), box->GrayedGlyph()->Pixels());
  EXPECT_EQ(read->CheckedGlyph()->Pixels(), box->CheckedGlyph()->Pixels());
}

// The two ways in treat taCenter differently: a description that holds it is refused with
// EReadError, while the setter turns it into taRightJustify.
TEST_F(BitCheckBoxLayout, AlignmentIsLeftOrRightOnly) {
  EXPECT_THROW(ReadLayout(*form, R"(Form1: TForm {
  BitCheckBox2: TBitCheckBox { Alignment: taCenter }
})",
                          "test"),
               EReadError);
  // Starts from the left, so that the right alignment found below must come from the write of
  // taCenter and not from the default.
  box->SetAlignment(taLeftJustify);
  box->SetAlignment(taCenter);
  EXPECT_EQ(box->Alignment(), taRightJustify);
}

}  // namespace
