// TCanvas: drawing on a surface through a pen, a brush and a font. A canvas works in
// its own coordinates: Bind places its origin on the surface and clips every drawing
// operation to a rectangle of the surface. On a surface of a high-density screen each
// of the canvas's pixels is a square of `scale` × `scale` surface pixels: fills, lines,
// frames and pictures cover whole squares, while text and ellipses are drawn at the
// surface's own resolution, so that they are sharp there.
#pragma once

#include <cstdint>
#include <string>

#include "platform/classes/Persistent.h"
#include "platform/classes/Surface.h"
#include "platform/classes/Types.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/PenBrush.h"

class TBitmap;

// Flags of DrawText.
enum TTextFlag : uint16_t {
  tfLeft = 0,
  tfCenter = 1 << 0,  // each line centred horizontally in the rectangle
  tfRight = 1 << 1,
  tfVCenter = 1 << 2,     // single line centred vertically
  tfSingleLine = 1 << 3,  // no line breaks
  tfWordBreak = 1 << 4,   // break lines at spaces to fit the rectangle's width
  tfNoPrefix = 1 << 5,    // "&" is an ordinary character
  tfNoClip = 1 << 6,      // drawing is not clipped to the rectangle
  tfCalcRect = 1 << 7,    // measure only: the rectangle's bottom (and right) are set
};

class TCanvas : public TPersistent {
  TM_CLASS_INFO
 public:
  TCanvas();
  ~TCanvas() override;

  // Canvas (0, 0) lies at `origin` of the surface; drawing is clipped to `clip` (and
  // always to the surface itself). Both are in the surface's pixels divided by `scale`.
  void Bind(const TSurface& surface, TPoint origin, const TRect& clip, int scale = 1);
  void Unbind();
  bool Bound() const { return surface_.Pixels != nullptr; }
  // The clipping rectangle in canvas coordinates.
  TRect ClipRect() const;

  TPen* Pen() { return &pen_; }
  TBrush* Brush() { return &brush_; }
  TFont* Font() { return &font_; }

  // Fills with the brush (its pattern bitmap if it has one, else its colour); a clear
  // brush fills nothing.
  void FillRect(const TRect& r);
  // Outline in the pen, inside filled with the brush.
  void Rectangle(const TRect& r);
  // The ellipse inscribed in r: outline `Pen.Width` thick inside r, filled with the brush.
  void Ellipse(const TRect& r);
  void MoveTo(int x, int y);
  // A line of the pen's colour and width from the pen position to (x, y), excluding
  // the end point.
  void LineTo(int x, int y);
  TColor Pixels(int x, int y) const;
  void SetPixel(int x, int y, TColor c);

  // Text in the canvas's font. Widths and heights are in the canvas's pixels, whatever
  // the scale; 0 when unmeasurable.
  int TextWidth(const std::string& text);
  int TextHeight(const std::string& text);
  // One line with its cell's top-left at (x, y); a solid brush fills the cell first.
  void TextOut(int x, int y, const std::string& text);
  // Draws text into r as the flags say; "&" underlines the next character unless
  // tfNoPrefix, "&&" draws one "&". With tfCalcRect r is set to the text's extent.
  void DrawText(const std::string& text, TRect& r, uint16_t flags);

  // The focus frame: a dotted rectangle drawn by inverting every other pixel of r's
  // edge, so drawing it twice removes it.
  void DrawFocusRect(const TRect& r);
  // Drawing at the surface's own resolution, for what must be sharp at every scale (a
  // staff's lines, music glyphs): coordinates in the surface's pixels counted from the
  // canvas's origin (canvas coordinates times Scale()), clipped as all drawing is.
  int Scale() const { return scale_; }
  void FillDeviceRect(const TRect& r, TColor color);
  // Mixes `color` into the surface by coverage of width × rows bytes (0 none, 255 full)
  // whose first byte lands on the surface pixel (left, top).
  void BlendDeviceCoverage(int left, int top, int width, int rows, const uint8_t* coverage,
                           TColor color);

  // Copies `src` of `bitmap` to `dest` (same size); pixels of `transparent` colour are
  // painted with the brush instead. A bitmap's pixel covers one of the canvas's pixels.
  void BrushCopy(const TRect& dest, TBitmap& bitmap, const TRect& src, TColor transparent);

 private:
  friend class TCanvasText;
  // The surface pixels of a rectangle in canvas coordinates, not clipped.
  TRect DeviceRect(const TRect& r) const;
  // The surface pixels of the canvas pixel (x, y) that lie inside the clipping rectangle.
  TRect Block(int x, int y) const { return DeviceRect(Bounds(x, y, 1, 1)).Intersect(clip_); }
  void FillSurfaceRect(const TRect& r, TPixel p);     // r in surface coordinates, pre-clipped
  void FillSpan(int y, int x0, int x1, bool usePen);  // canvas coordinates, x1 excluded
  // Canvas coordinates times the scale: the surface's pixels, counted from the origin.
  void FillDeviceSpan(int y, int x0, int x1, bool usePen);

  TSurface surface_;
  TPoint origin_;
  int scale_ = 1;
  TRect clip_;  // surface coordinates
  TPen pen_;
  TBrush brush_;
  TFont font_;
  TPoint penPos_;
};
