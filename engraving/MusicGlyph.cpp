/*
 * Maps glyphs to the names FreeType looks them up by, and alterations to the accidentals that
 * write them; both are plain switches with no state.
 */
#include "engraving/MusicGlyph.h"

#include "music/Pitch.h"

const char* GlyphName(TMusicGlyph glyph) {
  switch (glyph) {
    case TMusicGlyph::TrebleClef:
      return "clefs.G";
    case TMusicGlyph::BassClef:
      return "clefs.F";
    case TMusicGlyph::Sharp:
      return "accidentals.sharp";
    case TMusicGlyph::Flat:
      return "accidentals.flat";
    case TMusicGlyph::Natural:
      return "accidentals.natural";
    case TMusicGlyph::DoubleSharp:
      return "accidentals.doublesharp";
    case TMusicGlyph::DoubleFlat:
      return "accidentals.flatflat";
    case TMusicGlyph::WholeNote:
      return "noteheads.s0";
    case TMusicGlyph::BlackNote:
      return "noteheads.s2";
    // The brace leaves the switch for the final return, whose name is only a stem that BraceName
    // completes with a number.
    case TMusicGlyph::Brace:
      break;
  }
  return "brace";
}

TMusicGlyph AccidentalGlyph(int alteration) {
  switch (alteration) {
    case kDoubleFlat:
      return TMusicGlyph::DoubleFlat;
    case kFlat:
      return TMusicGlyph::Flat;
    case kSharp:
      return TMusicGlyph::Sharp;
    case kDoubleSharp:
      return TMusicGlyph::DoubleSharp;
    // Zero comes here, and so would any alteration beyond the four above.
    default:
      return TMusicGlyph::Natural;
  }
}
