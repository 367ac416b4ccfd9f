// One typeface at one size as FreeType renders it: its metrics in whole pixels and its
// glyphs, each rendered once as grey-scale coverage and kept. Measuring and drawing both
// read these glyphs, so a width measured here is the width drawn.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

struct TGlyph {
  int Advance = 0;  // whole pixels from this character's origin to the next one's
  int Left = 0;     // the coverage's left column, from the origin
  int Top = 0;      // the coverage's top row, in rows above the baseline
  int Width = 0;
  int Rows = 0;
  std::vector<uint8_t> Coverage;  // Width × Rows, 0 (none) to 255 (full)
};

// How a face file stands in for the requested style when it lacks it.
struct TSynthesis {
  bool Embolden = false;
  bool Oblique = false;
};

class TFontFace {
 public:
  // Takes ownership of `face`. `height` is a font height: negative for the character
  // height (the pixel size), positive for the cell height (ascent plus descent).
  TFontFace(FT_FaceRec_* face, std::string file, int height, TSynthesis synthesis);
  ~TFontFace();
  TFontFace(const TFontFace&) = delete;
  TFontFace& operator=(const TFontFace&) = delete;

  // Pixels above and below the baseline; the text height is their sum.
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  int Height() const { return ascent_ + descent_; }
  // Rows of the underline and strike-out lines, from the cell's top, and their thickness.
  int UnderlineRow() const { return underlineRow_; }
  int StrikeOutRow() const { return strikeOutRow_; }
  int LineThickness() const { return lineThickness_; }
  int PixelSize() const { return pixelSize_; }
  // The face file in use, and its family name.
  const std::string& File() const { return file_; }
  std::string Family() const;

  const TGlyph& Glyph(char32_t c);
  int TextWidth(std::u32string_view text);

 private:
  void SetPixelSize(int pixels);
  int PixelSizeForCell(int cellHeight);
  TGlyph Render(char32_t c);

  FT_FaceRec_* face_;
  std::string file_;
  TSynthesis synthesis_;
  int pixelSize_ = 0;
  int ascent_ = 0;
  int descent_ = 0;
  int underlineRow_ = 0;
  int strikeOutRow_ = 0;
  int lineThickness_ = 1;
  std::array<std::optional<TGlyph>, 128> ascii_;
  std::unordered_map<char32_t, TGlyph> others_;
};
