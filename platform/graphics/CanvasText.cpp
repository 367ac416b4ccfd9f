// TCanvas's text functions: measuring and drawing in the canvas's font through the
// font engine, with DrawText's prefixes, line breaks and alignment. Text is laid out in
// the canvas's pixels by the font at its own size and drawn by the font at the scale's
// size, each character at the scaled place of its laid-out one, so that sharp text at a
// high density stands exactly where the layout put it.
#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <optional>

#include "platform/classes/Exceptions.h"
#include "platform/classes/Utf8.h"
#include "platform/graphics/CoverageBlend.h"
#include "platform/graphics/FontEngine.h"
#include "platform/graphics/TextLayout.h"

// Draws lines of text on a canvas's surface in the canvas's font and colours.
class TCanvasText {
 public:
  // Throws Exception when the font has no face.
  explicit TCanvasText(TCanvas& canvas)
      : canvas_(canvas),
        face_(TFontEngine::Instance().Face(canvas.font_)),
        deviceFace_(DeviceFace(canvas)),
        color_(ColorToPixel(canvas.font_.Color())) {}

  // The face for measuring: null when the font has none, so measuring gives 0.
  static TFontFace* MeasuringFace(TCanvas& canvas) {
    try {
      return &TFontEngine::Instance().Face(canvas.font_);
    } catch (const Exception&) {
      return nullptr;
    }
  }

  TFontFace& Face() const { return face_; }

  // One line with its cell's top-left at canvas (x, y), `width` wide, clipped to `clip`
  // (surface coordinates) and to the cell; the character at `underline` (-1 for none) is
  // underlined.
  void Line(int x, int y, std::u32string_view text, int width, int underline, TRect clip) {
    if (!canvas_.Bound()) return;
    const int scale = canvas_.scale_;
    const TRect cell = canvas_.DeviceRect(Bounds(x, y, width, face_.Height()));
    // Ink that a glyph's anti-aliasing spreads past its advance is cut at the cell, so
    // a rectangle computed from TextWidth and TextHeight holds all of the text.
    clip = clip.Intersect(canvas_.clip_).Intersect(cell);
    if (clip.IsEmpty()) return;
    if (canvas_.brush_.Style() == bsSolid)
      canvas_.FillSurfaceRect(clip, ColorToPixel(canvas_.brush_.Color()));
    const int baseline = cell.Top + face_.Ascent() * scale;
    const int lineTop = cell.Top + face_.UnderlineRow() * scale;
    int pen = cell.Left;
    for (size_t i = 0; i < text.size(); ++i) {
      const int advance = face_.Glyph(text[i]).Advance * scale;
      const TGlyph& g = deviceFace_.Glyph(text[i]);
      Blend(g, pen + g.Left, baseline - g.Top, clip);
      if (static_cast<int>(i) == underline) HorizontalLine(pen, pen + advance, lineTop, clip);
      pen += advance;
    }
    const TFontStyles style = canvas_.font_.Style();
    if (style & fsUnderline) HorizontalLine(cell.Left, cell.Right, lineTop, clip);
    if (style & fsStrikeOut)
      HorizontalLine(cell.Left, cell.Right, cell.Top + face_.StrikeOutRow() * scale, clip);
  }

 private:
  // The glyph's coverage mixes the text colour into the surface; (left, top) is where
  // the coverage's first pixel lands, in surface coordinates.
  void Blend(const TGlyph& g, int left, int top, const TRect& clip) {
    BlendCoverage(canvas_.surface_, clip, left, top, g.Width, g.Rows, g.Coverage.data(), color_);
  }

  void HorizontalLine(int x0, int x1, int top, const TRect& clip) {
    const int thickness = face_.LineThickness() * canvas_.scale_;
    const TRect line = TRect{x0, top, x1, top + thickness}.Intersect(clip);
    if (!line.IsEmpty()) canvas_.FillSurfaceRect(line, color_);
  }

  // The font at the scale's size: a negative height (the character height) and a
  // positive one (the cell height) both grow with it.
  static TFontFace& DeviceFace(TCanvas& canvas) {
    const TFont& font = canvas.font_;
    if (canvas.scale_ == 1) return TFontEngine::Instance().Face(font);
    return TFontEngine::Instance().Face(font.Name(), ScaledBy(font.Height(), canvas.scale_),
                                        font.Style());
  }

  TCanvas& canvas_;
  TFontFace& face_;        // lays the text out
  TFontFace& deviceFace_;  // draws it
  TPixel color_;
};

int TCanvas::TextWidth(const std::string& text) {
  TFontFace* face = TCanvasText::MeasuringFace(*this);
  return face ? face->TextWidth(DecodeUtf8(text)) : 0;
}

int TCanvas::TextHeight(const std::string&) {
  TFontFace* face = TCanvasText::MeasuringFace(*this);
  return face ? face->Height() : 0;
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  TCanvasText painter(*this);
  const std::u32string chars = DecodeUtf8(text);
  const int width = painter.Face().TextWidth(chars);
  painter.Line(x, y, chars, width, -1, clip_);
  penPos_ = {x + width, y};
}

void TCanvas::DrawText(const std::string& text, TRect& r, uint16_t flags) {
  std::optional<TCanvasText> painter;
  TFontFace* face = nullptr;
  if (flags & tfCalcRect) {
    face = TCanvasText::MeasuringFace(*this);
    if (!face) {
      r.Right = r.Left;
      r.Bottom = r.Top;
      return;
    }
  } else {
    face = &painter.emplace(*this).Face();
  }
  const std::u32string chars = DecodeUtf8(text);
  const TPrefixedText prefixed =
      (flags & tfNoPrefix) ? TPrefixedText{chars, -1} : ParsePrefix(chars);
  const bool singleLine = (flags & tfSingleLine) != 0;
  const auto lines = BreakLines(prefixed.Chars, r.Width(), (flags & tfWordBreak) != 0, singleLine,
                                [face](std::u32string_view line) { return face->TextWidth(line); });
  const int lineHeight = face->Height();

  if (flags & tfCalcRect) {
    int widest = 0;
    for (const TTextLine& line : lines) widest = std::max(widest, line.Width);
    r.Right = r.Left + widest;
    r.Bottom = r.Top + static_cast<int>(lines.size()) * lineHeight;
    return;
  }
  int y = r.Top;
  if (singleLine && (flags & tfVCenter)) y += (r.Height() - lineHeight) / 2;
  const TRect clip = (flags & tfNoClip) ? clip_ : DeviceRect(r);
  for (const TTextLine& line : lines) {
    int x = r.Left;
    if (flags & tfCenter) {
      x += (r.Width() - line.Width) / 2;
    } else if (flags & tfRight) {
      x = r.Right - line.Width;
    }
    const int underline = prefixed.Underline - static_cast<int>(line.Start);
    const bool underlined = underline >= 0 && underline < static_cast<int>(line.Length);
    painter->Line(x, y, std::u32string_view(prefixed.Chars).substr(line.Start, line.Length),
                  line.Width, underlined ? underline : -1, clip);
    y += lineHeight;
  }
}
