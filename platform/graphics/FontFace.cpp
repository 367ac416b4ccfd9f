/*
 * Sets an owned FreeType face to a pixel size, derives whole-pixel line metrics from it and turns
 * characters into cached grey-scale glyphs. The constructor settles the size before any glyph is
 * rendered, because kept glyphs are not rendered again. Measuring and drawing both go through
 * Glyph, which calls Render on a character's first request.
 */
#include "platform/graphics/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstring>

#include "platform/classes/Exceptions.h"
#include "platform/classes/Translation.h"

namespace {
constexpr int kMaxPixelSize = 1000;
// Hinting by the font's own instructions; the same flags serve measuring and drawing.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL;

// FreeType's scaled sizes are in 64ths of a pixel: 65 gives 128 >> 6 = 2, so a partly used row
// counts whole.
int CeilPixels(FT_Pos v) {
  return static_cast<int>((v + 63) >> 6);
}
int RoundPixels(FT_Pos v) {
  return static_cast<int>((v + 32) >> 6);
}
}  // namespace

TFontFace::TFontFace(FT_FaceRec_* face, std::string file, int height, TSynthesis synthesis)
    : face_(face), file_(std::move(file)), synthesis_(synthesis) {
  try {
    if (height < 0) {
      SetPixelSize(std::clamp(-height, 1, kMaxPixelSize));
    } else {
      SetPixelSize(PixelSizeForCell(std::clamp(height, 1, kMaxPixelSize)));
    }
  } catch (...) {
    // The destructor does not run when a constructor throws, so the face taken over is released
    // here.
    FT_Done_Face(face_);
    throw;
  }
}

TFontFace::~TFontFace() {
  FT_Done_Face(face_);
}

std::string TFontFace::Family() const {
  return face_->family_name ? face_->family_name : "";
}

void TFontFace::SetPixelSize(int pixels) {
  if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels)) != 0)
    throw Exception(FormatText(_("the font file {file} cannot be drawn {size} pixels high"),
                               {{"file", file_}, {"size", std::to_string(pixels)}}));
  pixelSize_ = pixels;
  const FT_Size_Metrics& m = face_->size->metrics;
  ascent_ = CeilPixels(m.ascender);
  descent_ = std::max(CeilPixels(-m.descender), 0);
  lineThickness_ = std::max(RoundPixels(FT_MulFix(face_->underline_thickness, m.y_scale)), 1);
  // One clear row between the baseline and the underline, as long as the cell has room.
  underlineRow_ = std::max(std::min(ascent_ + 1, Height() - lineThickness_), 0);
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
  const int strikeOut = os2 && os2->yStrikeoutPosition > 0
                            ? RoundPixels(FT_MulFix(os2->yStrikeoutPosition, m.y_scale))
                            : ascent_ / 3;
  strikeOutRow_ = std::max(ascent_ - strikeOut, 0);
}

// The largest pixel size whose ascent plus descent fits the cell height.
int TFontFace::PixelSizeForCell(int cellHeight) {
  const int designCell = face_->ascender - face_->descender;
  int pixels = cellHeight;
  // A first guess, which the loops below correct because the rounded-up metrics can differ: with
  // 2048 units per em and a design cell of 2288, a cell of 16 gives 33912 / 2288 = 14.
  if (designCell > 0) pixels = (cellHeight * face_->units_per_EM + designCell / 2) / designCell;
  pixels = std::clamp(pixels, 1, kMaxPixelSize);
  SetPixelSize(pixels);
  while (pixels > 1 && Height() > cellHeight) SetPixelSize(--pixels);
  // A probe that proves too tall leaves the face at pixels + 1; the constructor's SetPixelSize on
  // the returned value sets it back.
  while (pixels < kMaxPixelSize) {
    SetPixelSize(pixels + 1);
    if (Height() > cellHeight) break;
    ++pixels;
  }
  return pixels;
}

TGlyph TFontFace::Render(char32_t c) {
  TGlyph g;
  // Control characters (line ends, tabs) take no room and draw nothing.
  if (c < 0x20 || c == 0x7F) return g;
  FT_GlyphSlot slot = face_->glyph;
  if (FT_Load_Glyph(face_, FT_Get_Char_Index(face_, c), kLoadFlags) != 0) return g;
  if (synthesis_.Embolden) FT_GlyphSlot_Embolden(slot);
  if (synthesis_.Oblique) FT_GlyphSlot_Oblique(slot);
  // Read after emboldening, which can widen the advance, and before rendering, so that a glyph
  // without ink, such as a space, still moves the pen.
  g.Advance = RoundPixels(slot->advance.x);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
  const FT_Bitmap& b = slot->bitmap;
  if (b.pixel_mode != FT_PIXEL_MODE_GRAY || b.width == 0 || b.rows == 0) return g;
  g.Left = slot->bitmap_left;
  g.Top = slot->bitmap_top;
  g.Width = static_cast<int>(b.width);
  g.Rows = static_cast<int>(b.rows);
  g.Coverage.resize(static_cast<size_t>(g.Width) * g.Rows);
  // Rows are copied singly because pitch, the step between rows, can differ from the width.
  for (int y = 0; y < g.Rows; ++y)
    std::memcpy(&g.Coverage[static_cast<size_t>(y) * g.Width], b.buffer + y * b.pitch, b.width);
  return g;
}

// Entries stay put when others are added, in the array and in the map alike, so a returned
// reference lasts as long as the face.
const TGlyph& TFontFace::Glyph(char32_t c) {
  if (c < ascii_.size()) {
    auto& slot = ascii_[c];
    if (!slot) slot = Render(c);
    return *slot;
  }
  auto it = others_.find(c);
  if (it == others_.end()) it = others_.emplace(c, Render(c)).first;
  return it->second;
}

int TFontFace::TextWidth(std::u32string_view text) {
  int width = 0;
  for (char32_t c : text) width += Glyph(c).Advance;
  return width;
}
