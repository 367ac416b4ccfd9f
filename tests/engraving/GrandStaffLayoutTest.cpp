// The grand staff's layout, in staff spaces: clefs, then the signature on both staves,
// then the notes in even columns with their accidentals and ledger lines, nothing
// overlapping what comes after it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engraving/GrandStaffLayout.h"
#include "engraving/MusicFont.h"
#include "tests/music/MusicCases.h"

namespace {

constexpr int kSpace = 10;

const TGlyphBox& BoxOf(TMusicGlyph g) {
  return TMusicFont::Instance().Boxes(kSpace)[static_cast<size_t>(g)];
}

bool IsAccidental(TMusicGlyph g) {
  return g == TMusicGlyph::Sharp || g == TMusicGlyph::Flat || g == TMusicGlyph::Natural ||
         g == TMusicGlyph::DoubleSharp || g == TMusicGlyph::DoubleFlat;
}

TGrandStaffMusic ScaleMusic(const TScaleCase& c) {
  TGrandStaffMusic music{c.MajorKey.Signature(), {}, TNotehead::Whole};
  for (const TPitch& p : ScaleOverOctave(c.Tonic, c.Kind))
    music.Notes.push_back({p, TClef::Treble});
  return music;
}

TEST(GrandStaffLayoutTest, ClefsSignatureAndNotesFollowEachOtherWithoutTouching) {
  const TGlyphBoxes& boxes = TMusicFont::Instance().Boxes(kSpace);
  for (const TScaleCase& c : EveryScaleOfTheCircle()) {
    SCOPED_TRACE(Trace(c));
    const TGrandStaffMusic music = ScaleMusic(c);
    const TStaffLayout layout = LayOutGrandStaff(music, boxes);
    ASSERT_EQ(layout.Notes.size(), music.Notes.size());

    double clefRight = 0, signatureLeft = 1e9, signatureRight = 0;
    int signs[2] = {0, 0};
    for (const TPlacedGlyph& g : layout.Glyphs) {
      const TGlyphBox& box = BoxOf(g.Glyph);
      if (g.Glyph == TMusicGlyph::TrebleClef || g.Glyph == TMusicGlyph::BassClef)
        clefRight = std::max(clefRight, g.X + box.Right);
      const bool inSignature = IsAccidental(g.Glyph) && g.X < layout.Notes.front().Left;
      if (inSignature) {
        ++signs[g.Staff == TClef::Treble ? 0 : 1];
        signatureLeft = std::min(signatureLeft, g.X + box.Left);
        signatureRight = std::max(signatureRight, g.X + box.Right);
      }
    }
    EXPECT_GT(clefRight, 0);
    EXPECT_EQ(signs[0], music.Signature.Count());
    EXPECT_EQ(signs[1], music.Signature.Count());
    if (music.Signature.Count() > 0) {
      EXPECT_GT(signatureLeft, clefRight);
      EXPECT_LT(signatureRight, layout.Notes.front().Left);
    } else {
      EXPECT_LT(clefRight, layout.Notes.front().Left);
    }

    const double column = layout.Notes[1].HeadLeft - layout.Notes[0].HeadLeft;
    for (size_t i = 0; i < layout.Notes.size(); ++i) {
      const TNotePlace& n = layout.Notes[i];
      if (i > 0) {
        EXPECT_NEAR(n.HeadLeft - layout.Notes[i - 1].HeadLeft, column, 1e-9) << "even columns";
        EXPECT_GT(n.Left, layout.Notes[i - 1].HeadRight) << "note " << i << " touches the last";
      }
      EXPECT_EQ(n.Step, StaffStep(music.Notes[i].Pitch, TClef::Treble));
      if (n.Accidental) {
        EXPECT_LT(n.Left + BoxOf(AccidentalGlyph(*n.Accidental)).Width(), n.HeadLeft);
      }
    }
    EXPECT_GT(layout.Width, layout.Notes.back().HeadRight);
  }
}

TEST(GrandStaffLayoutTest, NotesOffTheStaffGetTheirLedgerLinesAndOnlyThose) {
  TGrandStaffMusic music;
  music.Notes = {{{TLetter::C, 0, 4}, TClef::Treble},  // one below
                 {{TLetter::A, 0, 5}, TClef::Treble},  // one above
                 {{TLetter::C, 0, 6}, TClef::Treble},  // two above
                 {{TLetter::G, 0, 4}, TClef::Treble},  // none
                 {{TLetter::C, 0, 4}, TClef::Bass},    // one above the bass
                 {{TLetter::E, 0, 2}, TClef::Bass}};   // one below the bass
  const TStaffLayout layout = LayOutGrandStaff(music, TMusicFont::Instance().Boxes(kSpace));
  const size_t expected[] = {1, 1, 2, 0, 1, 1};
  for (size_t i = 0; i < music.Notes.size(); ++i) {
    const TNotePlace& n = layout.Notes[i];
    size_t ledgers = 0;
    for (const THorizontalLine& line : layout.Lines) {
      if (line.Right - line.Left > layout.Width / 2) continue;  // a staff line
      if (line.Left < n.HeadLeft && line.Right > n.HeadRight && line.Staff == n.Staff) {
        ++ledgers;
        EXPECT_EQ(line.Step % 2, 0);
        EXPECT_TRUE(line.Step < 0 || line.Step > kTopLineStep);
      }
    }
    EXPECT_EQ(ledgers, expected[i]) << "note " << i;
  }
  size_t staffLines = 0;
  for (const THorizontalLine& line : layout.Lines)
    staffLines += line.Right - line.Left > layout.Width / 2;
  EXPECT_EQ(staffLines, 2u * kStaffLines);
}

}  // namespace
