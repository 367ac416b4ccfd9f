// What the drawn staff shows, read back from its pixels as a musician reads a staff:
// where its lines are, which signs stand on which line or space, and that it stays sharp
// at every scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engraving/GrandStaff.h"
#include "music/Scale.h"
#include "tests/engraving/DrawnStaff.h"
#include "tests/engraving/StaffReading.h"

namespace {

// The staff lines of a drawn staff with no notes, found down a column near its end.
struct TLines {
  std::vector<double> Centres;  // ten rows: the treble's five from the top, then the bass's
  std::vector<std::pair<int, int>> Runs;
  double Space(int staff) const { return (Centres[staff * 5 + 4] - Centres[staff * 5]) / 4; }
  double Bottom(int staff) const { return Centres[staff * 5 + 4]; }
  bool OnALine(int y) const {
    return std::any_of(Runs.begin(), Runs.end(),
                       [y](auto r) { return y >= r.first && y <= r.second; });
  }
};

TLines FindLines(const TDrawnStaff& drawn, int x) {
  TLines lines;
  lines.Runs = drawn.InkRuns(x);
  for (auto [first, last] : lines.Runs) lines.Centres.push_back((first + last + 1) / 2.0);
  return lines;
}

// The columns inked in the rows of a band, off the staff lines, in [x0, x1): runs of
// columns, each one sign.
struct TBlob {
  int Left = 0, Right = 0, Top = 0, Bottom = 0;  // inclusive
};
std::vector<TBlob> Blobs(const TDrawnStaff& d, const TLines& lines, int x0, int x1, int y0,
                         int y1) {
  std::vector<TBlob> blobs;
  bool inBlob = false;
  for (int x = x0; x < x1; ++x) {
    bool any = false;
    for (int y = y0; y < y1; ++y) {
      if (!d.Ink(x, y) || lines.OnALine(y)) continue;
      if (!inBlob) blobs.push_back({x, x, y, y});
      inBlob = any = true;
      TBlob& b = blobs.back();
      b.Right = x;
      b.Top = std::min(b.Top, y);
      b.Bottom = std::max(b.Bottom, y);
    }
    inBlob = any;
  }
  return blobs;
}

// The columns of the gap between the staves that carry ink: the brace, the opening line
// and the final bar's two lines.
std::vector<std::pair<int, int>> BarColumns(const TDrawnStaff& d, const TLines& lines) {
  const int y = static_cast<int>((lines.Bottom(0) + lines.Centres[5]) / 2);
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < d.Width; ++x) {
    if (!d.Ink(x, y)) continue;
    if (!runs.empty() && runs.back().second == x - 1)
      runs.back().second = x;
    else
      runs.push_back({x, x});
  }
  return runs;
}

// Where a signature sign of this letter stands on the staff (0 treble, 1 bass).
int ExpectedStep(int staff, int sign, TLetter letter) {
  const TClef clef = staff == 0 ? TClef::Treble : TClef::Bass;
  const int lowest = LowestSignatureStep(clef, sign);
  for (int step = lowest; step < lowest + 7; ++step)
    if (LetterOnStep(clef, step) == letter) return step;
  return -100;
}

struct TSize {
  int StaffSpace, Scale;
};

TEST(DrawnStaffTest, EverySignatureReadsBackOnItsLinesAndSpacesOnBothStaves) {
  TMusicFont& font = TMusicFont::Instance();
  for (const TSize size : {TSize{10, 1}, TSize{8, 2}, TSize{7, 3}}) {
    const TGlyphBoxes& boxes = font.Boxes(size.StaffSpace);
    const TGrandStaff plain({{0}, {}, TNotehead::Whole}, size.StaffSpace);
    const TDrawnStaff empty(plain, size.Scale);
    const TLines lines = FindLines(empty, empty.LinesOnly);
    ASSERT_EQ(lines.Centres.size(), 10u);
    // The clefs' ink ends where the empty staff's ink off the lines ends.
    const auto emptyBars = BarColumns(empty, lines);
    ASSERT_EQ(emptyBars.size(), 4u);
    int clefsEnd = 0;
    for (const TBlob& b :
         Blobs(empty, lines, emptyBars[1].second + 1, emptyBars[2].first, 0, empty.Height))
      clefsEnd = std::max(clefsEnd, b.Right);
    ASSERT_GT(clefsEnd, 0);

    for (int fifths = -kMostAccidentals; fifths <= kMostAccidentals; ++fifths) {
      const TKeySignature sig{fifths};
      SCOPED_TRACE(std::to_string(fifths) + " fifths, " + std::to_string(size.StaffSpace) +
                   " pixels a space at " + std::to_string(size.Scale) + "x");
      const TDrawnStaff drawn(TGrandStaff({sig, {}, TNotehead::Whole}, size.StaffSpace),
                              size.Scale);
      const auto bars = BarColumns(drawn, lines);
      ASSERT_EQ(bars.size(), 4u);
      const int gap = static_cast<int>((lines.Bottom(0) + lines.Centres[5]) / 2);
      for (int staff = 0; staff < 2; ++staff) {
        const std::vector<TBlob> signs =
            Blobs(drawn, lines, clefsEnd + 1, bars[2].first, staff == 0 ? 0 : gap,
                  staff == 0 ? gap : drawn.Height);
        ASSERT_EQ(static_cast<int>(signs.size()), sig.Count()) << "staff " << staff;
        const double space = lines.Space(staff);
        const TMusicGlyph glyph = sig.Sign() == kFlat ? TMusicGlyph::Flat : TMusicGlyph::Sharp;
        const TMusicGlyph other = sig.Sign() == kFlat ? TMusicGlyph::Sharp : TMusicGlyph::Flat;
        const TGlyphBox& box = boxes[static_cast<size_t>(glyph)];
        for (int i = 0; i < sig.Count(); ++i) {
          const TBlob& b = signs[i];
          // The sign's origin, from its ink's top and foot and the glyph's box.
          const double origin =
              ((b.Top + box.Top * space) + (b.Bottom + 1 + box.Bottom * space)) / 2;
          const double step = (lines.Bottom(staff) - origin) / (space / 2);
          EXPECT_NEAR(step, ExpectedStep(staff, sig.Sign(), sig.Letters()[i]), 0.4)
              << "staff " << staff << ", sign " << i;
          // The ink is as wide as the sign's glyph, not the other's.
          const double width = b.Right - b.Left + 1;
          EXPECT_LT(std::abs(width - box.Width() * space),
                    std::abs(width - boxes[static_cast<size_t>(other)].Width() * space))
              << "staff " << staff << ", sign " << i;
        }
      }
      drawn.SaveIfFailed(std::to_string(fifths));
    }
  }
}

TEST(DrawnStaffTest, ADoubleSharpIsDrawnWithTheDoubleSharpGlyphOnItsNotesSpace) {
  // D sharp minor's harmonic form raises C sharp to C double sharp.
  constexpr int kSpace = 9, kScale = 2;
  const TPitch tonic = ScaleTonic(MajorKeyWithFifths(6), TScaleKind::HarmonicMinor);
  TGrandStaffMusic music{MajorKeyWithFifths(6).Signature(), {}, TNotehead::Whole};
  for (const TPitch& p : ScaleOverOctave(tonic, TScaleKind::HarmonicMinor))
    music.Notes.push_back({p, TClef::Treble});
  ASSERT_EQ(music.Notes[6].Pitch.Alteration(), kDoubleSharp);
  const TGrandStaff staff(music, kSpace);
  const TDrawnStaff drawn(staff, kScale);
  const TLines lines = FindLines(drawn, drawn.LinesOnly);
  ASSERT_EQ(lines.Centres.size(), 10u);

  const TNotePlace& place = staff.Layout().Notes[6];
  const int x0 = (TDrawnStaff::kMargin + static_cast<int>(staff.NoteRect(6).Left)) * kScale;
  const int headLeft = static_cast<int>((TDrawnStaff::kMargin + place.HeadLeft * kSpace) * kScale);
  const auto blobs = Blobs(drawn, lines, x0 - kScale, headLeft - 1, 0,
                           static_cast<int>(lines.Bottom(0) + 4 * kSpace * kScale));
  ASSERT_EQ(blobs.size(), 1u);
  // The staff lines hide the sign's ink where they cross it: its ink runs on through a
  // line that it meets.
  TBlob b = blobs[0];
  while (lines.OnALine(b.Top - 1)) --b.Top;
  while (lines.OnALine(b.Bottom + 1)) ++b.Bottom;
  TMusicFont& font = TMusicFont::Instance();
  const int device = kSpace * kScale;
  // The ink is the double sharp's as the font draws it at this size, not the sharp's.
  const TGlyph& doubleSharp = font.Render(TMusicGlyph::DoubleSharp, kSpace, device, 0);
  const TGlyph& sharp = font.Render(TMusicGlyph::Sharp, kSpace, device, 0);
  EXPECT_NEAR(b.Right - b.Left + 1, doubleSharp.Width, 1);
  EXPECT_NEAR(b.Bottom - b.Top + 1, doubleSharp.Rows, 2);
  EXPECT_GT(std::abs(b.Bottom - b.Top + 1 - sharp.Rows), device);
  // Centred on C's space, the treble's third.
  const double step = (lines.Bottom(0) - (b.Top + b.Bottom + 1) / 2.0) / (lines.Space(0) / 2);
  EXPECT_NEAR(step, 5, 0.4);
  EXPECT_EQ(place.Accidental, kDoubleSharp);
  drawn.SaveIfFailed("d-sharp-harmonic");
}

TEST(DrawnStaffTest, LinesStaySharpAndLitNotesAloneTakeTheLightAtEveryScale) {
  const TStaffColors colors{clBlack, RGB(200, 0, 0)};
  const TPixel ink = ColorToPixel(colors.Ink), light = ColorToPixel(colors.Lit);
  TGrandStaffMusic music{MajorKeyWithFifths(1).Signature(), {}, TNotehead::Black};
  for (const TPitch& p : ScaleOverOctave({TLetter::G, kNatural, 4}, TScaleKind::Major))
    music.Notes.push_back({p, TClef::Treble});
  for (int scale = 1; scale <= 3; ++scale) {
    SCOPED_TRACE(std::to_string(scale) + "x");
    TGrandStaff staff(music, 8);
    staff.SetLit(2, true);
    const TDrawnStaff drawn(staff, scale, colors);
    // Every row of every staff line is wholly ink: no blurred edge rows at any scale.
    const int x = drawn.LinesOnly;
    const TLines lines = FindLines(drawn, x);
    ASSERT_EQ(lines.Runs.size(), 10u);
    for (auto [first, last] : lines.Runs) {
      for (int y = first; y <= last; ++y) EXPECT_EQ(drawn.At(x, y), ink) << y;
      EXPECT_EQ(last - first + 1, std::max(1, static_cast<int>(std::lround(0.13 * 8 * scale))));
    }
    // The light falls inside the lit note's rectangle only, and on nothing else.
    const TRect lit = staff.NoteRect(2).Offset(TDrawnStaff::kMargin, 0).Scaled(scale);
    int litPixels = 0;
    for (int py = 0; py < drawn.Height; ++py)
      for (int px = 0; px < drawn.Width; ++px)
        if (drawn.At(px, py) == light) {
          ++litPixels;
          EXPECT_TRUE(lit.Contains({px, py})) << px << "," << py;
        }
    EXPECT_GT(litPixels, 4 * scale * scale);
    drawn.SaveIfFailed(std::to_string(scale) + "x");
  }
}

TEST(DrawnStaffTest, At2xTheGlyphsAreDrawnFinerNotEnlarged) {
  TGrandStaffMusic music{MajorKeyWithFifths(-3).Signature(), {}, TNotehead::Whole};
  const TGrandStaff staff(music, 8);
  const TDrawnStaff drawn(staff, 2);
  // A picture enlarged from 1x would show every 2 × 2 square in one colour.
  int mixedSquares = 0;
  for (int y = 0; y + 1 < drawn.Height; y += 2)
    for (int x = 0; x + 1 < drawn.Width; x += 2) {
      const TPixel p = drawn.At(x, y);
      if (drawn.At(x + 1, y) != p || drawn.At(x, y + 1) != p || drawn.At(x + 1, y + 1) != p)
        ++mixedSquares;
    }
  EXPECT_GT(mixedSquares, 100);
  drawn.SaveIfFailed("2x");
}

}  // namespace
