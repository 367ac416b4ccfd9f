/*
 * Keeps the picture's pixels in one vector, row by row from the top, and converts them to and from
 * BMP bytes through EncodeBmp and DecodeBmp. SetSize, Assign and LoadFromBytes can move that
 * storage, which an existing canvas points into, so they bind the canvas again before calling
 * Changed. Loading a resource ends in LoadFromBytes.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Exceptions.h"
#include "platform/graphics/Bmp.h"
#include "platform/graphics/Canvas.h"
#include "platform/resources/Resources.h"

const TClassInfo& TBitmap::StaticClass() {
  // EncodeBmp refuses a picture with a zero side, so the condition keeps SaveToBytes away from an
  // empty bitmap.
  static const TClassInfo info = TClassBuilder<TBitmap>("TBitmap", &TPersistent::StaticClass())
                                     .Binary("Data", &TBitmap::SaveToBytes, &TBitmap::LoadFromBytes)
                                     .StoredWhen([](const TBitmap& b) { return !b.Empty(); })
                                     .Build();
  return info;
}

// Both live here because the unique_ptr member needs the complete TCanvas type, which the header
// only declares.
TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  // A pixel's index depends on the width, so pixels are copied one by one: growing from 2 to 3
  // columns moves (1, 1) from index 3 to 4.
  std::vector<TPixel> pixels(static_cast<size_t>(width) * height, ColorToPixel(clWhite));
  for (int y = 0; y < std::min(height, height_); ++y)
    for (int x = 0; x < std::min(width, width_); ++x)
      pixels[y * width + x] = pixels_[y * width_ + x];
  pixels_ = std::move(pixels);
  width_ = width;
  height_ = height;
  if (canvas_) canvas_->Bind(Surface(), {0, 0}, Surface().Rect());
  Changed();
}

TCanvas* TBitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<TCanvas>();
  canvas_->Bind(Surface(), {0, 0}, Surface().Rect());
  return canvas_.get();
}

void TBitmap::Assign(const TPersistent& source) {
  const auto* b = dynamic_cast<const TBitmap*>(&source);
  if (!b) return TPersistent::Assign(source);
  width_ = b->width_;
  height_ = b->height_;
  bitsPerPixel_ = b->bitsPerPixel_;
  palette_ = b->palette_;
  pixels_ = b->pixels_;
  if (canvas_) canvas_->Bind(Surface(), {0, 0}, Surface().Rect());
  Changed();
}

void TBitmap::LoadFromBytes(const std::vector<uint8_t>& bmp) {
  // Decoding into a local first leaves the bitmap unchanged when DecodeBmp throws.
  TBmpImage image = DecodeBmp(bmp);
  width_ = image.Width;
  height_ = image.Height;
  bitsPerPixel_ = image.BitsPerPixel;
  palette_ = std::move(image.Palette);
  pixels_ = std::move(image.Pixels);
  if (canvas_) canvas_->Bind(Surface(), {0, 0}, Surface().Rect());
  Changed();
}

std::vector<uint8_t> TBitmap::SaveToBytes() const {
  return EncodeBmp({width_, height_, bitsPerPixel_, palette_, pixels_});
}

void TBitmap::LoadFromResourceName(const std::string& name) {
  const auto data = FindResource(name, kBitmapResource);
  if (!data) throw EResNotFound("bitmap resource " + name + " not found");
  LoadFromBytes(std::vector<uint8_t>(data->begin(), data->end()));
}
