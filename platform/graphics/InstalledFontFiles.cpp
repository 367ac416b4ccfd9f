#include "platform/graphics/InstalledFontFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <strings.h>

#include "platform/classes/Exceptions.h"

namespace {

// Where Debian and Ubuntu (fonts-liberation2, and fonts-liberation for the narrow cut),
// Fedora (liberation-*-fonts) and Arch (ttf-liberation) put the Liberation faces.
constexpr const char* kFolders[] = {
    "/usr/share/fonts/truetype/liberation2/",
    "/usr/share/fonts/truetype/liberation/",
    "/usr/share/fonts/liberation-sans/",
    "/usr/share/fonts/liberation-serif/",
    "/usr/share/fonts/liberation/",
};
constexpr const char* kFamilies[][2] = {
    {"Liberation Sans", "LiberationSans"},
    {"Liberation Serif", "LiberationSerif"},
    {"Liberation Sans Narrow", "LiberationSansNarrow"},
};

const char* StyleSuffix(bool bold, bool italic) {
  if (bold) return italic ? "-BoldItalic.ttf" : "-Bold.ttf";
  return italic ? "-Italic.ttf" : "-Regular.ttf";
}

// The file's face is the one asked for: another package may put another face under the
// same name, and fontconfig would then be the better judge.
bool IsExactly(FT_Face face, const std::string& family, bool bold, bool italic) {
  return face->family_name && strcasecmp(face->family_name, family.c_str()) == 0 &&
         ((face->style_flags & FT_STYLE_FLAG_BOLD) != 0) == bold &&
         ((face->style_flags & FT_STYLE_FLAG_ITALIC) != 0) == italic;
}

}  // namespace

std::unique_ptr<TFontFace> OpenInstalledFace(FT_LibraryRec_* freeType, const std::string& family,
                                             bool bold, bool italic, int height) {
  const char* stem = nullptr;
  for (const auto& [name, fileStem] : kFamilies)
    if (strcasecmp(name, family.c_str()) == 0) stem = fileStem;
  if (!stem || !freeType) return nullptr;
  for (const char* folder : kFolders) {
    const std::string file = std::string(folder) + stem + StyleSuffix(bold, italic);
    FT_Face face = nullptr;
    if (FT_New_Face(freeType, file.c_str(), 0, &face) != 0) continue;
    if (!IsExactly(face, family, bold, italic)) {
      FT_Done_Face(face);
      continue;
    }
    try {
      return std::make_unique<TFontFace>(face, file, height, TSynthesis{});
    } catch (const Exception&) {
      return nullptr;  // TFontFace let go of the face; fontconfig may know a better one
    }
  }
  return nullptr;
}
