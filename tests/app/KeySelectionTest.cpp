// Choosing a key: a double click anywhere on a disc fills the three fields with the row's
// texts, which fit their fields on one line; a single click changes nothing.
#include "platform/controls/Label.h"
#include "platform/graphics/Canvas.h"
#include "tests/app/MainWindowFixture.h"

namespace {

class TKeySelectionTest : public TMainWindowTest {
 protected:
  void SetUp() override {
    TMainWindowTest::SetUp();
    Uncover();
  }

  const TKeyRow& Row(std::string_view disc) { return *FindKeyRow(disc); }

  void ExpectFields(std::string_view signature, std::string_view major, std::string_view minor) {
    EXPECT_EQ(Form().Label1->Caption(), signature);
    EXPECT_EQ(Form().Label18->Caption(), major);
    EXPECT_EQ(Form().Label19->Caption(), minor);
  }

  // The first and last columns of a label that hold a pixel other than its background.
  std::pair<int, int> InkColumns(const TLabel& label) {
    int first = label.Width(), last = -1;
    for (int y = 0; y < label.Height(); ++y)
      for (int x = 0; x < label.Width(); ++x)
        if (Ui().Pixel(label, x, y) != ColorToRGB(label.Color())) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    return {first, last};
  }
};

TEST_F(TKeySelectionTest, FieldsAreEmptyBeforeAnyDoubleClick) {
  ExpectFields("", "", "");
}

TEST_F(TKeySelectionTest, DoubleClickOnTheCornerNameOrWhiteCircleOfCChoosesC) {
  const struct {
    const char* Where;
    TPoint Point;
  } places[] = {{"corner", {1, 1}}, {"name", {16, 16}}, {"white circle", {16, 4}}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.Where);
    DoubleClickDisc(Row("Panel2"));
    DoubleClickDisc(Row("Panel1"), place.Point);
    ExpectFields("no # or b", "C D E F G A B C ", "A B C D E F G A ");
  }
}

TEST_F(TKeySelectionTest, EveryDiscShowsItsRowsTextsEachOnOneLineOfItsField) {
  for (const TKeyRow& row : kKeyTable) {
    SCOPED_TRACE(row.Disc);
    DoubleClickDisc(row);
    ExpectFields(row.Signature, row.MajorScale, row.MinorScale);
    for (const TLabel* field : {Form().Label1, Form().Label18, Form().Label19}) {
      SCOPED_TRACE(field->Name());
      TCanvas canvas;
      canvas.Font()->Assign(*field->Font());
      EXPECT_LE(canvas.TextWidth(field->Caption()), field->Width());
      // Broken into lines as the label breaks it, the text takes one line.
      TRect r{0, 0, field->Width(), 0};
      canvas.DrawText(field->Caption(), r, tfCalcRect | tfWordBreak | tfCenter);
      EXPECT_EQ(r.Height(), canvas.TextHeight(field->Caption()));
      EXPECT_LE(r.Height(), field->Height());
    }
  }
}

TEST_F(TKeySelectionTest, DSignatureKeepsItsLeadingSpaceWhenCentred) {
  EXPECT_EQ(Row("Panel3").Signature, " 2# f,c");
  TLabel& field = *Form().Label1;
  field.SetCaption("2# f,c");
  Ui().Process();
  const auto [firstWithout, lastWithout] = InkColumns(field);
  DoubleClickDisc(Row("Panel3"));
  ASSERT_EQ(field.Caption(), " 2# f,c");
  const auto [firstWith, lastWith] = InkColumns(field);
  // Centring the text with its space moves the ink right by half a space.
  TCanvas canvas;
  canvas.Font()->Assign(*field.Font());
  const int halfSpace = canvas.TextWidth(" ") / 2;
  ASSERT_GT(halfSpace, 0);
  EXPECT_NEAR(firstWith - firstWithout, halfSpace, 1);
  EXPECT_NEAR(lastWith - lastWithout, halfSpace, 1);
}

TEST_F(TKeySelectionTest, SingleClickOnADiscChangesNothing) {
  Ui().Click(Ui().At(Disc(Row("Panel1"))));
  ExpectFields("", "", "");
  DoubleClickDisc(Row("Panel2"));
  Ui().Click(Ui().At(Disc(Row("Panel1"))));
  ExpectFields("1# f", "G A B C D E F# G ", "E F# G A B C D E ");
}

TEST_F(TKeySelectionTest, TextsStayUntilAnotherDiscIsDoubleClicked) {
  DoubleClickDisc(Row("Panel8"));
  DoubleClickDisc(Row("Panel8"));
  ExpectFields("7# f,c,g,d,a,e,b", "C# D# E# F# G# A# B# C# ", "A# B# C# D# E# F# G# A# ");
  // A double click on the window beside the discs chooses nothing.
  Ui().DoubleClick({560, 380});
  ExpectFields("7# f,c,g,d,a,e,b", "C# D# E# F# G# A# B# C# ", "A# B# C# D# E# F# G# A# ");
  DoubleClickDisc(Row("Panel13"));
  ExpectFields("5b B,e,a,d,g", "Db Eb F Gb Ab Bb C Db ", "Bb C Db Eb F Gb Ab Bb ");
}

TEST_F(TKeySelectionTest, ChosenTextsArePaintedInTheirFields) {
  DoubleClickDisc(Row("Panel5"));
  for (const TLabel* field : {Form().Label1, Form().Label18, Form().Label19}) {
    SCOPED_TRACE(field->Name());
    const auto [first, last] = InkColumns(*field);
    EXPECT_LT(first, last) << "the text shows";
    EXPECT_GT(first, 0) << "centred, not clipped at the left";
    EXPECT_LT(last, field->Width() - 1) << "centred, not clipped at the right";
  }
}

}  // namespace
