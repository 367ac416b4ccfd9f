// What the window manager paints: a label's centred, word-wrapped text on its background,
// a shape's circle, and only the dirty region presented.
#include <gtest/gtest.h>

#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Shape.h"
#include "tests/harness/Harness.h"

namespace {

class PaintingTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    form = new TForm(Application);
    form->SetClientSize(200, 120);
    form->Font()->SetName("System");
    form->Font()->SetHeight(-13);
  }
  // The bounding box of the pixels inside `area` whose colour is not `background`.
  TRect InkBox(TUi& ui, const TRect& area, TColor background) {
    // Starts empty and grows by one-pixel boxes whose right and bottom edges are exclusive. An
    // area without ink gives back an empty box, which the tests rely on.
    TRect box;
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x)
        if (ColorToRGB(ui.Pixel(x, y)) != ColorToRGB(background))
          box = box.Union({x, y, x + 1, y + 1});
    return box;
  }

  TForm* form = nullptr;
};

TEST_F(PaintingTest, LabelCentresEachWrappedLineOnItsBackground) {
  constexpr int kWidth = 80;
  auto* label = new TLabel(form);
  label->SetParent(form);
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  label->SetAlignment(taCenter);
  label->SetBounds(20, 10, kWidth, 60);
  label->SetColor(clWhite);
  label->SetCaption("first line second");
  TUi ui(host(), *form);

  TCanvas measure;
  // With the label's own font, the widths measured here can stand for those of the painted text.
  measure.Font()->Assign(*label->Font());
  const int lineHeight = measure.TextHeight("Hg");
  const std::string firstLine = "first line";
  const std::string secondLine = "second";
  // These two hold the test to its case: the first line fits by itself and the whole caption does
  // not, so the break falls before "second".
  ASSERT_LE(measure.TextWidth(firstLine), kWidth);
  ASSERT_GT(measure.TextWidth(firstLine + " " + secondLine), kWidth) << "the caption must wrap";

  // The background fills the whole box; the ink of each line is centred in it.
  EXPECT_EQ(ui.Pixel(20, 10), clWhite);
  // The box's last pixel: 20 + 80 - 1 across and 10 + 60 - 1 down.
  EXPECT_EQ(ui.Pixel(20 + kWidth - 1, 69), clWhite);
  EXPECT_EQ(ui.Pixel(19, 10), ColorToRGB(clBtnFace));
  for (int line = 0; line < 2; ++line) {
    const TRect band{20, 10 + line * lineHeight, 20 + kWidth, 10 + (line + 1) * lineHeight};
    const TRect ink = InkBox(ui, band, clWhite);
    const int width = measure.TextWidth(line == 0 ? firstLine : secondLine);
    ASSERT_FALSE(ink.IsEmpty()) << "line " << line;
    const int left = 20 + (kWidth - width) / 2;
    // One pixel of slack on each side, as a glyph's ink need not match its measured width exactly.
    EXPECT_GE(ink.Left, left - 1) << "line " << line;
    EXPECT_LE(ink.Right, left + width + 1) << "line " << line;
    // The sum of two edges is twice their centre, so 4 allows the ink to be 2 pixels off centre.
    // For a width of 50 the sum aimed at is 2 * 35 + 50 = 120, centre 60.
    EXPECT_LE(std::abs((ink.Left + ink.Right) - (2 * left + width)), 4) << "line " << line;
  }
  // No third line: the rest of the box, down to row 70, is bare background.
  EXPECT_TRUE(InkBox(ui, {20, 10 + 2 * lineHeight, 20 + kWidth, 70}, clWhite).IsEmpty());
}

TEST_F(PaintingTest, DisabledLabelDrawsGreyText) {
  auto* label = new TLabel(form);
  label->SetParent(form);
  label->SetBounds(10, 10, 60, 20);
  label->SetColor(clWhite);
  label->SetCaption("ab");
  label->SetEnabled(false);
  TUi ui(host(), *form);
  const TRect ink = InkBox(ui, {10, 10, 70, 30}, clWhite);
  ASSERT_FALSE(ink.IsEmpty());
  bool grey = false;
  // One pixel of the exact grey is enough, since pixels at a glyph's edge may be blended with the
  // background.
  for (int y = ink.Top; y < ink.Bottom; ++y)
    for (int x = ink.Left; x < ink.Right; ++x) grey |= ui.Pixel(x, y) == ColorToRGB(clGrayText);
  EXPECT_TRUE(grey);
}

TEST_F(PaintingTest, CircleIsTheLargestThatFitsCentredWithItsPenInside) {
  auto* shape = new TShape(form);
  shape->SetParent(form);
  shape->SetShape(stCircle);
  shape->SetBounds(10, 5, 100, 60);  // a 60-pixel circle centred at x = 60
  shape->Brush()->SetColor(clRed);
  shape->Pen()->SetWidth(3);
  TUi ui(host(), *form);

  // The diameter is the smaller side, 60, and the spare 40 pixels of width are split evenly: the
  // circle takes columns 30 to 89 and rows 5 to 64. A pen centred on the outline would spill over
  // these limits.
  const TColor face = ColorToRGB(clBtnFace);
  EXPECT_EQ(ui.Pixel(60, 35), clRed);   // centre
  EXPECT_EQ(ui.Pixel(60, 5), clBlack);  // top of the pen
  EXPECT_EQ(ui.Pixel(60, 7), clBlack);  // 3 pixels thick
  EXPECT_EQ(ui.Pixel(60, 8), clRed);
  EXPECT_EQ(ui.Pixel(60, 64), clBlack);  // bottom row of the box
  EXPECT_EQ(ui.Pixel(30, 35), clBlack);  // left edge at 60 - 30
  EXPECT_EQ(ui.Pixel(29, 35), face);
  EXPECT_EQ(ui.Pixel(89, 35), clBlack);  // right edge
  EXPECT_EQ(ui.Pixel(90, 35), face);
  EXPECT_EQ(ui.Pixel(31, 7), face);  // outside, in the corner
}

TEST_F(PaintingTest, OnlyTheDirtyRegionIsRepaintedAndPresented) {
  auto* label = new TLabel(form);
  label->SetParent(form);
  label->SetAutoSize(false);
  label->SetBounds(10, 10, 60, 20);
  TUi ui(host(), *form);
  const auto* window = host().Find(form->Window()->HostWindow());
  // The count is copied before the change because `window` points at the live record, which goes
  // on counting.
  const int presents = window->PresentCount;
  label->SetCaption("changed");
  ui.Process();
  EXPECT_EQ(window->PresentCount, presents + 1);
  const int top = form->Window()->ClientTop();
  // The label's bounds are in client coordinates but the presented region is in the window's,
  // hence the shift down by ClientTop.
  EXPECT_EQ(window->LastPresented, (std::vector<TRect>{{10, 10 + top, 70, 30 + top}}));
}

}  // namespace
