// What the bitmap check box paints: the caption's rectangle and focus frame, the glyph
// cell beside it with its transparent colour shown in the control's colour, and the
// greyed caption of a disabled control. Text pixels depend on the font, so rectangles are
// worked out from the measured text, and the caption is compared with the same text drawn
// where its rectangle puts it.
#include <gtest/gtest.h>

#include "tests/controls/BtChkBoxFixture.h"

namespace {

class BitCheckBoxPaint : public BitCheckBoxTest {
 protected:
  void SetUp() override {
    BitCheckBoxTest::SetUp();
    box->SetCaption("play major scale");
  }

  // The caption's rectangle for a glyph cell `cellWidth` wide, clipped to the client area:
  // the measured caption less one "&", beside the cell or 1 pixel from the left edge,
  // centred on the client height, 3 pixels taller than the text.
  TRect TextRect(int cellWidth) {
    TCanvas& c = *box->Canvas();
    const std::string& caption = box->Caption();
    TRect r;
    r.Left = box->Alignment() == taLeftJustify ? 1 : cellWidth + 4;
    r.Right = r.Left + c.TextWidth(caption);
    if (caption.find('&') != std::string::npos) r.Right -= c.TextWidth("&");
    r.Top = (box->ClientHeight() - c.TextHeight(caption)) / 2 - 2;
    r.Bottom = r.Top + c.TextHeight(caption) + 3;
    return r.Intersect(box->ClientRect());
  }

  // The focused box shows the dotted frame on `text` and differs from the unfocused box
  // there only: every other pixel of the frame's edge is inverted, except where the glyph,
  // drawn last, covers it.
  void ExpectFocusFrameOn(const TRect& text, const TRect& glyph) {
    box->SetFocus();
    Ui().Process();
    const std::vector<TColor> focused = Capture();
    panel->SetFocus();
    Ui().Process();
    const std::vector<TColor> plain = Capture();
    box->SetFocus();
    Ui().Process();
    int wrong = 0;
    for (int y = 0; y < box->Height(); ++y)
      for (int x = 0; x < box->Width(); ++x) {
        const bool edge =
            text.Contains({x, y}) && !glyph.Contains({x, y}) &&
            (x == text.Left || x == text.Right - 1 || y == text.Top || y == text.Bottom - 1);
        const size_t i = static_cast<size_t>(y * box->Width() + x);
        const TColor expected = edge && (x + y) % 2 == 0 ? plain[i] ^ 0xFFFFFF : plain[i];
        if (focused[i] != expected && wrong++ < 5)
          ADD_FAILURE() << "focus frame at (" << x << ", " << y << ")";
      }
    EXPECT_EQ(wrong, 0) << "pixels where the focus frame is wrong";
  }

  // Only the background shows outside the caption's and the glyph's rectangles, and the
  // caption's rectangle holds some text in `textColor`.
  void ExpectTextOnlyIn(const TRect& text, const TRect& glyph, TColor textColor) {
    const std::vector<TColor> shown = Capture();
    const TColor background = ColorToRGB(box->Color());
    int stray = 0, inText = 0;
    for (int y = 0; y < box->Height(); ++y)
      for (int x = 0; x < box->Width(); ++x) {
        const TColor c = shown[static_cast<size_t>(y * box->Width() + x)];
        if (glyph.Contains({x, y})) continue;
        if (text.Contains({x, y}))
          inText += c == ColorToRGB(textColor);
        else
          stray += c != background;
      }
    EXPECT_EQ(stray, 0) << "pixels outside the caption's and the glyph's rectangles";
    EXPECT_GT(inText, 0) << "the caption is drawn in its colour";
  }
};

TEST_F(BitCheckBoxPaint, WorkedExampleOfATickedFocusedBox) {
  // A 16-pixel text in the 17-pixel control: the caption's rectangle starts 2 pixels
  // above the control and is clipped to it.
  box->Font()->SetHeight(-14);
  box->SetChecked(true);
  Ui();
  const TRect text = TextRect(19);
  EXPECT_EQ(text.Left, 23);
  ExpectGlyphAt(0, 1, kCheckedPicture);
  ExpectTextOnlyIn(text, {0, 1, 19, 15}, box->Font()->Color());
  ExpectFocusFrameOn(text, {0, 1, 19, 15});
}

TEST_F(BitCheckBoxPaint, EachStateShowsItsOwnGlyph) {
  const struct {
    TCheckBoxState State;
    const TPicture* Picture;
  } cases[] = {{cbUnchecked, &kUncheckedPicture},
               {cbChecked, &kCheckedPicture},
               {cbGrayed, &kGrayedPicture}};
  for (const auto& c : cases) {
    box->SetState(c.State);
    Ui().Process();
    ExpectGlyphAt(0, 1, *c.Picture);
  }
}

TEST_F(BitCheckBoxPaint, CaptionRectangleFollowsTheFontAndTheAmpersands) {
  const struct {
    int FontHeight;
    const char* Caption;
  } cases[] = {
      {-11, "play major scale"},  {-14, "play major scale"}, {-20, "play major scale"},
      {-11, "play &major scale"}, {-11, "a&&b&c"},           {-11, ""},
  };
  Ui();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.Caption + "\", font height " + std::to_string(c.FontHeight));
    box->Font()->SetHeight(c.FontHeight);
    box->SetCaption(c.Caption);
    Ui().Process();
    ExpectFocusFrameOn(TextRect(19), {0, 1, 19, 15});
  }
}

TEST_F(BitCheckBoxPaint, AlignmentPlacesTheGlyphAtOneEdgeAndTheCaptionBesideIt) {
  // 80 pixels leave the caption too little room: where it reaches into the glyph's
  // place at the right edge, the glyph covers it.
  box->SetWidth(80);
  const struct {
    TLeftRight Alignment;
    int GlyphLeft, TextLeft;
  } cases[] = {{taRightJustify, 0, 23}, {taLeftJustify, 80 - 19, 1}};
  Ui();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Alignment == taLeftJustify ? "taLeftJustify" : "taRightJustify");
    box->SetAlignment(c.Alignment);
    Ui().Process();
    const TRect text = TextRect(19);
    EXPECT_EQ(text.Left, c.TextLeft);
    ExpectGlyphAt(c.GlyphLeft, 1, kUncheckedPicture);
    ExpectFocusFrameOn(text, Bounds(c.GlyphLeft, 1, 19, 14));
  }
}

TEST_F(BitCheckBoxPaint, CaptionMovesWithTheCellWidthOfTheCurrentGlyph) {
  const auto wide = MakeBitmap(30, 14, [](int x, int y) { return x + y == 0 ? clRed : clLime; });
  box->SetCheckedGlyph(wide.get());
  Ui();
  ExpectFocusFrameOn(TextRect(19), {0, 1, 19, 15});
  box->SetChecked(true);
  Ui().Process();
  EXPECT_EQ(TextRect(30).Left, 34);
  ExpectFocusFrameOn(TextRect(30), {0, 1, 30, 15});
}

// Two cells that differ everywhere; the first cell's bottom-left pixel is the transparent
// colour, and the second cell holds that colour too and has a bottom-left pixel of its own.
std::unique_ptr<TBitmap> TwoCellGlyph(int width) {
  return MakeBitmap(width, 14, [](int x, int y) {
    if (x == 0 && y == 13) return clRed;
    if (x < 19) return (x + y) % 2 ? clLime : clNavy;
    if (x == 19 && y == 13) return clBlue;
    return (x + y) % 3 ? clYellow : clRed;
  });
}

TEST_F(BitCheckBoxPaint, DisabledBoxShowsTheSecondCellOnlyWhenItHasTwo) {
  const struct {
    const char* Case;
    bool Enabled;
    int Width;
    int16_t Count;
    int ShownColumn;
  } cases[] = {
      {"disabled, one cell", false, 19, 1, 0},
      {"disabled, two cells", false, 38, 2, 19},
      {"enabled, two cells", true, 38, 2, 0},
      {"disabled, a spare last column", false, 39, 2, 19},
  };
  Ui();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const auto glyph = TwoCellGlyph(c.Width);
    box->SetEnabled(c.Enabled);
    box->SetUncheckedGlyph(glyph.get());
    box->SetUncheckedNumGlyphs(c.Count);
    Ui().Process();
    ExpectGlyphAt(0, 1, *glyph, c.ShownColumn, 19, clRed);
    for (int y = 0; y < box->Height(); ++y)
      EXPECT_EQ(At(19, y), ColorToRGB(box->Color())) << "right of the cell, row " << y;
  }
}

// The caption as the platform draws one line of text with its cell's top-left at (x, y),
// in the box's font and the given colour.
void DrawLine(TBitmap& picture, const TFont& font, const std::string& text, TPoint at,
              TColor color) {
  TCanvas& c = *picture.Canvas();
  c.Font()->Assign(font);
  c.Font()->SetColor(color);
  c.Brush()->SetStyle(bsClear);
  c.TextOut(at.X, at.Y, text);
}

TEST_F(BitCheckBoxPaint, CaptionStartsAtItsRectanglesLeftCentredVerticallyGreyWhenDisabled) {
  const struct {
    const char* Case;
    int FontHeight;
    bool Enabled, Ctl3D;
  } cases[] = {
      {"enabled", -11, true, true},
      {"enabled, text as tall as the control allows", -14, true, true},
      {"disabled, 3-D look: grey over a highlight copy 1 pixel right and down", -11, false, true},
      {"disabled, flat: grey only", -11, false, false},
      {"enabled again: the font has its own colour back", -11, true, false},
  };
  const TRect glyph{0, 1, 19, 15};
  Ui();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    box->Font()->SetHeight(c.FontHeight);
    box->SetEnabled(c.Enabled);
    box->SetCtl3D(c.Ctl3D);
    panel->SetFocus();
    Ui().Process();

    const TRect text = TextRect(19);
    const int lineHeight = box->Canvas()->TextHeight(box->Caption());
    const TPoint at{text.Left, text.Top + (text.Height() - lineHeight) / 2};
    TBitmap expected;
    expected.SetSize(box->Width(), box->Height());
    expected.Canvas()->Brush()->SetColor(box->Color());
    expected.Canvas()->FillRect(box->ClientRect());
    if (c.Enabled) {
      DrawLine(expected, *box->Font(), box->Caption(), at, box->Font()->Color());
    } else {
      if (c.Ctl3D)
        DrawLine(expected, *box->Font(), box->Caption(), {at.X + 1, at.Y + 1}, clBtnHighlight);
      DrawLine(expected, *box->Font(), box->Caption(), at, clGrayText);
    }
    int wrong = 0;
    for (int y = 0; y < box->Height(); ++y)
      for (int x = 0; x < box->Width(); ++x)
        if (!glyph.Contains({x, y}) && At(x, y) != expected.Pixel(x, y) && wrong++ < 5)
          ADD_FAILURE() << "caption pixel (" << x << ", " << y << ")";
    EXPECT_EQ(wrong, 0);
    ExpectGlyphAt(0, 1, kUncheckedPicture);
  }
}

TEST_F(BitCheckBoxPaint, GlyphTallerThanTheControlIsCentredAndClippedAtBothEdges) {
  // Every row its own colour; (17 - 30) div 2 truncates to -6, so row 6 is the top one shown.
  const auto tall = MakeBitmap(20, 30, [](int x, int y) {
    return x == 0 && y == 29 ? clWhite : RGB(static_cast<uint8_t>(8 * y), 0, 100);
  });
  box->SetUncheckedGlyph(tall.get());
  Ui();
  ExpectGlyphAt(0, -6, *tall, 0, 20, clWhite);
  EXPECT_EQ(At(0, 0), RGB(48, 0, 100));
  EXPECT_EQ(At(0, 16), RGB(176, 0, 100));
  ExpectFocusFrameOn(TextRect(20), {0, 0, 20, 17});
}

TEST_F(BitCheckBoxPaint, MonochromeGlyphShowsItsWhiteInTheControlsColour) {
  auto mono = MakeBitmap(19, 14, [](int x, int y) { return (x + y) % 2 ? clWhite : clBlack; });
  mono->SetBitsPerPixel(1);
  mono->SetPalette({clBlack, clWhite});
  mono->SetPixel(0, 13, clBlack);  // so the bottom-left pixel is not the key
  box->SetUncheckedGlyph(mono.get());
  Ui();
  ExpectGlyphAt(0, 1, *mono, 0, 19, clWhite);
}

// Sizes past 16 bits wrap in the control's arithmetic: a height of 40000 is -25536 and
// 65536 is 0, so the glyph's rectangle is empty and nothing of it shows; 32767 is the
// tallest that still shows, centred at (17 - 32767) div 2 = -16375. None may read outside
// the bitmap or raise an error.
TEST_F(BitCheckBoxPaint, GlyphsOfAnySizePaintWithoutError) {
  const struct {
    int Width, Height;
    int Top;  // where the glyph shows, or 1 for not at all
  } cases[] = {{1, 40000, 1}, {1, 65536, 1}, {40000, 1, 1}, {1, 32767, -16375}};
  Ui().AnswerDialogs();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
    const auto glyph = MakeBitmap(c.Width, c.Height, [&](int x, int y) {
      return x == 0 && y == c.Height - 1 ? clWhite : RGB(static_cast<uint8_t>(y), 0, 100);
    });
    box->SetUncheckedGlyph(glyph.get());
    Ui().Process();
    EXPECT_TRUE(Ui().Dialogs().empty()) << Ui().Dialogs().front().Text;
    if (c.Top == 1) {
      for (int y = 0; y < box->Height(); ++y)
        EXPECT_EQ(At(0, y), ColorToRGB(box->Color())) << "row " << y;
    } else {
      ExpectGlyphAt(0, c.Top, *glyph, 0, 1, clWhite);
    }
  }
}

}  // namespace
