/*
 * Turns drawing in canvas coordinates into writes of surface pixels. Three systems meet here:
 * canvas coordinates, device coordinates (canvas times scale_, still counted from the origin) and
 * surface coordinates, in which clip_ is kept. Bind sets the surface, origin, scale and clip that
 * the drawing methods share, so it has to come first. Outlines go through FillSpan, which scales a
 * canvas span, to FillDeviceSpan, which moves it to the surface, clips it and picks pen or brush;
 * ellipses enter at the second step.
 */
#include "platform/graphics/Canvas.h"

#include <cmath>
#include <cstdlib>

#include "platform/classes/ClassBuilder.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CoverageBlend.h"

const TClassInfo& TCanvas::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TCanvas>("TCanvas", &TPersistent::StaticClass()).Build();
  return info;
}

namespace {
// C++ division truncates towards zero, which would round negative coordinates the wrong way: -3 /
// 2 is -1, but FloorDiv(-3, 2) gives -2. The divisor must be positive.
int FloorDiv(int v, int d) {
  return v / d - (v % d < 0 ? 1 : 0);
}
int CeilDiv(int v, int d) {
  return v / d + (v % d > 0 ? 1 : 0);
}
int Wrap(int v, int n) {
  // The second % brings negative values into 0 to n - 1: Wrap(-1, 8) is 7.
  return ((v % n) + n) % n;
}
}  // namespace

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

void TCanvas::Bind(const TSurface& surface, TPoint origin, const TRect& clip, int scale) {
  surface_ = surface;
  origin_ = origin;
  // A scale of at least 1 keeps the later divisions by scale_ valid, and it must be set before the
  // clip is scaled.
  scale_ = std::max(scale, 1);
  // Cutting the clip to the surface is what keeps later writes inside the pixel buffer, since the
  // fills check against clip_ alone.
  clip_ = clip.Scaled(scale_).Intersect(surface.Rect());
}

void TCanvas::Unbind() {
  surface_ = {};
  clip_ = {};
}

TRect TCanvas::ClipRect() const {
  // Rounds outwards so that a partly visible canvas pixel counts: a clip 5 surface pixels wide at
  // scale 2 ends at 3. Callers must therefore still cut their result to clip_.
  const TRect r{FloorDiv(clip_.Left, scale_), FloorDiv(clip_.Top, scale_),
                CeilDiv(clip_.Right, scale_), CeilDiv(clip_.Bottom, scale_)};
  return r.Offset(-origin_.X, -origin_.Y);
}

TRect TCanvas::DeviceRect(const TRect& r) const {
  // The origin is in unscaled units, so it is added first: with origin 10 and scale 2, canvas x 3
  // lands on surface x 26.
  return r.Offset(origin_.X, origin_.Y).Scaled(scale_);
}

void TCanvas::FillSurfaceRect(const TRect& r, TPixel p) {
  for (int y = r.Top; y < r.Bottom; ++y) {
    TPixel* row = &surface_.At(r.Left, y);
    std::fill(row, row + r.Width(), p);
  }
}

void TCanvas::FillDeviceSpan(int y, int x0, int x1, bool usePen) {
  if (!surface_.Pixels) return;
  const int ox = origin_.X * scale_, oy = origin_.Y * scale_;
  const int sy = y + oy;
  if (sy < clip_.Top || sy >= clip_.Bottom) return;
  const int sx0 = std::max(x0 + ox, clip_.Left);
  const int sx1 = std::min(x1 + ox, clip_.Right);
  if (sx0 >= sx1) return;
  TPixel* row = &surface_.At(0, sy);
  if (usePen) {
    std::fill(row + sx0, row + sx1, ColorToPixel(pen_.Color()));
  } else if (brush_.Style() == bsClear) {
    // A clear brush wins over a pattern, while an empty pattern falls through to the plain colour.
    return;
  } else if (TBitmap* pattern = brush_.Bitmap(); pattern && !pattern->Empty()) {
    // Each of the pattern's pixels covers one canvas pixel, whatever the scale.
    const auto& pixels = pattern->Pixels();
    const int pw = pattern->Width(), ph = pattern->Height();
    // The pattern is anchored to the canvas's origin, not the surface's, so it moves with the
    // canvas. Pixels left of the origin or above it continue the tiling through FloorDiv and Wrap.
    const int py = Wrap(FloorDiv(y, scale_), ph);
    for (int sx = sx0; sx < sx1; ++sx)
      row[sx] = pixels[py * pw + Wrap(FloorDiv(sx - ox, scale_), pw)];
  } else {
    std::fill(row + sx0, row + sx1, ColorToPixel(brush_.Color()));
  }
}

void TCanvas::FillSpan(int y, int x0, int x1, bool usePen) {
  // Only what can show is scaled, so coordinates far outside cannot overflow.
  const TRect span = TRect{x0, y, x1, y + 1}.Intersect(ClipRect());
  // At scale 2, canvas row 3 becomes device rows 6 and 7.
  for (int dy = span.Top * scale_; dy < span.Bottom * scale_; ++dy)
    FillDeviceSpan(dy, span.Left * scale_, span.Right * scale_, usePen);
}

void TCanvas::FillRect(const TRect& r) {
  // The first intersection bounds the numbers before they are scaled; the second trims what
  // ClipRect rounded outwards.
  const TRect vis = DeviceRect(r.Intersect(ClipRect())).Intersect(clip_);
  if (vis.IsEmpty() || brush_.Style() == bsClear) return;
  if (!brush_.Bitmap()) return FillSurfaceRect(vis, ColorToPixel(brush_.Color()));
  const int ox = origin_.X * scale_, oy = origin_.Y * scale_;
  // FillDeviceSpan adds the origin itself, so it is taken off here.
  for (int y = vis.Top; y < vis.Bottom; ++y)
    FillDeviceSpan(y - oy, vis.Left - ox, vis.Right - ox, false);
}

void TCanvas::Rectangle(const TRect& r) {
  const int w = pen_.Width();
  // With a pen 1 wide, a 10 × 10 rectangle at (0, 0) is filled from 1 to 9. The frame is still
  // drawn when the brush is clear.
  FillRect({r.Left + w, r.Top + w, r.Right - w, r.Bottom - w});
  for (int y = r.Top; y < r.Bottom; ++y) {
    if (y < r.Top + w || y >= r.Bottom - w) {
      FillSpan(y, r.Left, r.Right, true);
    } else {
      FillSpan(y, r.Left, r.Left + w, true);
      FillSpan(y, r.Right - w, r.Right, true);
    }
  }
}

namespace {
// The pixels of row y whose centres lie inside the ellipse inscribed in r: [first, last).
bool EllipseSpan(const TRect& r, int y, int& first, int& last) {
  const double a = r.Width() / 2.0, b = r.Height() / 2.0;
  if (a <= 0 || b <= 0) return false;
  const double cx = r.Left + a, cy = r.Top + b;
  const double t = (y + 0.5 - cy) / b;
  if (t <= -1 || t >= 1) return false;
  const double dx = a * std::sqrt(1 - t * t);
  // Pixel x has its centre at x + 0.5, hence the halves. For a 4 × 4 rectangle at (0, 0), row 0
  // gives dx of about 1.32, so first is 1 and last is 3.
  first = static_cast<int>(std::ceil(cx - dx - 0.5));
  last = static_cast<int>(std::floor(cx + dx - 0.5)) + 1;
  return first < last;
}
}  // namespace

// Drawn at the surface's own resolution, so that the outline is as smooth as the screen
// allows; the pen is as thick as a line of its width.
void TCanvas::Ellipse(const TRect& r) {
  const TRect d = r.Scaled(scale_);
  const int w = ScaledBy(pen_.Width(), scale_);
  const TRect inner{d.Left + w, d.Top + w, d.Right - w, d.Bottom - w};
  const int oy = origin_.Y * scale_;
  // The rows are moved to surface coordinates to be cut to the clip, then back, so hidden rows
  // cost nothing.
  const TRect rows =
      TRect{clip_.Left, d.Top, clip_.Right, d.Bottom}.Offset(0, oy).Intersect(clip_).Offset(0, -oy);
  for (int y = rows.Top; y < rows.Bottom; ++y) {
    int x0, x1, i0, i1;
    if (!EllipseSpan(d, y, x0, x1)) continue;
    if (EllipseSpan(inner, y, i0, i1)) {
      FillDeviceSpan(y, x0, i0, true);
      FillDeviceSpan(y, i0, i1, false);
      FillDeviceSpan(y, i1, x1, true);
    } else {
      // Rows above and below the inner ellipse, or all rows when the pen leaves no inside, are
      // outline from edge to edge.
      FillDeviceSpan(y, x0, x1, true);
    }
  }
}

void TCanvas::MoveTo(int x, int y) {
  penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y) {
  int x0 = penPos_.X, y0 = penPos_.Y;
  const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
  const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
  const int w = pen_.Width();
  // Bresenham's algorithm: err tells when to step in x, in y or in both. From (0, 0) to (3, 1) it
  // draws (0, 0), (1, 0) and (2, 1).
  int err = dx + dy;
  while (x0 != x || y0 != y) {
    // Each step stamps a square of the pen's width: a width of 3 covers y0 - 1 to y0 + 1.
    for (int yy = y0 - w / 2; yy < y0 - w / 2 + w; ++yy)
      FillSpan(yy, x0 - w / 2, x0 - w / 2 + w, true);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  // The end point becomes the start of the next LineTo, which draws it, so joined lines do not
  // paint the joint twice.
  penPos_ = {x, y};
}

TColor TCanvas::Pixels(int x, int y) const {
  const TRect b = Block(x, y);
  // A point outside the clipping rectangle reads as black.
  return b.IsEmpty() ? clBlack : PixelToColor(surface_.At(b.Left, b.Top));
}

void TCanvas::SetPixel(int x, int y, TColor c) {
  FillSurfaceRect(Block(x, y), ColorToPixel(c));
}

void TCanvas::DrawFocusRect(const TRect& r) {
  if (r.IsEmpty()) return;
  auto invert = [&](int x, int y) {
    // The parity comes from canvas coordinates, so a second call with the same rectangle and
    // origin inverts the same pixels back.
    if (((x + y) & 1) != 0) return;
    const TRect b = Block(x, y);
    for (int sy = b.Top; sy < b.Bottom; ++sy)
      for (int sx = b.Left; sx < b.Right; ++sx) surface_.At(sx, sy) ^= 0x00FFFFFF;
  };
  for (int x = r.Left; x < r.Right; ++x) {
    invert(x, r.Top);
    if (r.Bottom - 1 > r.Top) invert(x, r.Bottom - 1);
  }
  // The corners belong to the loop above. Inverting one twice would erase it, which is also why a
  // rectangle one pixel wide or high skips its second edge.
  for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
    invert(r.Left, y);
    if (r.Right - 1 > r.Left) invert(r.Right - 1, y);
  }
}

void TCanvas::FillDeviceRect(const TRect& r, TColor color) {
  if (!surface_.Pixels) return;
  const TRect vis = r.Offset(origin_.X * scale_, origin_.Y * scale_).Intersect(clip_);
  if (!vis.IsEmpty()) FillSurfaceRect(vis, ColorToPixel(color));
}

void TCanvas::BlendDeviceCoverage(int left, int top, int width, int rows, const uint8_t* coverage,
                                  TColor color) {
  if (!surface_.Pixels) return;
  BlendCoverage(surface_, clip_, left + origin_.X * scale_, top + origin_.Y * scale_, width, rows,
                coverage, ColorToPixel(color));
}

void TCanvas::BrushCopy(const TRect& dest, TBitmap& bitmap, const TRect& src, TColor transparent) {
  const TPixel key = ColorToPixel(transparent);
  // Only the offsets that fall inside the rectangles, the bitmap and the clipping
  // rectangle are visited, so a huge bitmap or rectangle costs no more than what shows.
  const TRect offsets =
      TRect{0, 0, std::min(dest.Width(), src.Width()), std::min(dest.Height(), src.Height())}
          .Intersect(TRect{0, 0, bitmap.Width(), bitmap.Height()}.Offset(-src.Left, -src.Top))
          .Intersect(ClipRect().Offset(-dest.Left, -dest.Top));
  const auto& pixels = bitmap.Pixels();
  for (int y = offsets.Top; y < offsets.Bottom; ++y) {
    const int sy = src.Top + y;
    for (int x = offsets.Left; x < offsets.Right; ++x) {
      const int sx = src.Left + x;
      const TPixel p = pixels[static_cast<size_t>(sy) * bitmap.Width() + sx];
      // Only an exact match with the key counts as transparent; with a clear brush the surface
      // shows through there.
      if (p == key)
        FillSpan(dest.Top + y, dest.Left + x, dest.Left + x + 1, false);
      else
        FillSurfaceRect(Block(dest.Left + x, dest.Top + y), p);
    }
  }
}
