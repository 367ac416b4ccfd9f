/*
 * Checks which font file a name, height and style lead to, and the whole-pixel metrics that the
 * resulting face reports. The faces come from the one shared TFontEngine instance, which keeps
 * them, so tests may receive a face that an earlier test asked for. A negative height is a pixel
 * size and a positive one a cell height. The expected names and widths hold only where the
 * Liberation and DejaVu fonts are installed.
 */
#include "platform/graphics/FontEngine.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/classes/Utf8.h"

namespace {

// Drops the folder, which differs between systems. Without a slash, npos + 1 is 0 and the whole
// name stays.
std::string FileName(const TFontFace& face) {
  return face.File().substr(face.File().find_last_of('/') + 1);
}

int Width(TFontFace& face, const std::string& text) {
  return face.TextWidth(DecodeUtf8(text));
}

}  // namespace

TEST(FontEngine, MapsClassicNamesToTheirMetricTwins) {
  // Names match whatever their case, and fsUnderline does not change the file.
  const struct {
    const char* Name;
    TFontStyles Style;
    const char* File;
  } cases[] = {
      {"System", 0, "LiberationSans-Bold.ttf"},
      {"system", fsItalic, "LiberationSans-BoldItalic.ttf"},
      {"MS Sans Serif", 0, "LiberationSans-Regular.ttf"},
      {"Arial", fsBold, "LiberationSans-Bold.ttf"},
      {"Times New Roman", 0, "LiberationSerif-Regular.ttf"},
      {"Times New Roman", fsBold, "LiberationSerif-Bold.ttf"},
      {"Times New Roman", fsBold | fsItalic | fsUnderline, "LiberationSerif-BoldItalic.ttf"},
      {"DejaVu Sans", 0, "DejaVuSans.ttf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FileName(TFontEngine::Instance().Face(c.Name, -13, c.Style)), c.File);
  }
}

// The classic names need only the font folders; any other name goes through the
// system's own configuration with its aliases, such as the generic "serif".
TEST(FontEngine, OtherNamesUseTheSystemsAliases) {
  EXPECT_NE(FileName(TFontEngine::Instance().Face("serif", -13, 0)).find("Serif"),
            std::string::npos);
}

TEST(FontEngine, UnknownNamesStillGetAFace) {
  TFontFace& face = TFontEngine::Instance().Face("No Such Typeface At All", -13, 0);
  EXPECT_GT(Width(face, "abc"), 0);
  EXPECT_GT(face.Height(), 0);
}

TEST(FontEngine, SystemFontHasClassicWidths) {
  TFontFace& system = TFontEngine::Instance().Face("System", -13, 0);
  EXPECT_EQ(system.PixelSize(), 13);
  // The trailing space counts towards the width.
  EXPECT_EQ(Width(system, "G A B C D E F# G "), 112);
  EXPECT_EQ(system.Ascent(), 12);
  EXPECT_EQ(system.Descent(), 3);
  EXPECT_EQ(system.Height(), 15);
}

TEST(FontEngine, WidthIsTheSumOfWholePixelAdvances) {
  TFontFace& face = TFontEngine::Instance().Face("Times New Roman", -19, fsBold);
  EXPECT_EQ(Width(face, "Tonmira"), Width(face, "Ton") + Width(face, "mira"));
  // "AV" is a classic kerning pair, so this fails if kerning creeps in.
  EXPECT_EQ(Width(face, "AV"), Width(face, "A") + Width(face, "V"));
  EXPECT_EQ(Width(face, ""), 0);
  EXPECT_EQ(Width(face, "\n\t"), 0);
}

// A positive height is a cell height: the largest size whose ascent plus descent fits.
TEST(FontEngine, PositiveHeightIsTheCellHeight) {
  for (int cell = 6; cell <= 40; ++cell) {
    SCOPED_TRACE(cell);
    TFontFace& face = TFontEngine::Instance().Face("Arial", cell, 0);
    EXPECT_LE(face.Height(), cell);
    // One pixel size more must overflow the cell, which proves that the chosen size is the largest
    // that fits.
    EXPECT_GT(TFontEngine::Instance().Face("Arial", -(face.PixelSize() + 1), 0).Height(), cell);
  }
}

TEST(FontEngine, KeepsOneFacePerNameHeightAndStyle) {
  TFontEngine& engine = TFontEngine::Instance();
  TFontFace& a = engine.Face("Arial", -13, 0);
  // Underlining is not part of the key, so both requests must give the same object.
  EXPECT_EQ(&engine.Face("Arial", -13, fsUnderline), &a);
  EXPECT_NE(&engine.Face("Arial", -14, 0), &a);
  EXPECT_NE(&engine.Face("Arial", -13, fsBold), &a);
  EXPECT_EQ(&engine.Face("Arial", -13, 0), &a);
}

TEST(FontEngine, ExtremeHeightsAreClamped) {
  EXPECT_EQ(TFontEngine::Instance().Face("Arial", -100000, 0).PixelSize(), 1000);
}
