// A grand staff engraved at one size: what a view draws and lights. It lays the
// music out in staff spaces with the boxes of the font's design for the size, and draws
// it on a canvas at the canvas's scale.
#pragma once

#include "engraving/GrandStaffLayout.h"
#include "engraving/MusicFont.h"
#include "engraving/StaffPainter.h"
#include "platform/classes/Types.h"

class TCanvas;

class TGrandStaff {
 public:
  // `staffSpace` canvas pixels between neighbouring staff lines, at least 2. Throws
  // EMusicFontMissing when the font is missing or cannot be read.
  TGrandStaff(TGrandStaffMusic music, int staffSpace, TMusicFont& font = TMusicFont::Instance());

  const TGrandStaffMusic& Music() const { return music_; }
  const TStaffLayout& Layout() const { return layout_; }
  int StaffSpace() const { return staffSpace_; }
  // The frame in canvas pixels: the staves with the room their music needs above and below.
  int Width() const;
  int Height() const { return layout_.Height * staffSpace_; }

  // Lights a note or puts it out, as the music's Lit flag does.
  void SetLit(size_t note, bool lit);
  // Where the note's ink stands, accidental, notehead and ledger lines, in canvas pixels
  // from the frame's top-left.
  TRect NoteRect(size_t note) const;

  // Draws the staff with the frame's top-left at `origin`.
  void Draw(TCanvas& canvas, TPoint origin, const TStaffColors& colors = {}) const;

 private:
  TGrandStaffMusic music_;
  int staffSpace_;
  TMusicFont& font_;
  TStaffLayout layout_;
};
