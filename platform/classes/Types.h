// Geometry and small value types shared by every layer of the platform.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle that holds the pixels from (Left, Top) up to, not including, (Right, Bottom).
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
  TRect Intersect(const TRect& o) const {
    TRect r{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
            std::min(Bottom, o.Bottom)};
    return r.IsEmpty() ? TRect{} : r;
  }
  TRect Union(const TRect& o) const {
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right),
            std::max(Bottom, o.Bottom)};
  }
  // Every coordinate times `factor` (at least 1), held within int's range.
  TRect Scaled(int factor) const;
  friend bool operator==(const TRect&, const TRect&) = default;
};

// A framebuffer pixel: 0xAARRGGBB with alpha 0xFF.
using TPixel = uint32_t;

// `v` times `factor`, held within int's range.
inline int ScaledBy(int v, int factor) {
  const int64_t product = static_cast<int64_t>(v) * factor;
  return static_cast<int>(std::clamp<int64_t>(product, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}

inline TRect TRect::Scaled(int factor) const {
  return {ScaledBy(Left, factor), ScaledBy(Top, factor), ScaledBy(Right, factor),
          ScaledBy(Bottom, factor)};
}

inline TRect Bounds(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

// The check box's glyph counts and the slide panel's drag arithmetic are 16-bit signed
// integers; these helpers make their wrap-around explicit instead of relying on int
// promotion.
inline int16_t I16(int v) {
  return static_cast<int16_t>(v);
}
inline int16_t Add16(int a, int b) {
  return static_cast<int16_t>(I16(a) + I16(b));
}
inline int16_t Sub16(int a, int b) {
  return static_cast<int16_t>(I16(a) - I16(b));
}
inline int16_t Div16(int a, int b) {
  return static_cast<int16_t>(I16(a) / I16(b));
}

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

// Modifier keys and mouse buttons held during an input event.
enum TShiftFlag : uint16_t {
  ssShift = 1 << 0,
  ssAlt = 1 << 1,
  ssCtrl = 1 << 2,
  ssLeft = 1 << 3,
  ssRight = 1 << 4,
  ssMiddle = 1 << 5,
  ssDouble = 1 << 6,
};
struct TShiftState {
  uint16_t Bits = 0;
  bool Contains(TShiftFlag f) const { return (Bits & f) != 0; }
  TShiftState With(TShiftFlag f) const { return {static_cast<uint16_t>(Bits | f)}; }
  friend bool operator==(const TShiftState&, const TShiftState&) = default;
};

// Cursor identifiers; the negative values are the classic stock cursors.
using TCursor = int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crIBeam = -4;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crDrag = -12;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TDragMode : uint8_t { dmManual, dmAutomatic };
