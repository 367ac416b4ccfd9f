/*
 * Finds Emmentaler's design files on disk, picks the one nearest a staff's size, and hands out its
 * glyph boxes and rendered coverage. Each public query goes through DesignSize, which runs
 * FindFiles first; Boxes, File and Render then pass through DesignFor, which opens the design's
 * two faces and measures every glyph the first time that size is asked for. Designs stay open for
 * the font object's life, each with its own cache of renderings, so the references handed out hold
 * as long as the object does.
 */
#include "engraving/MusicFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <string.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <tuple>

namespace {

constexpr const char* kPackage = "lilypond-fonts";
constexpr const char* kFilePrefix = "emmentaler-";
// Points a canvas pixel measures on a screen of 96 pixels an inch, and staff spaces in a
// staff's height: a design size is the staff height in points.
constexpr double kPointsPerPixel = 72.0 / 96.0;
constexpr int kSpacesPerStaff = 4;
// Hinting would move the outlines towards the pixel grid differently at every size and
// shift; unhinted, every glyph keeps the design's proportions at the place it is put.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

// An unset or empty variable falls back to the two standard folders. Empty entries are dropped, so
// "/a::/b" gives /a and /b; at the last entry find returns npos, min turns that into the list's
// length, and the loop ends.
std::vector<std::string> DesktopDataFolders() {
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
  std::vector<std::string> folders;
  for (size_t start = 0; start <= list.size();) {
    const size_t end = std::min(list.find(':', start), list.size());
    if (end > start) folders.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

// The design size a file name gives: 20 for "emmentaler-20.otf", 0 for any other name.
int DesignSizeOfName(const std::string& name) {
  const size_t prefix = std::strlen(kFilePrefix);
  if (name.size() <= prefix + 4 || name.compare(0, prefix, kFilePrefix) != 0 ||
      name.compare(name.size() - 4, 4, ".otf") != 0)
    return 0;
  const std::string digits = name.substr(prefix, name.size() - prefix - 4);
  // Three digits at most keep stoi in range. The braces' file, emmentaler-brace.otf, fails this
  // test and so never counts as a design.
  if (digits.empty() || digits.size() > 3 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(digits);
}

// The brace whose height is nearest the grand staff's, by the same measure as every other
// glyph (an em is a staff's four spaces); "" when the file has no braces.
std::string BraceName(FT_Face face) {
  // With 14 spaces and an em of 1000 units the wanted height is 14 / 4 * 1000 = 3500 units;
  // FT_LOAD_NO_SCALE below reports heights in the same units.
  const double wanted = static_cast<double>(kBraceSpaces) / kSpacesPerStaff * face->units_per_EM;
  std::string best;
  double bestDistance = 0;
  for (int n = 0;; ++n) {
    const std::string name = std::string(GlyphName(TMusicGlyph::Brace)) + std::to_string(n);
    const FT_UInt index = FT_Get_Name_Index(face, name.c_str());
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) break;
    const double distance = std::abs(face->glyph->metrics.height - wanted);
    if (best.empty() || distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

// One opened design. It owns both faces, and the destructor closes whichever were opened, which
// also cleans up when DesignFor throws halfway.
struct TMusicFont::TDesign {
  int Size = 0;
  std::string File;
  FT_Face Face = nullptr;
  FT_Face BraceFace = nullptr;  // the braces' own file beside the design's
  std::array<FT_UInt, kMusicGlyphCount> Index{};
  TGlyphBoxes Boxes{};
  // Keyed by glyph, device space and shift; map nodes do not move, so references Render has
  // returned survive later insertions.
  std::map<std::tuple<TMusicGlyph, int, int>, TGlyph> Rendered;

  ~TDesign() {
    if (Face) FT_Done_Face(Face);
    if (BraceFace) FT_Done_Face(BraceFace);
  }
  FT_Face FaceOf(TMusicGlyph glyph) const { return glyph == TMusicGlyph::Brace ? BraceFace : Face; }
};

TMusicFont& TMusicFont::Instance() {
  static TMusicFont font(DesktopDataFolders());
  return font;
}

TMusicFont::TMusicFont(std::vector<std::string> dataFolders)
    : dataFolders_(std::move(dataFolders)) {}

TMusicFont::~TMusicFont() {
  // Faces must be closed before the library that made them, since FT_Done_FreeType destroys the
  // faces still open and closing them afterwards would touch freed memory.
  designs_.clear();
  if (freeType_) FT_Done_FreeType(freeType_);
}

// Every design size under lilypond/<version>/fonts/otf/ of each data folder; the first
// folder that has a size wins, and within it the newest version.
void TMusicFont::FindFiles() {
  if (searched_) return;
  searched_ = true;
  namespace fs = std::filesystem;
  for (const std::string& folder : dataFolders_) {
    std::error_code error;
    std::vector<std::string> versions;
    for (fs::directory_iterator it(fs::path(folder) / "lilypond", error), end; !error && it != end;
         it.increment(error))
      versions.push_back(it->path().filename().string());
    // Newest first: strverscmp compares digit runs as numbers, so 2.24 sorts before 2.9, which
    // plain string order would reverse.
    std::sort(versions.begin(), versions.end(), [](const std::string& a, const std::string& b) {
      return strverscmp(a.c_str(), b.c_str()) > 0;
    });
    for (const std::string& version : versions) {
      const fs::path otf = fs::path(folder) / "lilypond" / version / "fonts" / "otf";
      for (fs::directory_iterator it(otf, error), end; !error && it != end; it.increment(error)) {
        const int size = DesignSizeOfName(it->path().filename().string());
        // emplace leaves a size already present alone, which is what lets earlier folders and
        // newer versions win.
        if (size > 0 && it->is_regular_file(error)) files_.emplace(size, it->path().string());
      }
    }
  }
}

int TMusicFont::DesignSize(int staffSpace) {
  FindFiles();
  if (files_.empty()) {
    std::string where;
    for (const std::string& folder : dataFolders_)
      where += (where.empty() ? "" : ", ") + folder + "/lilypond/*/fonts/otf";
    throw EMusicFontMissing(
        "The staff cannot be drawn: LilyPond's Emmentaler font is not installed (no " +
        std::string(kFilePrefix) + "*.otf in " + (where.empty() ? "no folder" : where) +
        "). Install the " + kPackage + " package.");
  }
  // Five pixels a space make 4 * 5 * 0.75 = 15 points. With sizes 14 and 16 on disk, both one
  // point away, 14 stays: the map runs upwards and only a strictly nearer size replaces the best.
  const double points = kSpacesPerStaff * staffSpace * kPointsPerPixel;
  int best = files_.begin()->first;
  for (const auto& [size, file] : files_)
    if (std::abs(size - points) < std::abs(best - points)) best = size;
  return best;
}

const std::string& TMusicFont::File(int staffSpace) {
  return DesignFor(staffSpace).File;
}

TMusicFont::TDesign& TMusicFont::DesignFor(int staffSpace) {
  const int size = DesignSize(staffSpace);
  auto& slot = designs_[size];
  // A throw further down leaves this slot null, so the next call tries again from the start.
  if (slot) return *slot;
  auto design = std::make_unique<TDesign>();
  design->Size = size;
  design->File = files_.at(size);
  const std::string unreadable = "The staff cannot be drawn: the font file " + design->File;
  const std::string reinstall = ". Reinstall the " + std::string(kPackage) + " package.";
  if (!freeType_ && FT_Init_FreeType(&freeType_) != 0) {
    freeType_ = nullptr;
    throw EMusicFontMissing(
        "The staff cannot be drawn: the FreeType font library could not start.");
  }
  if (FT_New_Face(freeType_, design->File.c_str(), 0, &design->Face) != 0) {
    design->Face = nullptr;
    throw EMusicFontMissing(unreadable + " cannot be read" + reinstall);
  }
  const std::string braces =
      (std::filesystem::path(design->File).parent_path() / "emmentaler-brace.otf").string();
  if (FT_New_Face(freeType_, braces.c_str(), 0, &design->BraceFace) != 0) {
    design->BraceFace = nullptr;
    throw EMusicFontMissing("The staff cannot be drawn: the font file " + braces +
                            " cannot be read" + reinstall);
  }
  for (int g = 0; g < kMusicGlyphCount; ++g) {
    const auto glyph = static_cast<TMusicGlyph>(g);
    FT_Face face = design->FaceOf(glyph);
    const std::string name =
        glyph == TMusicGlyph::Brace ? BraceName(face) : std::string(GlyphName(glyph));
    design->Index[g] = FT_Get_Name_Index(face, name.c_str());
    if (design->Index[g] == 0 || FT_Load_Glyph(face, design->Index[g], FT_LOAD_NO_SCALE) != 0)
      throw EMusicFontMissing("The staff cannot be drawn: the font file " +
                              (glyph == TMusicGlyph::Brace ? braces : design->File) +
                              " has no glyph " + (name.empty() ? "brace" : name) + reinstall);
    const FT_Glyph_Metrics& m = face->glyph->metrics;
    // An em of 1000 units gives 250 to a space, so a top bearing of 125 and a height of 250 become
    // Top 0.5 and Bottom -0.5.
    const double unitsPerSpace = static_cast<double>(face->units_per_EM) / kSpacesPerStaff;
    design->Boxes[g] = {m.horiBearingX / unitsPerSpace, (m.horiBearingX + m.width) / unitsPerSpace,
                        m.horiBearingY / unitsPerSpace,
                        (m.horiBearingY - m.height) / unitsPerSpace};
  }
  slot = std::move(design);
  return *slot;
}

const TGlyphBoxes& TMusicFont::Boxes(int staffSpace) {
  return DesignFor(staffSpace).Boxes;
}

const TGlyph& TMusicFont::Render(TMusicGlyph glyph, int staffSpace, int deviceSpace, int shift64) {
  TDesign& design = DesignFor(staffSpace);
  const auto key = std::make_tuple(glyph, deviceSpace, shift64);
  if (auto it = design.Rendered.find(key); it != design.Rendered.end()) return it->second;
  // The entry is made before drawing: a glyph that fails or has no ink stays in the cache as an
  // empty one and is not drawn again.
  TGlyph& out = design.Rendered[key];
  FT_Face face = design.FaceOf(glyph);
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(kSpacesPerStaff * deviceSpace)) != 0)
    return out;
  // FreeType counts y upwards: moving the origin down moves the outline by -shift.
  FT_Vector delta{0, -shift64};
  FT_Set_Transform(face, nullptr, &delta);
  const bool drawn =
      FT_Load_Glyph(face, design.Index[static_cast<size_t>(glyph)], kLoadFlags) == 0 &&
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0;
  // The face is shared by later renderings, so the shift must not stay set on it.
  FT_Set_Transform(face, nullptr, nullptr);
  const FT_Bitmap& b = face->glyph->bitmap;
  if (!drawn || b.pixel_mode != FT_PIXEL_MODE_GRAY || b.width == 0 || b.rows == 0) return out;
  out.Left = face->glyph->bitmap_left;
  out.Top = face->glyph->bitmap_top;
  out.Width = static_cast<int>(b.width);
  out.Rows = static_cast<int>(b.rows);
  out.Coverage.resize(static_cast<size_t>(out.Width) * out.Rows);
  // Copied row by row because FreeType's rows may be padded to a pitch wider than the ink, and
  // copied at all because the next load into this face overwrites the glyph slot.
  for (int y = 0; y < out.Rows; ++y)
    std::memcpy(&out.Coverage[static_cast<size_t>(y) * out.Width], b.buffer + y * b.pitch, b.width);
  return out;
}
