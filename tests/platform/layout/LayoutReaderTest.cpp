/*
 * Feeds layout descriptions to ReadLayout and checks what comes of them: property values, nested
 * components, links between components, bound events, and the error raised for malformed text.
 * ReadLayout fills a root form the test already holds and creates the nested components itself by
 * class name, which is why both fixtures register the probe classes before a test runs.
 * Well-formed text is judged afterwards through the form. Broken text sits in a table whose rows
 * drive one parameterized test, comparing the line, column and message of the error.
 */
#include "platform/layout/LayoutReader.h"

#include <gtest/gtest.h>

#include "platform/classes/Exceptions.h"
#include "tests/platform/layout/LayoutProbe.h"

namespace {

class LayoutReaderTest : public ::testing::Test {
 protected:
  // Runs before each test, so the registration has to stand being repeated within one process.
  void SetUp() override { RegisterProbeClasses(); }

  // Finds a component by name through the form, whatever its nesting depth, since the reader makes
  // the root the owner of them all. The cast gives null both for a missing name and for a
  // component that is no TProbe. EXPECT_NE only records the failure and goes on, so a caller may
  // still receive null.
  TProbe* Probe(const std::string& name) {
    auto* p = dynamic_cast<TProbe*>(form.FindComponent(name));
    EXPECT_NE(p, nullptr) << "no probe named " << name;
    return p;
  }

  // GoogleTest builds a new fixture for each test, so no components or bindings carry over from
  // one test to the next.
  TProbeForm form;
};

// A 2 x 2 24-bit BMP: red and blue on the top row, blue and red below.
constexpr const char* kTwoByTwoBmp =
    "424d460000000000000036000000280000000200000002000000010018000000\n"
    "      000010000000c40e0000c40e00000000000000000000ff00000000ff00000000\n"
    "      ffff00000000";

// One description holds a value of each kind the reader knows, with comments, mixed case and
// nesting in between. It is a raw string, so the backslashes in Caption reach the reader untouched
// and are resolved there, not by the compiler. The bitmap constant brings line breaks and spaces
// into the hex data, which the reader has to skip.
TEST_F(LayoutReaderTest, ReadsAPropertyOfEveryKind) {
  const std::string text = std::string(R"(// the root
Form1: TProbeForm {
  Left: -13
  Color: clBtnFace
  Enabled: FALSE
  Shape: psSquare
  Flags: [pfBold, pfWide]
  Caption: "say \"hi\"\\\nbye"
  Style.Face: "System"
  Style.Size: 0x1F
  Data: <00ff 10>
  Glyph.Data: <)") + kTwoByTwoBmp +
                           R"(>
  OnClick: ProbeClick
  Buddy: Second
  First: TProbe {
    left: 7              // names compare without regard to case
    SHAPE: PSTRIANGLE
    Color: 0x00FF00
    OnKey: probekey
    Style.OnChange: ProbeClick
    Buddy: Form1
    Inner: TProbe {
      Flags: []
    }
  }
  Second: TProbe {
    Buddy: Inner
  }
})";
  // The form already exists and is filled in place; only First, Inner and Second are created by
  // the read.
  ReadLayout(form, text, "probe");

  EXPECT_EQ(form.Name(), "Form1");
  EXPECT_EQ(form.Left(), -13);
  EXPECT_EQ(form.Color(), clBtnFace);
  EXPECT_FALSE(form.Enabled());
  EXPECT_EQ(form.Shape(), psSquare);
  EXPECT_EQ(form.Flags(), pfBold | pfWide);
  // Here the compiler resolves the escapes, so this is the finished text: quotes around hi, one
  // backslash, a line break, then bye.
  EXPECT_EQ(form.Caption(), "say \"hi\"\\\nbye");
  EXPECT_EQ(form.Style()->Face(), "System");
  // The description gives 0x1F, that is 1 * 16 + 15 = 31.
  EXPECT_EQ(form.Style()->Size(), 31);
  // The space between 00ff and 10 separates nothing: the digits pair up across it into three
  // bytes.
  EXPECT_EQ(form.Data(), (std::vector<uint8_t>{0x00, 0xFF, 0x10}));
  ASSERT_EQ(form.Glyph()->Width(), 2);
  ASSERT_EQ(form.Glyph()->Height(), 2);
  // A 24-bit BMP stores its bottom row first and blue before red. Turning the rows over or
  // swapping the channels would each exchange red and blue at these pixels, so either mistake
  // alone shows here.
  EXPECT_EQ(form.Glyph()->Pixel(0, 0), clRed);
  EXPECT_EQ(form.Glyph()->Pixel(1, 0), clBlue);
  EXPECT_EQ(form.Glyph()->Pixel(0, 1), clBlue);

  TProbe* first = Probe("First");
  TProbe* inner = Probe("Inner");
  TProbe* second = Probe("Second");
  // Probe has only recorded a failure if one is missing; this stops the test before a null pointer
  // is used below.
  ASSERT_TRUE(first && inner && second);
  EXPECT_EQ(first->Left(), 7);
  EXPECT_EQ(first->Shape(), psTriangle);
  EXPECT_EQ(first->Color(), RGB(0, 255, 0));
  // An empty pair of brackets is a valid set and gives 0.
  EXPECT_EQ(inner->Flags(), 0);

  // Everything belongs to the root; the parent is the object written around it.
  EXPECT_EQ(form.ComponentCount(), 3);
  // Inner is written inside First, yet its owner is the form. Ownership and parentage are
  // separate: the first is always the root here, the second follows the nesting.
  EXPECT_EQ(inner->Owner(), &form);
  EXPECT_EQ(first->Parent(), &form);
  EXPECT_EQ(inner->Parent(), first);
  EXPECT_EQ(second->Parent(), &form);

  // References, forward ones and one to the root, are fixed up.
  EXPECT_EQ(form.Buddy(), second);
  // Second is named before it is created, and Inner is referred to from outside the object that
  // holds it. References therefore search the whole root, not just the siblings.
  EXPECT_EQ(first->Buddy(), &form);
  EXPECT_EQ(second->Buddy(), inner);

  // Events call the root's methods and are remembered by name for writing back.
  ASSERT_TRUE(form.OnClick);
  // The handler is the root's own method, but the sender is whatever the caller passes, so clicks
  // ends up holding the form and then First.
  form.OnClick(&form);
  ASSERT_TRUE(first->Style()->OnChange);
  first->Style()->OnChange(first);
  EXPECT_EQ(form.clicks, (std::vector<TObject*>{&form, first}));
  char key = 'a';
  ASSERT_TRUE(first->OnKey);
  // The handler sets the key to 0 and the change is seen here, so the bound event passes its
  // argument by reference.
  first->OnKey(first, key);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(form.BoundMethods().at("OnClick"), "ProbeClick");
  // The name is kept just as the description spelled it, in lower case, although the method was
  // found without regard to case.
  EXPECT_EQ(first->BoundMethods().at("OnKey"), "probekey");
  // An event of a nested object is remembered by its component, under the dotted path from that
  // component.
  EXPECT_EQ(first->BoundMethods().at("Style.OnChange"), "ProbeClick");
}

// The class written for the root need not be the exact class of the object being filled: TProbe is
// accepted for a TProbeForm. An unrelated class is refused, and a new form is used for that so the
// first read has no part in it.
TEST_F(LayoutReaderTest, AcceptsTheRootClassOrAnAncestor) {
  ReadLayout(form, "Form1: TProbe { Left: 1 }", "probe");
  EXPECT_EQ(form.Left(), 1);
  TProbeForm other;
  EXPECT_THROW(ReadLayout(other, "Form1: TProbeOther { }", "probe"), EReadError);
}

// Fixes the order of a read: setters first, while IsLoading is true, then references, then Loaded.
// The probes record what they saw at each stage, so the checks can be made after the read has
// finished.
TEST_F(LayoutReaderTest, SettersRunWhileLoadingAndLoadedFollowsTheFixUps) {
  ReadLayout(form, R"(Form1: TProbeForm {
    Left: 1
    A: TProbe { Left: 2  Buddy: C
      B: TProbe { Left: 3 } }
    C: TProbe { Left: 4 }
  })",
             "probe");
  // Loaded runs in the order the components are written, a nested one straight after the one
  // around it, and the root comes last. A root can thus rely on its components being ready.
  EXPECT_EQ(form.loadedOrder, (std::vector<std::string>{"A", "B", "C", "Form1"}));
  for (TProbe* p : {static_cast<TProbe*>(&form), Probe("A"), Probe("B"), Probe("C")}) {
    EXPECT_TRUE(p->leftSetWhileLoading) << p->Name();
    EXPECT_FALSE(p->loadingInLoaded) << p->Name();
    EXPECT_FALSE(p->IsLoading()) << p->Name();
  }
  // A is the first to get Loaded and C is created after it, yet A already saw its Buddy there. All
  // references must be fixed up before the first Loaded call.
  EXPECT_EQ(Probe("A")->buddyInLoaded, Probe("C"));
}

// The value x is no number, so the read fails inside A, after A has been created. A stays in the
// form, but neither it nor the form may be left in the loading state, and no Loaded call is made
// for a description that was not read to its end.
TEST_F(LayoutReaderTest, AFailedReadLeavesNothingLoading) {
  EXPECT_THROW(ReadLayout(form, "Form1: TProbeForm { A: TProbe { Left: x } }", "probe"),
               EReadError);
  EXPECT_FALSE(form.IsLoading());
  ASSERT_NE(form.FindComponent("A"), nullptr);
  EXPECT_FALSE(form.FindComponent("A")->IsLoading());
  EXPECT_TRUE(form.loadedOrder.empty());
}

// One row of the error table. The label what also becomes the test's name, line and column count
// from 1, and message needs to be only a part of the full error text.
struct TMalformed {
  const char* what;
  const char* text;
  int line;
  int column;
  const char* message;
};
// GoogleTest finds this by its name and parameter type when it prints a row. Without it a failing
// row would be shown as raw bytes.
void PrintTo(const TMalformed& c, std::ostream* os) {
  *os << c.what << " (" << c.line << ":" << c.column << ": \"" << c.message << "\")";
}

// TEST_P needs a fixture derived from TestWithParam, so this one stands apart from
// LayoutReaderTest and repeats its registration.
class LayoutReaderErrorTest : public ::testing::TestWithParam<TMalformed> {
 protected:
  void SetUp() override { RegisterProbeClasses(); }
};

// Reads one broken description and compares the place and the words of the error. Only EReadError
// is caught; an exception of another type escapes and fails the test. The source name given to
// ReadLayout must appear in the message too.
TEST_P(LayoutReaderErrorTest, ReportsWhereAndWhat) {
  const TMalformed& c = GetParam();
  TProbeForm form;
  try {
    ReadLayout(form, c.text, "Probe.layout");
    FAIL() << "no error for " << c.what;
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Line, c.line) << e.what();
    EXPECT_EQ(e.Column, c.column) << e.what();
    EXPECT_NE(e.Message().find(c.message), std::string::npos)
        << "expected \"" << c.message << "\" in: " << e.what();
    EXPECT_NE(e.Message().find("Probe.layout"), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, LayoutReaderErrorTest,
    ::testing::Values(
        TMalformed{"unknown class", "F: TProbeForm {\n  P: TPrbe {\n  }\n}", 2, 6,
                   "unknown class TPrbe"},
        TMalformed{"class not created by name", "F: TProbeForm {\n  P: TProbeForm { }\n}", 2, 6,
                   "TProbeForm cannot be created by name"},
        TMalformed{"root of another class", "F: TProbeOther { }", 1, 4,
                   "class TProbeOther, which is not TProbeForm"},
        TMalformed{"unknown property", "F: TProbeForm {\n  Colour: clRed\n}", 2, 3,
                   "unknown property \"Colour\" of TProbeForm"},
        TMalformed{"unknown nested property", "F: TProbeForm {\n  Style.Fase: \"x\"\n}", 2, 9,
                   "unknown property \"Fase\" of TProbeStyle"},
        TMalformed{"path through a non-object", "F: TProbeForm { Caption.Text: \"x\" }", 1, 17,
                   "TProbeForm.Caption is not an object"},
        TMalformed{"object given a value", "F: TProbeForm { Style: \"x\" }", 1, 24,
                   "TProbeForm.Style is an object"},
        TMalformed{"unknown named constant", "F: TProbeForm {\n  Color: clBlu\n}", 2, 10,
                   "\"clBlu\" is not a value of TProbeForm.Color"},
        TMalformed{"unknown enum value", "F: TProbeForm { Shape: psOval }", 1, 24,
                   "\"psOval\" is not a value of TProbeForm.Shape (psCircle, psSquare"},
        TMalformed{"unknown set member", "F: TProbeForm { Flags: [pfBold, pfBlod] }", 1, 33,
                   "\"pfBlod\" is not a value of TProbeForm.Flags"},
        TMalformed{"boolean neither true nor false", "F: TProbeForm { Enabled: yes }", 1, 26,
                   "\"yes\" is not a value of TProbeForm.Enabled (true or false)"},
        TMalformed{"string for an integer", "F: TProbeForm { Left: \"3\" }", 1, 23,
                   "TProbeForm.Left takes a number, not a string"},
        TMalformed{"identifier for a plain integer", "F: TProbeForm { Left: three }", 1, 23,
                   "TProbeForm.Left takes a number, not \"three\""},
        TMalformed{"integer out of range", "F: TProbeForm { Left: 4294967296 }", 1, 23,
                   "TProbeForm.Left takes a number from -2147483648 to 2147483647"},
        TMalformed{"number for an enum", "F: TProbeForm { Shape: 1 }", 1, 24,
                   "TProbeForm.Shape takes one of its values (psCircle"},
        TMalformed{"identifier for a set", "F: TProbeForm { Flags: pfBold }", 1, 24,
                   "TProbeForm.Flags takes a set"},
        TMalformed{"number for a string", "F: TProbeForm { Caption: 5 }", 1, 26,
                   "TProbeForm.Caption takes a string, not a number"},
        TMalformed{"string for binary data", "F: TProbeForm { Data: \"00\" }", 1, 23,
                   "TProbeForm.Data takes hex data, not a string"},
        TMalformed{"read-only property", "F: TProbeForm {\n  ChildCount: 2\n}", 2, 15,
                   "TProbeForm.ChildCount is read-only"},
        TMalformed{"unknown handler", "F: TProbeForm {\n  OnClick: ProbeClik\n}", 2, 12,
                   "unknown handler \"ProbeClik\" for TProbeForm.OnClick"},
        TMalformed{"handler of the wrong type", "F: TProbeForm {\n  OnKey: ProbeClick\n}", 2, 10,
                   "handler \"ProbeClick\" is of the wrong type for TProbeForm.OnKey"},
        TMalformed{"reference to a missing component",
                   "F: TProbeForm {\n  Buddy: Nobody\n  A: TProbe { }\n}", 2, 10,
                   "unknown component \"Nobody\" for TProbeForm.Buddy"},
        TMalformed{"reference of the wrong class",
                   "F: TProbeForm {\n  Buddy: O\n  O: TProbeOther { }\n}", 2, 10,
                   "TProbeForm.Buddy cannot refer to O, a TProbeOther"},
        TMalformed{"duplicate component name",
                   "F: TProbeForm {\n  A: TProbe { }\n  a: TProbe { }\n}", 3, 3,
                   "a component named a already exists"},
        TMalformed{"child named like the root", "F: TProbeForm { f: TProbe { } }", 1, 17,
                   "a component named f already exists"},
        TMalformed{"renaming through the Name property",
                   "F: TProbeForm {\n  A: TProbe { Name: \"F\" }\n}", 2, 21,
                   "a component's name is given before its class"},
        TMalformed{"parent refuses the child",
                   "F: TProbeForm {\n  O: TProbeOther {\n    P: TProbe { }\n  }\n}", 3, 8,
                   "a TProbe can only be placed inside a TProbe"},
        TMalformed{"setter refuses the data", "F: TProbeForm {\n  Glyph.Data: <424d00>\n}", 2, 15,
                   "BMP"},
        TMalformed{"missing closing brace", "F: TProbeForm {\n  A: TProbe {\n  }\n", 4, 1,
                   "expected \"}\""},
        TMalformed{"missing colon", "F: TProbeForm {\n  Left 3\n}", 2, 8,
                   "expected \":\", found a number"},
        TMalformed{"missing value", "F: TProbeForm { Left: }", 1, 23,
                   "expected a value, found \"}\""},
        TMalformed{"text after the root", "F: TProbeForm { }\nG: TProbe { }", 2, 1,
                   "expected the end of the description, found \"G\""},
        TMalformed{"bad token", "F: TProbeForm {\n  Left: 3 %\n}", 2, 11,
                   "unexpected character \"%\""},
        TMalformed{"bad number", "F: TProbeForm { Left: 12ab }", 1, 23, "\"12ab\" is not a number"},
        TMalformed{"number too large", "F: TProbeForm { Left: 99999999999999999999 }", 1, 23,
                   "too large"},
        TMalformed{"unterminated string", "F: TProbeForm {\n  Caption: \"abc\n}", 2, 12,
                   "unterminated string"},
        TMalformed{"unknown escape", "F: TProbeForm { Caption: \"a\\tb\" }", 1, 28,
                   "unknown escape \\t"},
        TMalformed{"unterminated hex", "F: TProbeForm {\n  Data: <00ff\n}", 2, 9,
                   "unterminated hex data"},
        TMalformed{"hex data at the end", "F: TProbeForm {\n  Data: <00ff", 2, 9,
                   "unterminated hex data"},
        TMalformed{"string at the end", "F: TProbeForm {\n  Caption: \"ab\\", 2, 12,
                   "unterminated string"},
        TMalformed{"odd hex digit count", "F: TProbeForm { Data: <0ff> }", 1, 23,
                   "odd number of hex digits"},
        TMalformed{"bad hex digit", "F: TProbeForm { Data: <0g> }", 1, 25,
                   "\"g\" is not a hex digit"},
        TMalformed{"unclosed set", "F: TProbeForm { Flags: [pfBold pfWide] }", 1, 32,
                   "expected \",\" or \"]\" in a set"},
        TMalformed{"column counts characters, not bytes",
                   "F: TProbeForm {\n  Caption: \"äö\" Lft: 1\n}", 2, 17,
                   "unknown property \"Lft\""},
        TMalformed{"empty description", "  // nothing\n", 2, 1, "expected the root object's name"}),
    [](const ::testing::TestParamInfo<TMalformed>& param) {
      // GoogleTest wants names that are unique and made of letters and digits, so the spaces and
      // punctuation are dropped: "unknown class" becomes unknownclass. Two labels must therefore
      // differ in more than punctuation.
      std::string name;
      for (const char* p = param.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

// Opens 200 objects inside the root and closes none. The names P0 to P199 differ, so no duplicate
// is reported, and the depth limit has to stop the read before the text runs out; otherwise the
// error would be about a missing brace and the message check would fail.
TEST_F(LayoutReaderTest, RefusesObjectsNestedTooDeeply) {
  std::string text = "F: TProbeForm {";
  for (int i = 0; i < 200; ++i) text += " P" + std::to_string(i) + ": TProbe {";
  try {
    ReadLayout(form, text, "deep");
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find("nested more than"), std::string::npos) << e.what();
  }
}

}  // namespace
