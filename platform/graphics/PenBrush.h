// The canvas's pen (lines and outlines) and brush (fills).
#pragma once

#include <functional>

#include "platform/classes/Persistent.h"
#include "platform/graphics/Color.h"

class TBitmap;

class TPen : public TPersistent {
  TM_CLASS_INFO
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor c) {
    color_ = c;
    Changed();
  }
  int Width() const { return width_; }
  void SetWidth(int w) {
    width_ = w < 1 ? 1 : w;
    Changed();
  }
  void Assign(const TPersistent& source) override;

  // Called after every change.
  std::function<void()> OnChange;

 private:
  void Changed() {
    if (OnChange) OnChange();
  }

  TColor color_ = clBlack;
  int width_ = 1;
};

enum TBrushStyle : uint8_t { bsSolid, bsClear };

class TBrush : public TPersistent {
  TM_CLASS_INFO
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor c) {
    color_ = c;
    Changed();
  }
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle s) {
    style_ = s;
    Changed();
  }
  // An 8 × 8 pattern that fills in place of the colour, tiled from the canvas's origin.
  // The brush does not own it.
  TBitmap* Bitmap() const { return bitmap_; }
  void SetBitmap(TBitmap* b) {
    bitmap_ = b;
    Changed();
  }
  void Assign(const TPersistent& source) override;

  // Called after every change.
  std::function<void()> OnChange;

 private:
  void Changed() {
    if (OnChange) OnChange();
  }

  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
  TBitmap* bitmap_ = nullptr;
};
