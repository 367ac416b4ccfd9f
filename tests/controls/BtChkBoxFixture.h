// The bitmap check box on a small form of its own, shown on the headless host, with
// helpers that build glyphs from letter pictures and read the control's pixels back.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/BtChkBox.h"
#include "platform/controls/Panel.h"
#include "tests/harness/Harness.h"

// Counts its paints, so a test can tell whether a write asked for a repaint.
class TCountingCheckBox : public TBitCheckBox {
 public:
  using TBitCheckBox::TBitCheckBox;
  void Paint() override {
    ++Paints;
    TBitCheckBox::Paint();
  }
  int Paints = 0;
};

// A picture, top row first, one letter a pixel.
using TPicture = std::vector<std::string>;

// The letters of the default glyphs: olive, white, silver, grey, blue, navy.
TColor LetterColor(char letter);
// A 24-bit bitmap of the picture, in the letters' colours.
std::unique_ptr<TBitmap> MakeBitmap(const TPicture& picture);
// A 24-bit bitmap whose pixel (x, y) has the colour `at` gives.
std::unique_ptr<TBitmap> MakeBitmap(int width, int height,
                                    const std::function<TColor(int x, int y)>& at);

extern const TPicture kCheckedPicture;
extern const TPicture kUncheckedPicture;
extern const TPicture kGrayedPicture;

class BitCheckBoxTest : public PlatformTest {
 protected:
  void SetUp() override;

  // Shows the form (once) and returns its driver.
  TUi& Ui();
  // The presented colours of the box's client area, row by row.
  std::vector<TColor> Capture();
  TColor At(int x, int y) { return Ui().Pixel(*box, x, y); }
  // The box for member pointers: GCC's vptr sanitizer misreads `box->*member` inside a
  // loop of a test body and reports a null object.
  TBitCheckBox& Box() { return *box; }

  // Every pixel of the glyph cell's `width` columns from `fromColumn` of `glyph` appears
  // with its top-left at (left, top) of the box, the glyph's transparent colour as the
  // box's colour. Rows and columns outside the box are skipped.
  void ExpectGlyphAt(int left, int top, const TBitmap& glyph, int fromColumn, int width,
                     TColor transparent);
  void ExpectGlyphAt(int left, int top, const TPicture& picture);

  TForm* form = nullptr;
  TCountingCheckBox* box = nullptr;
  // Something else to hold the focus; it takes no characters.
  TPanel* panel = nullptr;
  int clicks = 0;

 private:
  std::unique_ptr<TUi> ui_;
};
