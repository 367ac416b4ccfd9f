// Text drawn through the canvas with the real fonts, checked by the rectangle its pixels
// cover rather than by glyph shapes.
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/FontEngine.h"

// GoogleTest finds this by argument-dependent lookup, which is why it stands outside the anonymous
// namespace below. A failed comparison then prints the four edges instead of raw bytes.
static void PrintTo(const TRect& r, std::ostream* os) {
  *os << "{" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << "}";
}

namespace {

// Ink() takes a pixel as drawn when it differs from this value, so it has to stay distinct from
// the brush and font colours the tests use.
constexpr TColor kPaper = RGB(10, 200, 30);

class CanvasText : public testing::Test {
 protected:
  // Tests also call this midway to get blank paper again. It resets the brush and the font's name,
  // height and colour, but not the font's style.
  void SetUp() override {
    bitmap_.SetSize(240, 80);
    canvas_ = bitmap_.Canvas();
    canvas_->Brush()->SetStyle(bsSolid);
    canvas_->Brush()->SetColor(kPaper);
    canvas_->FillRect({0, 0, 240, 80});
    // The paper is down, so the brush goes clear and text draws glyphs only, until a test calls
    // SolidBrush().
    canvas_->Brush()->SetStyle(bsClear);
    canvas_->Font()->SetName("System");
    // A negative height asks for a pixel size of 13. The resulting cell is 15 pixels tall, which
    // is the 15 in the expectations below.
    canvas_->Font()->SetHeight(-13);
    canvas_->Font()->SetColor(clWindowText);
  }

  // The bounding box of the pixels that are not `background`.
  TRect BoxOfPixelsOtherThan(TColor background, TRect within = {0, 0, 240, 80}) const {
    // Stays empty when no pixel differs, which callers compare with TRect{}. Right and Bottom are
    // exclusive, so a lone pixel at (3, 4) gives {3, 4, 4, 5}.
    TRect box;
    for (int y = within.Top; y < within.Bottom; ++y)
      for (int x = within.Left; x < within.Right; ++x)
        if (bitmap_.Pixel(x, y) != background) box = box.Union({x, y, x + 1, y + 1});
    return box;
  }
  TRect Ink() const { return BoxOfPixelsOtherThan(kPaper); }

  void SolidBrush(TColor c) {
    canvas_->Brush()->SetStyle(bsSolid);
    canvas_->Brush()->SetColor(c);
  }

  // Looks the face up from the canvas font as it is at the call, so change the font first and ask
  // for metrics afterwards.
  TFontFace& Face() { return TFontEngine::Instance().Face(*canvas_->Font()); }

  TBitmap bitmap_;
  TCanvas* canvas_ = nullptr;
};

// Holds when adding `inner` does not grow `outer`. For {2, 2, 4, 4} and {0, 0, 3, 3} the union is
// {0, 0, 4, 4}, so the answer is false.
bool Inside(const TRect& inner, const TRect& outer) {
  return outer.Union(inner) == outer;
}

}  // namespace

TEST_F(CanvasText, MeasuresTheScaleTextAtClassicWidths) {
  EXPECT_EQ(canvas_->TextWidth("G A B C D E F# G "), 112);
  EXPECT_EQ(canvas_->TextHeight("G"), 15);
  // TextWidth() measures an ampersand as a character; only DrawText() reads it as an accelerator
  // prefix.
  EXPECT_EQ(canvas_->TextWidth("&x"), canvas_->TextWidth("&") + canvas_->TextWidth("x"));
  EXPECT_EQ(canvas_->TextWidth(""), 0);
  // A canvas bound to no surface must measure the same, because the width comes from the font
  // alone.
  TCanvas unbound;
  unbound.Font()->Assign(*canvas_->Font());
  EXPECT_EQ(unbound.TextWidth("G A B C D E F# G "), 112);
}

TEST_F(CanvasText, ClearBrushDrawsOnlyGlyphsInsideTheCell) {
  canvas_->TextOut(20, 10, "Tonmira");
  const TRect cell = Bounds(20, 10, canvas_->TextWidth("Tonmira"), canvas_->TextHeight("T"));
  const TRect ink = Ink();
  EXPECT_FALSE(ink.IsEmpty());
  EXPECT_TRUE(Inside(ink, cell));
  // Glyphs may leave a little empty space at either end of their advance, hence the two pixels of
  // slack.
  EXPECT_LE(ink.Left, cell.Left + 2);
  EXPECT_GE(ink.Right, cell.Right - 2);
}

TEST_F(CanvasText, SolidBrushFillsTheCellFirst) {
  SolidBrush(clYellow);
  canvas_->TextOut(20, 10, "Tonmira");
  const TRect cell = Bounds(20, 10, canvas_->TextWidth("Tonmira"), canvas_->TextHeight("T"));
  // The fill makes the whole cell differ from the paper, so the box must match exactly, not just
  // lie inside.
  EXPECT_EQ(Ink(), cell);
  EXPECT_EQ(bitmap_.Pixel(cell.Left, cell.Top), clYellow);
  // Measured against the fill colour this time, which proves that glyphs were drawn on top of it.
  EXPECT_NE(BoxOfPixelsOtherThan(clYellow, cell), TRect{});
}

TEST_F(CanvasText, GlyphsBlendTheFontColourIntoTheBackground) {
  SolidBrush(clWhite);
  canvas_->Font()->SetColor(clRed);
  canvas_->TextOut(0, 0, "Tonmira");
  bool sawFullRed = false;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < canvas_->TextWidth("Tonmira"); ++x) {
      const TColor c = bitmap_.Pixel(x, y);
      // The low byte of a TColor is red, then green, then blue. Between white 0xFFFFFF and red
      // 0x0000FF a half-covered pixel is near 0x8080FF: red unchanged, the other two equal.
      EXPECT_EQ(c & 0xFF, 0xFF);            // red stays full
      EXPECT_EQ((c >> 8) & 0xFF, c >> 16);  // green and blue fall together
      sawFullRed = sawFullRed || c == clRed;
    }
  EXPECT_TRUE(sawFullRed);
}

TEST_F(CanvasText, RespectsTheCanvasClipAndOrigin) {
  // Canvas (0, 0) at surface (30, 20); only surface x 40..70 may change.
  canvas_->Bind(bitmap_.Surface(), {30, 20}, {40, 0, 70, 80});
  SolidBrush(clYellow);
  canvas_->TextOut(0, 0, "G A B C D E F# G ");
  // The text cell would cover surface x 30..142 and y 20..35. The clip is in surface coordinates
  // and cuts x to 40..70.
  EXPECT_EQ(Ink(), (TRect{40, 20, 70, 35}));
}

TEST_F(CanvasText, DrawTextCentresASingleLineVertically) {
  SolidBrush(clYellow);
  TRect r{10, 5, 230, 45};
  canvas_->DrawText("Tonmira", r, tfSingleLine | tfVCenter);
  const int top = 5 + (40 - 15) / 2;
  EXPECT_EQ(Ink(), Bounds(10, top, canvas_->TextWidth("Tonmira"), 15));
}

TEST_F(CanvasText, DrawTextAlignsEachLine) {
  SolidBrush(clYellow);
  const int width = canvas_->TextWidth("Tonmira");
  const struct {
    uint16_t Flags;
    int Left;
  } cases[] = {{tfLeft, 10}, {tfCenter, 10 + (220 - width) / 2}, {tfRight, 230 - width}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Flags);
    // Wipes the previous case's pixels, which would otherwise widen the box. It also leaves the
    // brush clear, so the solid one has to be set again.
    SetUp();
    SolidBrush(clYellow);
    TRect r{10, 5, 230, 45};
    canvas_->DrawText("Tonmira", r, c.Flags);
    EXPECT_EQ(Ink(), Bounds(c.Left, 5, width, 15));
  }
}

TEST_F(CanvasText, DrawTextCentresWrappedLinesAndClipsToTheRectangle) {
  SolidBrush(clYellow);
  TRect r{20, 0, 80, 80};
  const std::string text = "G A B C D E F# G";
  // tfCalcRect overwrites the rectangle it is given, so a copy is measured and `r` is kept for the
  // drawing.
  TRect extent = r;
  canvas_->DrawText(text, extent, tfWordBreak | tfCenter | tfCalcRect);
  EXPECT_EQ(Ink(), TRect{}) << "measuring draws nothing";
  const int lines = extent.Height() / 15;
  EXPECT_GT(lines, 1);
  EXPECT_EQ(extent.Height(), lines * 15);
  EXPECT_LE(extent.Width(), r.Width());

  canvas_->DrawText(text, r, tfWordBreak | tfCenter);
  EXPECT_TRUE(Inside(Ink(), r));
  for (int i = 0; i < lines; ++i) {
    SCOPED_TRACE(i);
    // The band spans the full bitmap width, so a line that ran out of `r` would show up here.
    const TRect band = BoxOfPixelsOtherThan(kPaper, {0, i * 15, 240, i * 15 + 15});
    EXPECT_EQ(band.Height(), 15);
    // Left and right margins may differ by one pixel when the spare width is odd.
    EXPECT_LE(std::abs((band.Left - r.Left) - (r.Right - band.Right)), 1);
  }
  EXPECT_EQ(BoxOfPixelsOtherThan(kPaper, {0, lines * 15, 240, 80}), TRect{});
}

TEST_F(CanvasText, AWordWiderThanTheRectangleIsClippedUnlessNoClip) {
  SolidBrush(clYellow);
  TRect r{20, 10, 50, 60};
  TRect extent = r;
  canvas_->DrawText("Tonmira x", extent, tfWordBreak | tfCalcRect);
  // The word does not fit in 30 pixels and is not split, so the measured width grows past the
  // rectangle. Two lines of 15 take the bottom from 10 to 40.
  EXPECT_EQ(extent, (TRect{20, 10, 20 + canvas_->TextWidth("Tonmira"), 40}));

  canvas_->DrawText("Tonmira x", r, tfWordBreak);
  EXPECT_EQ(Ink(), (TRect{20, 10, 50, 40}));
  // Drawn over the previous result without wiping, since the unclipped text covers all of the
  // clipped area and more.
  canvas_->DrawText("Tonmira x", r, tfWordBreak | tfNoClip);
  EXPECT_EQ(Ink(), (TRect{20, 10, 20 + canvas_->TextWidth("Tonmira"), 40}));
}

TEST_F(CanvasText, CalcRectMeasuresEveryLine) {
  const struct {
    const char* Text;
    uint16_t Flags;
    int Width;
    int Lines;
  } cases[] = {
      {"a&&b", 0, canvas_->TextWidth("a&b"), 1},
      {"a&&b", tfNoPrefix, canvas_->TextWidth("a&&b"), 1},
      {"&File", 0, canvas_->TextWidth("File"), 1},
      {"ab\nabc", 0, canvas_->TextWidth("abc"), 2},
      {"ab\nabc", tfSingleLine, canvas_->TextWidth("ab\nabc"), 1},
      {"", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    // Starts as a single pixel to show that the old size sets no limit. Left and Top stay; two
    // lines, for example, move Bottom to 7 + 30 = 37.
    TRect r{5, 7, 6, 8};
    canvas_->DrawText(c.Text, r, c.Flags | tfCalcRect);
    EXPECT_EQ(r, (TRect{5, 7, 5 + c.Width, 7 + c.Lines * 15}));
  }
}

TEST_F(CanvasText, AcceleratorIsUnderlinedUnderItsCharacterOnly) {
  TRect r{10, 5, 230, 45};
  canvas_->DrawText("&File", r, 0);
  const int row = 5 + Face().UnderlineRow();
  const int f = canvas_->TextWidth("F");
  for (int x = 10; x < 10 + f; ++x) EXPECT_EQ(bitmap_.Pixel(x, row), clBlack) << x;
  // No letter of "File" goes below the baseline, so any ink on this row past the F would be an
  // underline that runs too far.
  EXPECT_EQ(BoxOfPixelsOtherThan(kPaper, {10 + f, row, 240, row + 1}), TRect{});
  EXPECT_EQ(BoxOfPixelsOtherThan(kPaper, {0, row + 1, 240, 80}), TRect{});
  EXPECT_EQ(row, 5 + Face().Ascent() + 1);

  // Without the wipe the first underline would still be there and the next check would fail.
  SetUp();
  canvas_->DrawText("&File", r, tfNoPrefix);
  EXPECT_NE(bitmap_.Pixel(10 + 1, row), clBlack);
}

TEST_F(CanvasText, UnderlineStyleUnderlinesTheWholeLine) {
  canvas_->Font()->SetStyle(fsUnderline);
  canvas_->TextOut(10, 5, "Tonmira");
  const int row = 5 + Face().UnderlineRow();
  // Covers the gaps between letters too, as the line runs along the full advance width.
  for (int x = 10; x < 10 + canvas_->TextWidth("Tonmira"); ++x)
    EXPECT_EQ(bitmap_.Pixel(x, row), clBlack) << x;
}
