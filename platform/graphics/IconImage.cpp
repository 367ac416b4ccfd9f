/*
 * Turns a square picture into icons with a transparent background. IconImage checks the picture,
 * has Background flood-fill a mask at the picture's own resolution, then takes colour and mask
 * from the same source pixel, so an output pixel is either fully opaque or zero. IconPictures
 * repeats this for each listed size.
 */
#include "platform/graphics/IconImage.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// Which pixels belong to the background: those of the top-left pixel's colour that can
// be reached from the edge through pixels of that colour.
std::vector<bool> Background(const TBmpImage& picture) {
  const int w = picture.Width, h = picture.Height;
  const auto index = [w](int x, int y) { return static_cast<size_t>(y) * w + x; };
  // The top byte is masked off here and in visit, so only the colour decides, whatever that byte
  // holds.
  const uint32_t colour = picture.Pixels[0] & 0xFFFFFFu;
  std::vector<bool> background(picture.Pixels.size(), false);
  std::vector<std::pair<int, int>> todo;
  const auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h || background[index(x, y)]) return;
    if ((picture.Pixels[index(x, y)] & 0xFFFFFFu) != colour) return;
    background[index(x, y)] = true;
    todo.emplace_back(x, y);
  };
  for (int x = 0; x < w; ++x) {
    visit(x, 0);
    visit(x, h - 1);
  }
  for (int y = 0; y < h; ++y) {
    visit(0, y);
    visit(w - 1, y);
  }
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    visit(x + 1, y);
    visit(x - 1, y);
    visit(x, y + 1);
    visit(x, y - 1);
  }
  return background;
}

}  // namespace

TIconPicture IconImage(const TBmpImage& picture, int size) {
  // A width of at least 1 and a matching pixel count also guarantee that Background can read
  // Pixels[0].
  if (picture.Width < 1 || picture.Width != picture.Height ||
      picture.Pixels.size() != static_cast<size_t>(picture.Width) * picture.Height)
    throw std::invalid_argument("the icon's picture is not square");
  if (size < 1) throw std::invalid_argument("an icon's size is at least 1 pixel");
  const std::vector<bool> background = Background(picture);
  TIconPicture icon{size, {}};
  icon.Pixels.reserve(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The division rounds down: from 32 to 16 pixels, x = 5 reads column 10; from 16 to 32 it
      // reads column 2.
      const size_t from = static_cast<size_t>(y * picture.Height / size) * picture.Width +
                          static_cast<size_t>(x * picture.Width / size);
      icon.Pixels.push_back(background[from] ? 0 : kOpaque | (picture.Pixels[from] & 0xFFFFFFu));
    }
  }
  return icon;
}

std::vector<TIconPicture> IconPictures(const TBmpImage& picture) {
  std::vector<TIconPicture> pictures;
  for (const int size : kIconSizes) pictures.push_back(IconImage(picture, size));
  return pictures;
}
