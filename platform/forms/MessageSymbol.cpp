/*
 * Draws each symbol from simple shapes, with coordinates counted from the corner of a 32 pixel
 * square and shifted by `at`. DrawMessageSymbol picks the routine by type. The routines leave the
 * canvas's pen, brush and font changed, so later drawing must set its own.
 */
#include "platform/forms/MessageSymbol.h"

namespace {
void Disc(TCanvas& c, TPoint at, TColor fill, TColor rim) {
  c.Pen()->SetWidth(1);
  c.Pen()->SetColor(rim);
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(fill);
  c.Ellipse(Bounds(at.X, at.Y, kMessageSymbolSize, kMessageSymbolSize));
}

// Sets only the colour; the brush must already be solid, which Disc or Warning sees to first.
void Fill(TCanvas& c, TPoint at, TColor color, const TRect& r) {
  c.Brush()->SetColor(color);
  c.FillRect(r.Offset(at.X, at.Y));
}

// A white "i" with serifs.
void Information(TCanvas& c, TPoint at) {
  Disc(c, at, clBlue, clNavy);
  Fill(c, at, clWhite, {14, 6, 18, 10});
  Fill(c, at, clWhite, {12, 12, 18, 14});
  Fill(c, at, clWhite, {14, 14, 18, 24});
  Fill(c, at, clWhite, {12, 24, 20, 26});
}

// A white cross of two thick strokes.
void Error(TCanvas& c, TPoint at) {
  Disc(c, at, clRed, clMaroon);
  c.Pen()->SetColor(clWhite);
  c.Pen()->SetWidth(4);
  // Both strokes run from 10 to 22, leaving 10 pixels on each side of the square.
  c.MoveTo(at.X + 10, at.Y + 10);
  c.LineTo(at.X + 22, at.Y + 22);
  c.MoveTo(at.X + 22, at.Y + 10);
  c.LineTo(at.X + 10, at.Y + 22);
}

// A yellow triangle on its base, outlined in black, with a black "!".
void Warning(TCanvas& c, TPoint at) {
  constexpr int apex = 1, base = kMessageSymbolSize - 2, middle = kMessageSymbolSize / 2;
  constexpr int halfBase = middle - 1;
  c.Brush()->SetStyle(bsSolid);
  for (int y = apex; y <= base; ++y) {
    // Grows from 0 at the apex to 15 at the base. At y = 15 it is 14 * 15 / 29 = 7, so the row
    // covers x from 9 to 23.
    const int half = (y - apex) * halfBase / (base - apex);
    Fill(c, at, clYellow, {middle - half, y, middle + half + 1, y + 1});
  }
  // The outline comes after the fill, whose rows would otherwise cover it.
  c.Pen()->SetWidth(1);
  c.Pen()->SetColor(clBlack);
  c.MoveTo(at.X + middle, at.Y + apex);
  c.LineTo(at.X + middle - halfBase, at.Y + base);
  c.LineTo(at.X + middle + halfBase, at.Y + base);
  c.LineTo(at.X + middle, at.Y + apex);
  Fill(c, at, clBlack, {14, 9, 18, 21});
  Fill(c, at, clBlack, {14, 23, 18, 27});
}

// A white "?" in a bold face.
void Confirmation(TCanvas& c, TPoint at) {
  Disc(c, at, clBlue, clNavy);
  c.Font()->SetName("Arial");
  c.Font()->SetHeight(-24);
  c.Font()->SetStyle(fsBold);
  c.Font()->SetColor(clWhite);
  // A clear brush keeps the text's background from painting over the disc; it is set back to solid
  // afterwards because Fill relies on that.
  c.Brush()->SetStyle(bsClear);
  TRect r = Bounds(at.X, at.Y, kMessageSymbolSize, kMessageSymbolSize);
  c.DrawText("?", r, tfCenter | tfVCenter | tfSingleLine);
  c.Brush()->SetStyle(bsSolid);
}
}  // namespace

void DrawMessageSymbol(TCanvas& canvas, TPoint at, TMsgDlgType type) {
  switch (type) {
    case mtInformation:
      Information(canvas, at);
      break;
    case mtError:
      Error(canvas, at);
      break;
    case mtWarning:
      Warning(canvas, at);
      break;
    case mtConfirmation:
      Confirmation(canvas, at);
      break;
    case mtCustom:
      break;
  }
}
