#include "platform/graphics/FontEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <strings.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "platform/classes/Exceptions.h"
#include "platform/classes/StartupTrace.h"
#include "platform/classes/Translation.h"
#include "platform/graphics/FontconfigLibrary.h"
#include "platform/graphics/InstalledFontFiles.h"

// Two fontconfig configurations. The quick one knows only the system's and the user's
// font folders and their caches: it starts in a few milliseconds and serves the classic
// names, which ask for their faces by exact family. The system's own, with its aliases
// and substitutions, takes longer to read, so it is loaded only when a font is asked for
// by some other name. Both are loaded at their first use: the classic names' faces are
// first looked for at the places the distributions install them, which needs neither.
// A user who points fontconfig at a configuration of their own (FONTCONFIG_FILE or
// FONTCONFIG_PATH) gets that one for every name, as in every other program that uses
// fontconfig.
struct TFontEngine::TLibraries {
  FT_Library FreeType = nullptr;
  const TFontconfigLibrary* Fc = nullptr;  // once a configuration is loaded
  FcConfig* Quick = nullptr;
  FcConfig* System = nullptr;
  bool QuickLoaded = false;
  bool SystemLoaded = false;
  bool OwnConfig = false;  // the user named a fontconfig configuration
  std::string Error;       // why fonts cannot be used at all; empty when they can

  TLibraries() {
    if (FT_Init_FreeType(&FreeType) != 0) {
      FreeType = nullptr;
      Error = _("the FreeType font library could not be started");
      return;
    }
    OwnConfig = std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH");
    if (OwnConfig && !SystemConfig())
      Error = _("fontconfig could not load the configuration it was given");
  }
  ~TLibraries() {
    if (Quick) Fc->ConfigDestroy(Quick);
    if (System) Fc->ConfigDestroy(System);
    if (FreeType) FT_Done_FreeType(FreeType);
  }

  FcConfig* QuickConfig() {
    static constexpr char kQuickConfig[] =
        "<?xml version=\"1.0\"?><fontconfig>"
        "<dir>/usr/share/fonts</dir><dir>/usr/local/share/fonts</dir>"
        "<dir prefix=\"xdg\">fonts</dir><dir>~/.fonts</dir>"
        "<cachedir>/var/cache/fontconfig</cachedir><cachedir prefix=\"xdg\">fontconfig</cachedir>"
        "</fontconfig>";
    if (!QuickLoaded && (Fc = FontconfigLibrary())) {
      QuickLoaded = true;
      Quick = Fc->ConfigCreate();
      if (Quick && (!Fc->ConfigParseAndLoadFromMemory(
                        Quick, reinterpret_cast<const FcChar8*>(kQuickConfig), FcFalse) ||
                    !Fc->ConfigBuildFonts(Quick))) {
        Fc->ConfigDestroy(Quick);
        Quick = nullptr;
      }
    }
    return Quick;
  }
  FcConfig* SystemConfig() {
    if (!SystemLoaded && (Fc = FontconfigLibrary())) {
      SystemLoaded = true;
      System = Fc->InitLoadConfigAndFonts();
    }
    return System;
  }
  // The configuration for a family asked for exactly, or by a name of its own.
  FcConfig* ConfigFor(bool exact) {
    if (exact && !OwnConfig)
      if (FcConfig* quick = QuickConfig()) return quick;
    return SystemConfig();
  }
};

namespace {

struct TAlias {
  const char* Name;
  const char* Family;
  bool Bold;
};
// The classic desktop's font names and the installed faces with their metrics.
constexpr TAlias kAliases[] = {
    {"System", "Liberation Sans", true},
    {"MS Sans Serif", "Liberation Sans", false},
    {"Arial", "Liberation Sans", false},
    {"Times New Roman", "Liberation Serif", false},
};
constexpr const char* kFallbacks[] = {"Liberation Sans", "DejaVu Sans"};

struct TMatch {
  std::string File;
  int Index = 0;
  TSynthesis Synthesis;
};

using TPattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// The face fontconfig picks for the family and style; with `exact`, only one of that
// family, not a substitute.
std::optional<TMatch> Match(const TFontconfigLibrary& fc, FcConfig* config,
                            const std::string& family, bool bold, bool italic, bool exact) {
  TPattern request(fc.PatternCreate(), fc.PatternDestroy);
  if (!request) return std::nullopt;
  fc.PatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  fc.PatternAddInteger(request.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  fc.PatternAddInteger(request.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  fc.PatternAddBool(request.get(), FC_SCALABLE, FcTrue);
  fc.ConfigSubstitute(config, request.get(), FcMatchPattern);
  fc.DefaultSubstitute(request.get());
  FcResult result;
  TPattern match(fc.FontMatch(config, request.get(), &result), fc.PatternDestroy);
  if (!match) return std::nullopt;

  FcChar8* file = nullptr;
  if (fc.PatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  if (exact) {
    bool same = false;
    FcChar8* name = nullptr;
    for (int i = 0; !same && fc.PatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch;
         ++i)
      same = strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0;
    if (!same) return std::nullopt;
  }
  TMatch m;
  m.File = reinterpret_cast<const char*>(file);
  fc.PatternGetInteger(match.get(), FC_INDEX, 0, &m.Index);
  int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  fc.PatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
  fc.PatternGetInteger(match.get(), FC_SLANT, 0, &slant);
  m.Synthesis = {bold && weight < FC_WEIGHT_DEMIBOLD, italic && slant == FC_SLANT_ROMAN};
  return m;
}

}  // namespace

size_t TFontEngine::TKeyHash::operator()(const TKey& k) const {
  return std::hash<std::string>()(k.Name) ^ (std::hash<int>()(k.Height) * 31 + k.Style);
}

TFontEngine& TFontEngine::Instance() {
  static TFontEngine engine;
  return engine;
}

TFontEngine::TFontEngine() : libraries_(std::make_unique<TLibraries>()) {}
TFontEngine::~TFontEngine() = default;

TFontFace& TFontEngine::Face(const std::string& name, int height, TFontStyles style) {
  style &= fsBold | fsItalic;
  if (lastKey_ && lastKey_->Height == height && lastKey_->Style == style && lastKey_->Name == name)
    return *lastFace_;
  if (!libraries_->Error.empty())
    throw Exception(FormatText(_("cannot draw text: {reason}"), {{"reason", libraries_->Error}}));
  TKey key{name, height, style};
  auto it = faces_.find(key);
  if (it == faces_.end()) {
    it = faces_.emplace(key, Open(key)).first;
    StartupTrace::Mark("font face opened");
  }
  lastKey_ = &it->first;
  lastFace_ = it->second.get();
  return *lastFace_;
}

void TFontEngine::CheckFonts() {
  try {
    Face(TFont());
  } catch (const Exception&) {
    throw Exception(
        _("no font can be found: the windows draw their text in Liberation Sans and Liberation "
          "Serif, which the fonts-liberation2 package installs"));
  }
}

std::unique_ptr<TFontFace> TFontEngine::Open(const TKey& key) {
  bool bold = (key.Style & fsBold) != 0;
  const bool italic = (key.Style & fsItalic) != 0;
  std::vector<std::pair<std::string, bool>> families;  // family, whether it must match exactly
  for (const TAlias& alias : kAliases) {
    if (strcasecmp(alias.Name, key.Name.c_str()) != 0) continue;
    families.emplace_back(alias.Family, true);
    bold = bold || alias.Bold;
  }
  // A family asked for by its own name is looked for as itself first, at its known
  // place and in the quick configuration, before the system's configuration is read.
  families.emplace_back(key.Name, true);
  families.emplace_back(key.Name, false);
  for (const char* fallback : kFallbacks) families.emplace_back(fallback, true);

  for (const auto& [family, exact] : families) {
    if (exact && !libraries_->OwnConfig)
      if (auto face = OpenInstalledFace(libraries_->FreeType, family, bold, italic, key.Height))
        return face;
    FcConfig* config = libraries_->ConfigFor(exact);
    if (!config) continue;
    const auto match = Match(*libraries_->Fc, config, family, bold, italic, exact);
    if (!match) continue;
    FT_Face face = nullptr;
    if (FT_New_Face(libraries_->FreeType, match->File.c_str(), match->Index, &face) != 0) continue;
    try {
      return std::make_unique<TFontFace>(face, match->File, key.Height, match->Synthesis);
    } catch (const Exception&) {
      // The face cannot be scaled; the next candidate may be.
    }
  }
  throw Exception(FormatText(_("no font face can be found for \"{font}\"; install the "
                               "fonts-liberation2 or fonts-dejavu-core package"),
                             {{"font", key.Name}}));
}
