/*
 * Checks the text WriteLayout produces for a form, and that ReadLayout can turn it back into the
 * same form. Forms are built in code through their setters, written, and compared with exact text
 * or searched for single lines. Values at their defaults are left out, so a test sets what it
 * expects to see. The last test ties writer and reader together by writing, reading into a second
 * form and writing again.
 */
#include "platform/layout/LayoutWriter.h"

#include <gtest/gtest.h>

#include "platform/classes/Exceptions.h"
#include "platform/graphics/Bmp.h"
#include "platform/layout/LayoutReader.h"
#include "tests/platform/layout/LayoutProbe.h"

namespace {

class LayoutWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterProbeClasses();
    // The name opens the written text, and the writer refuses names the reader could not take
    // back.
    form.SetName("Form1");
  }

  TProbeForm form;
};

TEST_F(LayoutWriterTest, LeavesOutDefaultsReadOnlyAndUnstoredProperties) {
  // Every property holds its default, the glyph is empty (its Stored test fails), the
  // binary data has no Stored test and is empty, and ChildCount is read-only.
  auto* child = new TProbe(&form);
  // The form passed to the constructor owns the child, so no test deletes it. SetParentComponent
  // is what decides where it is nested in the text.
  child->SetName("Child");
  child->SetParentComponent(&form);
  // A component with nothing to store is still written, with empty braces, because its existence
  // is itself part of the layout.
  EXPECT_EQ(WriteLayout(form), "Form1: TProbeForm {\n  Child: TProbe {\n  }\n}\n");
}

TEST_F(LayoutWriterTest, WritesValuesThatDifferFromTheirDefaults) {
  form.SetLeft(-5);
  form.SetColor(clBtnFace);
  form.SetEnabled(false);
  form.SetShape(psTriangle);
  form.SetFlags(pfBold | pfWide);
  // Holds each character that needs an escape: quotes, a backslash and a line break.
  form.SetCaption("a \"b\" \\ c\nd");
  form.Style()->SetFace("Serif");
  form.SetData({0x01, 0xAB});
  // A reference is written as the name of its target, so a form that refers to itself gives Form1.
  form.SetBuddy(&form);
  // Compares the whole text, so an extra line fails as well. Style.Size, for one, is untouched and
  // must not appear.
  EXPECT_EQ(WriteLayout(form),
            "Form1: TProbeForm {\n"
            "  Left: -5\n"
            "  Color: clBtnFace\n"
            "  Enabled: false\n"
            "  Shape: psTriangle\n"
            "  Flags: [pfBold, pfWide]\n"
            "  Caption: \"a \\\"b\\\" \\\\ c\\nd\"\n"
            "  Style.Face: \"Serif\"\n"
            "  Data: <01ab>\n"
            "  Buddy: Form1\n"
            "}\n");
}

TEST_F(LayoutWriterTest, WritesAColourWithoutAName) {
  form.SetColor(RGB(1, 2, 3));
  // A colour without a name is written as a decimal number with red in the lowest byte: 1 + 2 *
  // 256 + 3 * 65536 = 197121.
  EXPECT_NE(WriteLayout(form).find("  Color: 197121\n"), std::string::npos) << WriteLayout(form);
}

TEST_F(LayoutWriterTest, WritesOnlyTheEventsADescriptionBound) {
  // A handler set in code has no method name to write, so the event is left out.
  form.OnClick = [](TObject*) {};
  EXPECT_EQ(WriteLayout(form).find("OnClick"), std::string::npos);
  // Reading replaces that handler and records the method names, which the writer then uses, for
  // the nested Style as well.
  ReadLayout(form, "Form1: TProbeForm { OnClick: ProbeClick  Style.OnChange: ProbeClick }",
             "probe");
  const std::string text = WriteLayout(form);
  EXPECT_NE(text.find("  Style.OnChange: ProbeClick\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  OnClick: ProbeClick\n"), std::string::npos) << text;
}

// An empty name and one with a space are refused, as neither could stand before the colon in a
// description. Letters, digits and an underscore pass.
TEST_F(LayoutWriterTest, RefusesNamesItCouldNotReadBack) {
  auto* child = new TProbe(&form);
  child->SetParentComponent(&form);
  EXPECT_THROW(WriteLayout(form), EComponentError);
  child->SetName("Two words");
  EXPECT_THROW(WriteLayout(form), EComponentError);
  child->SetName("Child_2");
  EXPECT_NO_THROW(WriteLayout(form));
}

TEST(LayoutRoundTrip, WriteThenReadGivesTheSameValues) {
  RegisterProbeClasses();
  TBmpImage picture{40, 3, 8, {}, {}};
  // Every third pixel is navy. As 40 is no multiple of 3, the pattern shifts from row to row: the
  // rows begin navy red red, red red navy, and red navy red, so misplaced rows would show.
  for (int i = 0; i < 40 * 3; ++i) picture.Pixels.push_back(ColorToPixel(i % 3 ? clRed : clNavy));

  TProbeForm original;
  original.SetName("Form1");
  original.SetLeft(12);
  original.SetColor(clRed);
  original.SetCaption("line one\nline \"two\" \\ end");
  original.SetFlags(pfItalic);
  original.Style()->SetSize(-13);
  original.Glyph()->LoadFromBytes(EncodeBmp(picture));
  auto* panel = new TProbe(&original);
  panel->SetName("Panel");
  panel->SetParentComponent(&original);
  panel->SetShape(psSquare);
  panel->SetEnabled(false);
  auto* inner = new TProbe(&original);
  inner->SetName("Inner");
  inner->SetParentComponent(panel);
  inner->SetBuddy(panel);
  inner->SetData(std::vector<uint8_t>(100, 0x5A));
  inner->OnClick = [](TObject*) {};
  // The writer goes by the recorded name, not by the callable, so the name a read would have
  // recorded is set by hand.
  inner->BoundMethods()["OnClick"] = "ProbeClick";

  const std::string text = WriteLayout(original);
  TProbeForm copy;
  ReadLayout(copy, text, "written");

  EXPECT_EQ(copy.Name(), "Form1");
  EXPECT_EQ(copy.Left(), 12);
  EXPECT_EQ(copy.Color(), clRed);
  EXPECT_EQ(copy.Caption(), original.Caption());
  EXPECT_EQ(copy.Flags(), pfItalic);
  EXPECT_EQ(copy.Style()->Size(), -13);
  EXPECT_EQ(copy.Glyph()->Pixels(), original.Glyph()->Pixels());
  // The picture must come back at its own depth, not widened to 24 bits.
  EXPECT_EQ(copy.Glyph()->BitsPerPixel(), 8);
  auto* panelCopy = dynamic_cast<TProbe*>(copy.FindComponent("Panel"));
  auto* innerCopy = dynamic_cast<TProbe*>(copy.FindComponent("Inner"));
  ASSERT_TRUE(panelCopy && innerCopy) << text;
  EXPECT_EQ(panelCopy->Shape(), psSquare);
  EXPECT_FALSE(panelCopy->Enabled());
  EXPECT_EQ(innerCopy->Parent(), panelCopy);
  EXPECT_EQ(innerCopy->Buddy(), panelCopy);
  EXPECT_EQ(innerCopy->Data(), inner->Data());
  EXPECT_TRUE(innerCopy->OnClick);
  // Writing the copy gives the same text: nothing was lost or added on the way.
  EXPECT_EQ(WriteLayout(copy), text);
}

}  // namespace
