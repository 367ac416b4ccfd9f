// Drawing on a high-density surface, where each canvas pixel is a square of surface
// pixels: fills, frames, patterns, lines, the focus frame and pictures give exactly the
// 1x picture enlarged, while ellipses and text are drawn finer, at the same places.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace {

constexpr int kWidth = 48, kHeight = 32;  // canvas pixels
constexpr TPoint kOrigin{3, 2};           // where the canvas lies on its surface
constexpr TRect kClip{4, 3, kWidth - 2, kHeight - 1};
const TPixel kBackground = ColorToPixel(clBtnFace);

struct TPicture {
  int Width = 0, Height = 0;
  std::vector<TPixel> Pixels;
  TPixel At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
  friend bool operator==(const TPicture&, const TPicture&) = default;
};

using TDrawing = std::function<void(TCanvas&)>;

// What `draw` leaves on a fresh surface at `scale`.
TPicture Paint(int scale, const TDrawing& draw) {
  TPicture p{kWidth * scale, kHeight * scale, {}};
  p.Pixels.assign(static_cast<size_t>(p.Width) * p.Height, kBackground);
  TCanvas canvas;
  canvas.Bind({p.Pixels.data(), p.Width, p.Height, p.Width}, kOrigin, kClip, scale);
  draw(canvas);
  canvas.Unbind();
  return p;
}

// The picture with each pixel a scale x scale square.
TPicture Enlarged(const TPicture& p, int scale) {
  TPicture big{p.Width * scale, p.Height * scale, {}};
  for (int y = 0; y < big.Height; ++y)
    for (int x = 0; x < big.Width; ++x) big.Pixels.push_back(p.At(x / scale, y / scale));
  return big;
}

// Surface pixels that differ from the first of their square, which no enlargement of a
// 1x picture has; and those outside `box` (canvas coordinates) that were drawn on.
struct TFinerDrawing {
  int FinerPixels = 0;
  int DrawnOutside = 0;
};
TFinerDrawing Inspect(const TPicture& p, int scale, const TRect& box) {
  TFinerDrawing seen;
  const TRect inside = box.Offset(kOrigin.X, kOrigin.Y).Scaled(scale);
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x) {
      if (p.At(x, y) != p.At(x - x % scale, y - y % scale)) ++seen.FinerPixels;
      if (!inside.Contains({x, y}) && p.At(x, y) != kBackground) ++seen.DrawnOutside;
    }
  return seen;
}

// A picture of w x h pixels whose colour is given by `color(x, y)`.
void Draw(TBitmap& bitmap, int w, int h, const std::function<TColor(int, int)>& color) {
  bitmap.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bitmap.SetPixel(x, y, color(x, y));
}

TEST(CanvasScale, FillsFramesLinesAndPicturesCoverWholeSquares) {
  TBitmap pattern, glyph;
  Draw(pattern, 8, 8, [](int x, int y) { return (x + y) % 3 ? clBlack : clWhite; });
  Draw(glyph, 5, 4, [](int x, int y) { return x == y ? clOlive : RGB(40 * x, 60 * y, 200); });
  const struct {
    const char* Name;
    TDrawing Draw;
  } cases[] = {
      {"a filled rectangle, partly clipped",
       [](TCanvas& c) {
         c.Brush()->SetColor(clRed);
         c.FillRect({-2, 5, 20, 40});
       }},
      {"a frame three pixels thick",
       [](TCanvas& c) {
         c.Pen()->SetColor(clBlue);
         c.Pen()->SetWidth(3);
         c.Brush()->SetColor(clYellow);
         c.Rectangle({2, 2, 30, 20});
       }},
      {"a pattern brush",
       [&pattern](TCanvas& c) {
         c.Brush()->SetBitmap(&pattern);
         c.FillRect({-3, -1, 13, 27});
       }},
      {"straight and slanting lines",
       [](TCanvas& c) {
         c.MoveTo(1, 1);
         c.LineTo(40, 1);
         c.LineTo(30, 25);
         c.Pen()->SetWidth(2);
         c.LineTo(3, 20);
         c.LineTo(3, 2);
       }},
      {"the focus frame",
       [](TCanvas& c) {
         c.DrawFocusRect({1, 2, 21, 12});
       }},
      {"a picture with a transparent colour",
       [&glyph](TCanvas& c) {
         c.Brush()->SetColor(clGreen);
         c.BrushCopy({6, 4, 11, 8}, glyph, {0, 0, 5, 4}, clOlive);
         c.BrushCopy({0, 10, 3, 12}, glyph, {2, 1, 5, 3}, clOlive);
       }},
      {"single pixels",
       [](TCanvas& c) {
         c.SetPixel(5, 5, clFuchsia);
         c.SetPixel(kWidth - 6, kHeight - 4, clAqua);
       }},
  };
  for (const auto& c : cases) {
    const TPicture at1 = Paint(1, c.Draw);
    ASSERT_NE(at1, Paint(1, [](TCanvas&) {})) << c.Name << " draws nothing";
    for (const int scale : {2, 3})
      EXPECT_TRUE(Paint(scale, c.Draw) == Enlarged(at1, scale)) << c.Name << " at " << scale;
  }
}

TEST(CanvasScale, ReadsAndClipsInItsOwnPixels) {
  Paint(2, [](TCanvas& c) {
    EXPECT_EQ(c.ClipRect(), kClip.Offset(-kOrigin.X, -kOrigin.Y));
    c.SetPixel(4, 6, clRed);
    EXPECT_EQ(c.Pixels(4, 6), clRed);
    EXPECT_EQ(c.Pixels(5, 6), ColorToRGB(clBtnFace));
    EXPECT_EQ(c.Pixels(-2, 6), clBlack) << "outside the clipping rectangle";
  });
}

TEST(CanvasScale, EllipsesAreDrawnFinerInsideTheirBox) {
  for (const int penWidth : {1, 3}) {
    const TRect box{2, 1, 33, 26};
    const TDrawing draw = [&](TCanvas& c) {
      c.Pen()->SetWidth(penWidth);
      c.Brush()->SetColor(clWhite);
      c.Ellipse(box);
    };
    const TFinerDrawing seen = Inspect(Paint(2, draw), 2, box);
    EXPECT_GT(seen.FinerPixels, 80) << "pen " << penWidth << ": only enlarged";
    EXPECT_EQ(seen.DrawnOutside, 0) << "pen " << penWidth;
    // The edge follows the 1x one: the middles of its sides are where they were.
    const TPicture at1 = Paint(1, draw), at2 = Paint(2, draw);
    const TPoint o = kOrigin;
    for (const TPoint p : {TPoint{17, 1}, TPoint{2, 13}, TPoint{17, 13}, TPoint{17, 25}})
      EXPECT_EQ(at2.At(2 * (o.X + p.X), 2 * (o.Y + p.Y)), at1.At(o.X + p.X, o.Y + p.Y))
          << "pen " << penWidth << " at (" << p.X << ", " << p.Y << ")";
  }
}

TEST(CanvasScale, TextIsMeasuredAsAt1xAndDrawnFinerInItsCell) {
  const std::string text = "Sharp g&y";
  const auto font = [](TCanvas& c) {
    c.Font()->SetName("Arial");
    c.Font()->SetHeight(-13);
    c.Font()->SetStyle(fsUnderline);
    c.Brush()->SetStyle(bsClear);
  };
  int width = 0, height = 0;
  Paint(1, [&](TCanvas& c) {
    font(c);
    width = c.TextWidth(text);
    height = c.TextHeight(text);
  });
  ASSERT_GT(width, 20);
  Paint(2, [&](TCanvas& c) {
    font(c);
    EXPECT_EQ(c.TextWidth(text), width);
    EXPECT_EQ(c.TextHeight(text), height);
  });

  const TPoint at{3, 4};
  const TRect cell = Bounds(at.X, at.Y, width, height);
  const TDrawing draw = [&](TCanvas& c) {
    font(c);
    c.TextOut(at.X, at.Y, text);
  };
  const TFinerDrawing seen = Inspect(Paint(2, draw), 2, cell);
  EXPECT_GT(seen.FinerPixels, 200) << "only enlarged";
  EXPECT_EQ(seen.DrawnOutside, 0);

  // The ink stands where it stood at 1x, give or take a pixel.
  const auto inkBox = [](const TPicture& p, int scale) {
    TRect box;
    for (int y = 0; y < p.Height; ++y)
      for (int x = 0; x < p.Width; ++x)
        if (p.At(x, y) != kBackground)
          box = box.Union({x / scale, y / scale, x / scale + 1, y / scale + 1});
    return box;
  };
  const TRect ink1 = inkBox(Paint(1, draw), 1), ink2 = inkBox(Paint(2, draw), 2);
  EXPECT_LE(std::abs(ink1.Left - ink2.Left), 1);
  EXPECT_LE(std::abs(ink1.Right - ink2.Right), 1);
  EXPECT_LE(std::abs(ink1.Top - ink2.Top), 1);
  EXPECT_EQ(ink1.Bottom, ink2.Bottom) << "the underline's row";
}

TEST(CanvasScale, DeviceDrawingLandsOnSingleSurfacePixelsInsideTheClip) {
  // A row one surface pixel high and a coverage square, both partly outside the clip.
  const uint8_t coverage[] = {255, 128, 0, 255};
  const TPicture p = Paint(2, [&](TCanvas& c) {
    EXPECT_EQ(c.Scale(), 2);
    c.FillDeviceRect({-4, 5, 20, 6}, clBlack);
    c.BlendDeviceCoverage(3, 9, 2, 2, coverage, clBlack);
    c.BlendDeviceCoverage(-4, -4, 2, 2, coverage, clBlack);
  });
  const TPoint o{kOrigin.X * 2, kOrigin.Y * 2};
  const TRect clip = kClip.Scaled(2);
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x) {
      const int cx = x - o.X, cy = y - o.Y;
      TPixel expected = kBackground;
      if (cy == 5 && cx >= -4 && cx < 20) expected = ColorToPixel(clBlack);
      if ((cx == 3 && cy == 9) || (cx == 4 && cy == 10)) expected = ColorToPixel(clBlack);
      if (cx == 4 && cy == 9) expected = p.At(x, y);  // half covered: mixed, checked below
      if (!clip.Contains({x, y})) expected = kBackground;
      EXPECT_EQ(p.At(x, y), expected) << x << "," << y;
    }
  const TPixel half = p.At(o.X + 4, o.Y + 9);
  EXPECT_NE(half, kBackground);
  EXPECT_NE(half, ColorToPixel(clBlack));
}

}  // namespace
