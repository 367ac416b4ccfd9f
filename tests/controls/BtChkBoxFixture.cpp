/*
 * Builds the small form on which the check box tests run and compares the pixels it presents with
 * expected glyphs. Letter pictures pass through LetterColor and MakeBitmap to become bitmaps, and
 * ExpectGlyphAt holds these against what At reads from the shown box. SetUp makes the form, the
 * box and the panel but does not show them; the first call of Ui does. At, and with it Capture and
 * ExpectGlyphAt, goes through Ui and so shows the form if no test has done so yet.
 */
#include "tests/controls/BtChkBoxFixture.h"

#include <sstream>

#include "platform/graphics/Color.h"

namespace {
// Unlike any colour of the default glyphs, so a glyph pixel shown in the control's colour
// stands out.
constexpr TColor kFormColor = RGB(40, 160, 200);
}  // namespace

// The default glyphs as they must decode, top row first.
const TPicture kCheckedPicture = {
    "oooooooooooooGBNooo", "WWWWWWWWWWWGBBNGooo", "WSSSSSSSSSBBNGooGGG", "WSBGSSSSSBNGGoGGGGG",
    "WSNBGSSSBNGSGGGGGoo", "WSGBGGGBNGSSGGGoooo", "WSSBBGBNGSSGGGooooo", "WSSNBBNGSSGGGoooooo",
    "WSSGNNGGSGGGGoooooo", "WSSSNGGGGGGSGoooooo", "WSSSSSGGGGSSGoooooo", "WSSSSSSGGSSSGoooooo",
    "GGGGGGGGGGGGGoooooo", "ooooooooooooooooooo",
};
// The plain box fills columns 0 to 12 of rows 1 to 12; the rest is olive. These pictures are
// const, so only the extern declarations in the header make them visible to other test sources.
const TPicture kUncheckedPicture = {
    "ooooooooooooooooooo", "WWWWWWWWWWWWGoooooo", "WSSSSSSSSSSSGoooooo", "WSSSSSSSSSSSGoooooo",
    "WSSSSSSSSSSSGoooooo", "WSSSSSSSSSSSGoooooo", "WSSSSSSSSSSSGoooooo", "WSSSSSSSSSSSGoooooo",
    "WSSSSSSSSSSSGoooooo", "WSSSSSSSSSSSGoooooo", "WSSSSSSSSSSSGoooooo", "WSSSSSSSSSSSGoooooo",
    "GGGGGGGGGGGGGoooooo", "ooooooooooooooooooo",
};
// The mark reaches outside the box, into rows 0 and 13 and column 13, so a drawing clipped to the
// box's frame would not match.
const TPicture kGrayedPicture = {
    "ooooBBBBGGGoooooooo", "WWBBNNNBBBGGGoooooo", "WBBNGGGSBBNGGoooooo", "WBNSGGSSSBNSGGooooo",
    "WBNSGGSSSBNSGGooooo", "WSSSSSSSBBNGGGooooo", "WSSSSSSBBNGGGoooooo", "WSSSSSBBNGGGGoooooo",
    "WSSSSBBNGGGSGoooooo", "WSSSSBNSGGSSGoooooo", "WSSSSBNSGGSSGoooooo", "WSSSSSSSGGSSGoooooo",
    "GGGGGBNGGGGGGoooooo", "oooooBNoGGooooooooo",
};

TColor LetterColor(char letter) {
  switch (letter) {
    case 'o':
      return clOlive;
    case 'W':
      return clWhite;
    case 'S':
      return clSilver;
    case 'G':
      return clGray;
    case 'B':
      return clBlue;
    case 'N':
      return clNavy;
  }
  // ADD_FAILURE records the failure without returning, which the fatal macros cannot do in a
  // function that returns a value.
  ADD_FAILURE() << "no colour for the letter '" << letter << "'";
  return clBlack;
}

std::unique_ptr<TBitmap> MakeBitmap(int width, int height,
                                    const std::function<TColor(int x, int y)>& at) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap->SetPixel(x, y, at(x, y));
  return bitmap;
}

std::unique_ptr<TBitmap> MakeBitmap(const TPicture& picture) {
  // The first row sets the width, so the other rows must be at least as long; an empty picture
  // gives a bitmap of 0 by 0.
  const int width = picture.empty() ? 0 : static_cast<int>(picture[0].size());
  return MakeBitmap(width, static_cast<int>(picture.size()),
                    [&](int x, int y) { return LetterColor(picture[y][x]); });
}

void BitCheckBoxTest::SetUp() {
  PlatformTest::SetUp();
  form = new TForm(Application);
  form->SetClientSize(320, 120);
  form->SetColor(kFormColor);
  box = new TCountingCheckBox(form);
  box->SetName("BitCheckBox1");
  box->SetParent(form);
  box->SetBounds(8, 8, 145, 17);
  // A test that assigns its own OnClick replaces this counter, and `clicks` then stays as it was.
  box->OnClick = [this](TObject*) { ++clicks; };
  panel = new TPanel(form);
  panel->SetName("Panel1");
  panel->SetParent(form);
  panel->SetBounds(8, 60, 60, 30);
}

TUi& BitCheckBoxTest::Ui() {
  // Created on first use, so a test can still change the form or the box before it is shown.
  if (!ui_) ui_ = std::make_unique<TUi>(host(), *form);
  return *ui_;
}

// Pixel (x, y) ends up at index y * Width + x, so two captures can be compared directly while the
// box keeps its size.
std::vector<TColor> BitCheckBoxTest::Capture() {
  std::vector<TColor> pixels;
  for (int y = 0; y < box->Height(); ++y)
    for (int x = 0; x < box->Width(); ++x) pixels.push_back(At(x, y));
  return pixels;
}

void BitCheckBoxTest::ExpectGlyphAt(int left, int top, const TBitmap& glyph, int fromColumn,
                                    int width, TColor transparent) {
  // Resolved to plain RGB because the control's colour may be a system colour, while presented
  // pixels are RGB.
  const TColor shown = ColorToRGB(box->Color());
  int wrong = 0;
  std::ostringstream first;
  for (int gy = 0; gy < glyph.Height(); ++gy) {
    for (int gx = 0; gx < width; ++gx) {
      const int x = left + gx, y = top + gy;
      if (x < 0 || y < 0 || x >= box->Width() || y >= box->Height()) continue;
      // Picks one cell of a glyph strip: in a bitmap 38 wide with cells of 19, fromColumn 19 reads
      // the second cell. The columns up to fromColumn + width must lie within the glyph.
      const TColor pixel = glyph.Pixel(fromColumn + gx, gy);
      const TColor expected = pixel == ColorToRGB(transparent) ? shown : pixel;
      const TColor actual = At(x, y);
      // The count rises only on a mismatch, and for each one, while the text describes just the
      // first five.
      if (actual != expected && wrong++ < 5)
        first << " (" << x << ", " << y << ") shows " << std::hex << actual << " for " << expected
              << std::dec << ";";
    }
  }
  EXPECT_EQ(wrong, 0) << "glyph pixels that differ, the first:" << first.str();
}

void BitCheckBoxTest::ExpectGlyphAt(int left, int top, const TPicture& picture) {
  const auto glyph = MakeBitmap(picture);
  // The whole picture counts as one cell, with the letter 'o' as its transparent colour.
  ExpectGlyphAt(left, top, *glyph, 0, glyph->Width(), clOlive);
}
