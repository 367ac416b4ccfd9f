// The engraving font is found in LilyPond's own data folder, by design size, and a
// missing or broken font is an error that says what to install.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engraving/GrandStaff.h"
#include "engraving/MusicFont.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A data folder of the test's own, removed at the end.
struct TDataFolder {
  TTempFolder Folder;
  fs::path Root = Folder.Path();
  fs::path Otf(const std::string& version) const {
    const fs::path otf = Root / "lilypond" / version / "fonts" / "otf";
    fs::create_directories(otf);
    return otf;
  }
};

TEST(MusicFontTest, EachStaffSizeGetsTheDesignNearestItsHeightInPoints) {
  TMusicFont& font = TMusicFont::Instance();
  // A staff of 4 spaces of 6 pixels is 18 points high on a 96 dpi screen; between two
  // designs the smaller, sturdier one wins.
  struct TCase {
    int StaffSpace, Design;
  };
  const TCase cases[] = {{4, 11}, {5, 14}, {6, 18}, {7, 20}, {8, 23}, {12, 26}};
  for (const TCase& c : cases) EXPECT_EQ(font.DesignSize(c.StaffSpace), c.Design) << c.StaffSpace;
  EXPECT_NE(font.File(6).find("/fonts/otf/emmentaler-18.otf"), std::string::npos) << font.File(6);
  // A notehead is about one space high; a sharp three.
  const TGlyphBoxes& boxes = font.Boxes(7);
  const TGlyphBox& head = boxes[static_cast<size_t>(TMusicGlyph::BlackNote)];
  const TGlyphBox& sharp = boxes[static_cast<size_t>(TMusicGlyph::Sharp)];
  EXPECT_NEAR(head.Top - head.Bottom, 1.0, 0.15);
  EXPECT_NEAR(sharp.Top - sharp.Bottom, 3.0, 0.2);
}

TEST(MusicFontTest, AMissingFontSaysWhichPackageToInstall) {
  TDataFolder data;
  TMusicFont font({data.Root.string()});
  try {
    TGrandStaff staff({{2}, {}, TNotehead::Whole}, 8, font);
    FAIL() << "a staff was engraved without a font";
  } catch (const EMusicFontMissing& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("lilypond-fonts"), std::string::npos) << message;
    EXPECT_NE(message.find(data.Root.string()), std::string::npos) << message;
  }
}

TEST(MusicFontTest, ABrokenFileIsRefusedAndTheNewestVersionIsTaken) {
  TDataFolder data;
  std::ofstream(data.Otf("2.24.1") / "emmentaler-20.otf") << "not a font";
  std::ofstream(data.Otf("2.24.1") / "emmentaler-brace.otf") << "not a font";
  {
    TMusicFont font({data.Root.string()});
    EXPECT_THROW(font.Boxes(7), EMusicFontMissing);
    // The error holds at each try and never draws half a staff.
    EXPECT_THROW(TGrandStaff({{0}, {}, TNotehead::Whole}, 7, font), EMusicFontMissing);
  }
  // A newer version with the real file wins over the broken one.
  const fs::path real = TMusicFont::Instance().File(7);
  for (const char* name : {"emmentaler-20.otf", "emmentaler-brace.otf"})
    fs::create_symlink(real.parent_path() / name, data.Otf("2.24.10") / name);
  TMusicFont font({data.Root.string()});
  EXPECT_NE(font.File(7).find("2.24.10"), std::string::npos);
  EXPECT_NO_THROW(font.Boxes(7));
}

}  // namespace
