// The glyphs a staff is drawn with, named as LilyPond's Emmentaler font names them, and
// their boxes in staff spaces.
#pragma once

#include <array>
#include <cstdint>

enum class TMusicGlyph : uint8_t {
  TrebleClef,
  BassClef,
  Sharp,
  Flat,
  Natural,
  DoubleSharp,
  DoubleFlat,
  WholeNote,
  BlackNote,
  Brace,
};
inline constexpr int kMusicGlyphCount = 10;

// The font has a brace for every height; the grand staff's spans from the treble's top
// line to the bass's bottom line, this many staff spaces.
inline constexpr int kBraceSpaces = 14;

// "clefs.G", "accidentals.sharp", "noteheads.s0", ...; for the brace "brace", the start of
// the names of its sizes ("brace0" to "brace575") in a font file of its own.
const char* GlyphName(TMusicGlyph glyph);
// The accidental that writes an alteration: a natural for none.
TMusicGlyph AccidentalGlyph(int alteration);

// A glyph's ink around its origin in staff spaces, y upwards: a notehead's origin is its
// left edge at the height of its line or space; a clef's the line it names (G or F); an
// accidental's the height of the note it alters; the brace's its right edge at the
// height of its middle.
struct TGlyphBox {
  double Left = 0, Right = 0, Top = 0, Bottom = 0;
  double Width() const { return Right - Left; }
};
using TGlyphBoxes = std::array<TGlyphBox, kMusicGlyphCount>;
