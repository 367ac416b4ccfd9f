// The grand staff's layout, in staff spaces: clefs, then the signature on both staves,
// then the notes evenly spaced, each accidental in the room before its note, with their
// ledger lines, nothing overlapping what comes after it, all inside the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engraving/GrandStaffLayout.h"
#include "engraving/MusicFont.h"
#include "tests/music/MusicCases.h"

namespace {

// Lays out music as plain numbers and checks the geometry without drawing anything. ScaleMusic
// turns a scale case into notes, LayOutGrandStaff places them, and the tests compare the returned
// edges with the glyph extents that BoxOf looks up; InkOf folds those extents into the vertical
// reach of a whole layout. The layout and the checks must use boxes measured at the same staff
// size, which is why kSpace is shared by BoxOf and the tests. The results are in staff spaces, not
// pixels.
constexpr int kSpace = 10;

const TGlyphBox& BoxOf(TMusicGlyph g) {
  return TMusicFont::Instance().Boxes(kSpace)[static_cast<size_t>(g)];
}

bool IsAccidental(TMusicGlyph g) {
  return g == TMusicGlyph::Sharp || g == TMusicGlyph::Flat || g == TMusicGlyph::Natural ||
         g == TMusicGlyph::DoubleSharp || g == TMusicGlyph::DoubleFlat;
}

// The notes all go on the treble staff, so the bass staff shows only its clef and signature.
TGrandStaffMusic ScaleMusic(const TScaleCase& c, TNotehead head = TNotehead::Whole) {
  TGrandStaffMusic music{c.MajorKey.Signature(), {}, head};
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

    // The extremes start out of reach so that the first glyph replaces them. Without a signature
    // signatureLeft stays at 1e9, so the signature edges are compared only when the count is above
    // zero.
    double clefRight = 0, signatureLeft = 1e9, signatureRight = 0;
    int signs[2] = {0, 0};
    for (const TPlacedGlyph& g : layout.Glyphs) {
      const TGlyphBox& box = BoxOf(g.Glyph);
      if (g.Glyph == TMusicGlyph::TrebleClef || g.Glyph == TMusicGlyph::BassClef)
        clefRight = std::max(clefRight, g.X + box.Right);
      // The same glyphs serve the signature and the notes' own accidentals, so only position tells
      // them apart: a note's Left already includes the room for its sign, and whatever stands
      // before the first note's Left belongs to the signature.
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

    for (size_t i = 0; i < layout.Notes.size(); ++i) {
      const TNotePlace& n = layout.Notes[i];
      if (i > 0) {
        EXPECT_GT(n.Left, layout.Notes[i - 1].HeadRight) << "note " << i << " touches the last";
      }
      EXPECT_EQ(n.Step, StaffStep(music.Notes[i].Pitch, TClef::Treble));
      // The sign starts at the note's Left, so Left plus the sign's width must still fall short of
      // the head.
      if (n.Accidental) {
        EXPECT_LT(n.Left + BoxOf(AccidentalGlyph(*n.Accidental)).Width(), n.HeadLeft);
      }
    }
    EXPECT_GT(layout.Width, layout.Notes.back().HeadRight);
  }
}

TEST(GrandStaffLayoutTest, AnAccidentalTakesRoomOnlyWhereItIsWrittenAndOnlyWhatItNeeds) {
  const TGlyphBoxes& boxes = TMusicFont::Instance().Boxes(kSpace);
  const TStaffLayout first = LayOutGrandStaff(ScaleMusic(EveryScaleOfTheCircle().front()), boxes);
  // Head-to-head distance of the first scale in whole notes, the yardstick for the whole-note
  // layouts in every other key.
  const double common = first.Notes[1].HeadLeft - first.Notes[0].HeadLeft;
  for (const TNotehead head : {TNotehead::Whole, TNotehead::Black})
    for (const TScaleCase& c : EveryScaleOfTheCircle()) {
      SCOPED_TRACE(Trace(c) + (head == TNotehead::Whole ? ", whole notes" : ", black notes"));
      const TStaffLayout layout = LayOutGrandStaff(ScaleMusic(c, head), boxes);
      // Measured afresh for each layout, because black heads need not be spaced like whole ones;
      // only whole notes are held to the common distance.
      const double headStep = layout.Notes[1].HeadLeft - layout.Notes[0].HeadLeft;
      if (head == TNotehead::Whole) {
        EXPECT_NEAR(headStep, common, 1e-9);
      }
      for (size_t i = 1; i < layout.Notes.size(); ++i) {
        const TNotePlace& n = layout.Notes[i];
        const TNotePlace& before = layout.Notes[i - 1];
        const double step = n.HeadLeft - before.HeadLeft;
        // The signs stand in the space between the notes: a note without one is never
        // moved, and one with a sign at most by half a space, where the note before has a
        // ledger line on that side.
        if (!n.Accidental) {
          EXPECT_NEAR(step, headStep, 1e-9) << "note " << i;
        } else {
          EXPECT_LE(step, headStep + 0.5) << "note " << i;
        }
        // The right edge of the previous note's ink: its head, or a ledger line that sticks out
        // beyond the head.
        double inkBefore = before.HeadRight;
        for (const THorizontalLine& line : layout.Lines) {
          // Staff lines run nearly the full width and ledger lines only a little past a head, so
          // half the width separates the two.
          const bool ledger = line.Right - line.Left < layout.Width / 2;
          if (!ledger) continue;
          if (line.Left < before.HeadRight && line.Right > before.HeadRight)
            inkBefore = std::max(inkBefore, line.Right);
          // A line that crosses this head's left edge is the note's own ledger line, and it has to
          // begin to the right of the note's sign.
          if (n.Accidental && line.Left < n.HeadLeft && line.Right > n.HeadLeft) {
            EXPECT_GT(line.Left, n.Left + BoxOf(AccidentalGlyph(*n.Accidental)).Width())
                << "note " << i << "'s ledger line runs into its own sign";
          }
        }
        EXPECT_GT(n.Left, inkBefore) << "note " << i << " touches the one before";
      }
    }
  // A sign wider than the space between two notes moves its own note on, and no other.
  TGrandStaffMusic music{TKeySignature{0}, {}, TNotehead::Black};
  for (const TPitch& p :
       {TPitch{TLetter::C, 0, 5}, TPitch{TLetter::D, 0, 5}, TPitch{TLetter::E, kDoubleFlat, 5},
        TPitch{TLetter::F, 0, 5}, TPitch{TLetter::G, 0, 5}})
    music.Notes.push_back({p, TClef::Treble});
  const TStaffLayout layout = LayOutGrandStaff(music, boxes);
  ASSERT_EQ(layout.Notes[2].Accidental, kDoubleFlat);
  // Distance from the head before; i must be at least 1. Step 1 is the unaltered distance, step 2
  // the one widened by the double flat, and steps 3 and 4 show that the later notes move along
  // without being spread further.
  auto step = [&](size_t i) { return layout.Notes[i].HeadLeft - layout.Notes[i - 1].HeadLeft; };
  EXPECT_GT(step(2), step(1)) << "the double flat needs more than the common space";
  EXPECT_NEAR(step(3), step(1), 1e-9);
  EXPECT_NEAR(step(4), step(1), 1e-9);
  EXPECT_GT(layout.Notes[2].Left, layout.Notes[1].HeadRight);
}

// The frame's top and foot, in staff spaces from its top, and the ink's.
struct TInkReach {
  double Top = 1e9, Bottom = -1e9;
};
// Counts glyphs only, not staff or ledger lines.
TInkReach InkOf(const TStaffLayout& layout) {
  TInkReach ink;
  for (const TPlacedGlyph& g : layout.Glyphs) {
    const TGlyphBox& box = BoxOf(g.Glyph);
    // Y grows downwards from the frame's top while a box's Top and Bottom are measured upwards
    // from the glyph's origin, hence the subtraction. An origin at 6 with Top 1.5 and Bottom -1.5
    // gives ink from 4.5 to 7.5.
    const double y = layout.StaffY(g.Staff, g.Step);
    ink.Top = std::min(ink.Top, y - box.Top);
    ink.Bottom = std::max(ink.Bottom, y - box.Bottom);
  }
  return ink;
}

TEST(GrandStaffLayoutTest, TheFrameHoldsAllInkAndKeepsTheStavesInPlaceForEveryScale) {
  const TGlyphBoxes& boxes = TMusicFont::Instance().Boxes(kSpace);
  const TStaffLayout first = LayOutGrandStaff(ScaleMusic(EveryScaleOfTheCircle().front()), boxes);
  for (const TNotehead head : {TNotehead::Whole, TNotehead::Black})
    for (const TScaleCase& c : EveryScaleOfTheCircle()) {
      SCOPED_TRACE(Trace(c));
      const TStaffLayout layout = LayOutGrandStaff(ScaleMusic(c, head), boxes);
      // Exact equality is meant: changing the scale or the notehead must not shift the staves or
      // resize the frame by any amount.
      EXPECT_EQ(layout.RoomAbove, first.RoomAbove);
      EXPECT_EQ(layout.Height, first.Height);
      const TInkReach ink = InkOf(layout);
      EXPECT_GE(ink.Top, 0);
      EXPECT_LE(ink.Bottom, layout.Height);
    }
  // Music reaching further than a scale does gets more room, on the side it reaches.
  const struct {
    const char* What;
    TStaffNote Note;
    bool Above;
  } far[] = {
      {"three ledger lines above the treble", {{TLetter::E, kSharp, 6}, TClef::Treble}, true},
      {"two ledger lines below the bass", {{TLetter::C, kFlat, 2}, TClef::Bass}, false},
  };
  for (const auto& f : far) {
    SCOPED_TRACE(f.What);
    const TStaffLayout layout = LayOutGrandStaff({TKeySignature{0}, {f.Note}}, boxes);
    const TInkReach ink = InkOf(layout);
    EXPECT_GE(ink.Top, 0);
    EXPECT_LE(ink.Bottom, layout.Height);
    EXPECT_GT(layout.Height, first.Height);
    // The height grows in both cases, so this tells on which side: for the low bass note RoomAbove
    // must not grow, which leaves the extra room below.
    EXPECT_EQ(layout.RoomAbove > first.RoomAbove, f.Above);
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
  // By step from the bottom line: treble C4 is -2 (one line), A5 is 10 (one), C6 is 12 (lines at
  // 10 and 12), G4 is 2 (none), bass C4 is 10 and E2 is -2 (one each).
  const size_t expected[] = {1, 1, 2, 0, 1, 1};
  for (size_t i = 0; i < music.Notes.size(); ++i) {
    const TNotePlace& n = layout.Notes[i];
    size_t ledgers = 0;
    for (const THorizontalLine& line : layout.Lines) {
      if (line.Right - line.Left > layout.Width / 2) continue;  // a staff line
      // A ledger line is matched to its note by overhanging the head on both sides, on the same
      // staff.
      if (line.Left < n.HeadLeft && line.Right > n.HeadRight && line.Staff == n.Staff) {
        ++ledgers;
        // Even steps are lines and odd ones spaces, and steps 0 to kTopLineStep already have staff
        // lines.
        EXPECT_EQ(line.Step % 2, 0);
        EXPECT_TRUE(line.Step < 0 || line.Step > kTopLineStep);
      }
    }
    EXPECT_EQ(ledgers, expected[i]) << "note " << i;
  }
  size_t staffLines = 0;
  // Each comparison adds 0 or 1, so this counts the long lines of both staves together.
  for (const THorizontalLine& line : layout.Lines)
    staffLines += line.Right - line.Left > layout.Width / 2;
  EXPECT_EQ(staffLines, 2u * kStaffLines);
}

}  // namespace
