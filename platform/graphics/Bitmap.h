// TBitmap: a picture with a width, a height, a drawing canvas and 32-bit pixels. It keeps
// the bits per pixel and colour table it was read with, so that it writes back as read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/classes/Persistent.h"
#include "platform/classes/Surface.h"
#include "platform/graphics/Color.h"

class TCanvas;

class TBitmap : public TPersistent {
  TM_CLASS_INFO
 public:
  TBitmap();
  ~TBitmap() override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Resizing keeps the pixels that remain inside and fills new ones with white.
  void SetWidth(int width) { SetSize(width, height_); }
  void SetHeight(int height) { SetSize(width_, height); }
  void SetSize(int width, int height);
  bool Empty() const { return width_ == 0 || height_ == 0; }

  TColor Pixel(int x, int y) const { return PixelToColor(pixels_.at(y * width_ + x)); }
  void SetPixel(int x, int y, TColor c) { pixels_.at(y * width_ + x) = ColorToPixel(c); }
  TSurface Surface() { return {pixels_.data(), width_, height_, width_}; }
  const std::vector<TPixel>& Pixels() const { return pixels_; }

  // Bits per pixel when written as BMP (1, 4, 8, 24 or 32) and the colour table for the
  // palette formats.
  int BitsPerPixel() const { return bitsPerPixel_; }
  void SetBitsPerPixel(int bits) { bitsPerPixel_ = bits; }
  const std::vector<TColor>& Palette() const { return palette_; }
  void SetPalette(std::vector<TColor> palette) { palette_ = std::move(palette); }

  // A canvas that draws on this bitmap.
  TCanvas* Canvas();

  void Assign(const TPersistent& source) override;
  // Reads a BMP file's bytes; throws EInvalidGraphic when they are not a valid BMP.
  void LoadFromBytes(const std::vector<uint8_t>& bmp);
  std::vector<uint8_t> SaveToBytes() const;
  // Loads the named bitmap resource of the executable; throws EResNotFound.
  void LoadFromResourceName(const std::string& name);
  // Empties the picture (0 × 0).
  void Clear() { SetSize(0, 0); }

  std::function<void()> OnChange;
  void Changed() {
    if (OnChange) OnChange();
  }

 private:
  int width_ = 0;
  int height_ = 0;
  int bitsPerPixel_ = 24;
  std::vector<TColor> palette_;
  std::vector<TPixel> pixels_;
  std::unique_ptr<TCanvas> canvas_;
};
