// The engraving font: LilyPond's Emmentaler, which Debian's lilypond-fonts package puts
// in LilyPond's own data folder (lilypond/<version>/fonts/otf/ under a data folder such as
// /usr/share), not where fontconfig looks. It comes in design sizes named by the staff
// height in points they are drawn for, emmentaler-11 to emmentaler-26: small staves get
// the sturdier shapes. FreeType finds the glyphs by their names. Nothing is opened until
// a staff is first drawn or measured; like all drawing, it is used from the window
// thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engraving/MusicGlyph.h"
#include "platform/classes/Exceptions.h"
#include "platform/graphics/FontFace.h"

struct FT_LibraryRec_;

// The font is not installed, or its files cannot be read; the message says what to do.
class EMusicFontMissing : public Exception {
  using Exception::Exception;
};

class TMusicFont {
 public:
  // The process's font, found under the desktop's data folders ($XDG_DATA_DIRS, or
  // /usr/local/share and /usr/share).
  static TMusicFont& Instance();
  // A font found under these data folders only.
  explicit TMusicFont(std::vector<std::string> dataFolders);
  ~TMusicFont();
  TMusicFont(const TMusicFont&) = delete;
  TMusicFont& operator=(const TMusicFont&) = delete;

  // The glyphs' boxes in staff spaces in the design drawn for a staff space of so many
  // canvas pixels. Throws EMusicFontMissing.
  const TGlyphBoxes& Boxes(int staffSpace);
  // The glyph drawn for that staff space at `deviceSpace` surface pixels a space, its
  // origin `shift64` 64ths of a pixel below the pixel row its coverage's Top counts from.
  // Throws EMusicFontMissing.
  const TGlyph& Render(TMusicGlyph glyph, int staffSpace, int deviceSpace, int shift64);
  // The design size and the file drawn for that staff space: the design nearest the
  // staff's height in points on a 96 dpi screen, the smaller of two as near.
  int DesignSize(int staffSpace);
  const std::string& File(int staffSpace);

 private:
  struct TDesign;
  TDesign& DesignFor(int staffSpace);
  void FindFiles();

  std::vector<std::string> dataFolders_;
  FT_LibraryRec_* freeType_ = nullptr;
  bool searched_ = false;
  std::map<int, std::string> files_;  // design size: file
  std::map<int, std::unique_ptr<TDesign>> designs_;
};
