#include "platform/graphics/Canvas.h"

#include <cmath>
#include <cstdlib>

#include "platform/classes/ClassBuilder.h"
#include "platform/graphics/Bitmap.h"

const TClassInfo& TCanvas::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TCanvas>("TCanvas", &TPersistent::StaticClass()).Build();
  return info;
}

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

void TCanvas::Bind(const TSurface& surface, TPoint origin, const TRect& clip) {
  surface_ = surface;
  origin_ = origin;
  clip_ = clip.Intersect(surface.Rect());
}

void TCanvas::Unbind() {
  surface_ = {};
}

TRect TCanvas::ClipRect() const {
  return clip_.Offset(-origin_.X, -origin_.Y);
}

TPixel* TCanvas::PixelPtr(int x, int y) const {
  const TPoint p{x + origin_.X, y + origin_.Y};
  if (!surface_.Pixels || !clip_.Contains(p)) return nullptr;
  return &surface_.At(p.X, p.Y);
}

void TCanvas::FillSurfaceRect(const TRect& r, TPixel p) {
  for (int y = r.Top; y < r.Bottom; ++y) {
    TPixel* row = &surface_.At(r.Left, y);
    std::fill(row, row + r.Width(), p);
  }
}

void TCanvas::FillSpan(int y, int x0, int x1, bool usePen) {
  if (!surface_.Pixels) return;
  const int sy = y + origin_.Y;
  if (sy < clip_.Top || sy >= clip_.Bottom) return;
  const int sx0 = std::max(x0 + origin_.X, clip_.Left);
  const int sx1 = std::min(x1 + origin_.X, clip_.Right);
  if (sx0 >= sx1) return;
  TPixel* row = &surface_.At(0, sy);
  if (usePen) {
    std::fill(row + sx0, row + sx1, ColorToPixel(pen_.Color()));
  } else if (brush_.Style() == bsClear) {
    return;
  } else if (TBitmap* pattern = brush_.Bitmap(); pattern && !pattern->Empty()) {
    const auto& pixels = pattern->Pixels();
    const int pw = pattern->Width(), ph = pattern->Height();
    const int py = ((y % ph) + ph) % ph;
    for (int sx = sx0; sx < sx1; ++sx) {
      const int px = (((sx - origin_.X) % pw) + pw) % pw;
      row[sx] = pixels[py * pw + px];
    }
  } else {
    std::fill(row + sx0, row + sx1, ColorToPixel(brush_.Color()));
  }
}

void TCanvas::FillRect(const TRect& r) {
  const TRect vis = r.Offset(origin_.X, origin_.Y).Intersect(clip_);
  if (vis.IsEmpty() || brush_.Style() == bsClear) return;
  if (!brush_.Bitmap()) return FillSurfaceRect(vis, ColorToPixel(brush_.Color()));
  for (int y = vis.Top; y < vis.Bottom; ++y)
    FillSpan(y - origin_.Y, vis.Left - origin_.X, vis.Right - origin_.X, false);
}

void TCanvas::Rectangle(const TRect& r) {
  const int w = pen_.Width();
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
  first = static_cast<int>(std::ceil(cx - dx - 0.5));
  last = static_cast<int>(std::floor(cx + dx - 0.5)) + 1;
  return first < last;
}
}  // namespace

void TCanvas::Ellipse(const TRect& r) {
  const int w = pen_.Width();
  const TRect inner{r.Left + w, r.Top + w, r.Right - w, r.Bottom - w};
  const TRect rows = TRect{clip_.Left, r.Top, clip_.Right, r.Bottom}
                         .Offset(0, origin_.Y)
                         .Intersect(clip_)
                         .Offset(0, -origin_.Y);
  for (int y = rows.Top; y < rows.Bottom; ++y) {
    int x0, x1, i0, i1;
    if (!EllipseSpan(r, y, x0, x1)) continue;
    if (EllipseSpan(inner, y, i0, i1)) {
      FillSpan(y, x0, i0, true);
      FillSpan(y, i0, i1, false);
      FillSpan(y, i1, x1, true);
    } else {
      FillSpan(y, x0, x1, true);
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
  int err = dx + dy;
  while (x0 != x || y0 != y) {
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
  penPos_ = {x, y};
}

TColor TCanvas::Pixels(int x, int y) const {
  const TPixel* p = PixelPtr(x, y);
  return p ? PixelToColor(*p) : clBlack;
}

void TCanvas::SetPixel(int x, int y, TColor c) {
  if (TPixel* p = PixelPtr(x, y)) *p = ColorToPixel(c);
}

void TCanvas::DrawFocusRect(const TRect& r) {
  if (r.IsEmpty()) return;
  auto invert = [&](int x, int y) {
    if (((x + y) & 1) != 0) return;
    if (TPixel* p = PixelPtr(x, y)) *p ^= 0x00FFFFFF;
  };
  for (int x = r.Left; x < r.Right; ++x) {
    invert(x, r.Top);
    if (r.Bottom - 1 > r.Top) invert(x, r.Bottom - 1);
  }
  for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
    invert(r.Left, y);
    if (r.Right - 1 > r.Left) invert(r.Right - 1, y);
  }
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
      if (p == key) {
        FillSpan(dest.Top + y, dest.Left + x, dest.Left + x + 1, false);
      } else if (TPixel* d = PixelPtr(dest.Left + x, dest.Top + y)) {
        *d = p;
      }
    }
  }
}
