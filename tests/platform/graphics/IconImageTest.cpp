// The desktop icon from the program's picture: scaled by nearest neighbour, with the
// background that reaches in from the edges transparent.
#include "platform/graphics/IconImage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Pixels are 0xAARRGGBB with full alpha, so none of these colours can equal 0, the value Letters()
// reads as transparent.
constexpr uint32_t kSilver = 0xFFC0C0C0u;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;

// A picture from rows of letters: '.' silver, 'k' black, 'r' red.
TBmpImage Picture(const std::vector<std::string>& rows) {
  TBmpImage picture;
  // The first row sets the width, so there must be at least one row and all must be equally long.
  picture.Width = static_cast<int>(rows[0].size());
  picture.Height = static_cast<int>(rows.size());
  for (const std::string& row : rows)
    for (const char c : row)
      picture.Pixels.push_back(c == '.' ? kSilver : c == 'k' ? kBlack : kRed);
  return picture;
}

// The icon as rows of letters, ' ' for a transparent pixel.
std::vector<std::string> Letters(const TIconPicture& icon) {
  std::vector<std::string> rows;
  for (int y = 0; y < icon.Size; ++y) {
    std::string row;
    for (int x = 0; x < icon.Size; ++x) {
      // Pixels are stored row by row from the top; the cast makes the index arithmetic run in
      // size_t.
      const uint32_t p = icon.Pixels[static_cast<size_t>(y) * icon.Size + x];
      // A colour outside the three shows as '?', so a scaler that blended neighbours would be
      // noticed.
      row += p == 0 ? ' ' : p == kSilver ? '.' : p == kBlack ? 'k' : p == kRed ? 'r' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(IconImage, TheBackgroundFromTheEdgesIsTransparentAndEnclosedPixelsStay) {
  // The silver pixel in the middle has the background's colour, but the black ring cuts it off
  // from the edges, so it stays. The red one touches the edge and stays because its colour
  // differs.
  const TBmpImage ring = Picture({"..r..",  //
                                  ".kkk.",  //
                                  ".k.k.",  //
                                  ".kkk.",  //
                                  "....."});
  EXPECT_EQ(Letters(IconImage(ring, 5)), (std::vector<std::string>{"  r  ",  //
                                                                   " kkk ",  //
                                                                   " k.k ",  //
                                                                   " kkk ",  //
                                                                   "     "}));
}

TEST(IconImage, ScalesByNearestNeighbour) {
  const TBmpImage picture = Picture({".kr.",  //
                                     ".rk.",  //
                                     "kr..",  //
                                     "...."});
  // Doubling turns each source pixel into a 2 by 2 block.
  EXPECT_EQ(Letters(IconImage(picture, 8)), (std::vector<std::string>{"  kkrr  ",  //
                                                                      "  kkrr  ",  //
                                                                      "  rrkk  ",  //
                                                                      "  rrkk  ",  //
                                                                      "kkrr    ",  //
                                                                      "kkrr    ",  //
                                                                      "        ",  //
                                                                      "        "}));
  // Source columns and rows 0 and 2 are taken: ".kr." gives '.' and 'r', "kr.." gives 'k' and '.'.
  EXPECT_EQ(Letters(IconImage(picture, 2)), (std::vector<std::string>{" r", "k "}))
      << "every other pixel, from the top-left";
  // Row 1 comes from source row 1 * 4 / 6 = 0, and columns 0 to 5 from 0, 0, 1, 2, 2, 3. That
  // reads "..krr." before the silver turns transparent.
  EXPECT_EQ(Letters(IconImage(picture, 6))[1], "  krr ") << "a size that is no multiple";
}

TEST(IconImage, RefusesAPictureThatIsNotSquareAndAnEmptySize) {
  EXPECT_THROW(IconImage(Picture({"kr"}), 16), std::invalid_argument);
  // One pixel is a square picture, so only the size of 0 can be the cause here.
  EXPECT_THROW(IconImage(Picture({"k"}), 0), std::invalid_argument);
}

}  // namespace
