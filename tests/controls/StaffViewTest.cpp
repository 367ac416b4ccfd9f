// The staff view: the grand staff engraved at the largest staff space that fits the view
// and centred in it, its notes lit in the light colour while the rest stays black, and,
// without the engraving font, the font's message in words instead; at 1x and 2x.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "controls/StaffView.h"
#include "engraving/MusicFont.h"
#include "music/Scale.h"
#include "tests/harness/Harness.h"

namespace {

// The signature belongs to the major key with that many fifths, negative for flats, whatever the
// kind: a minor scale starts on the note ScaleTonic gives but is written under the same signature.
// All notes start unlit, which the tests below count on.
TGrandStaffMusic ScaleMusic(int fifths, TScaleKind kind) {
  const TKey key = MajorKeyWithFifths(fifths);
  TGrandStaffMusic music{key.Signature(), {}, TNotehead::Whole};
  for (const TPitch& p : ScaleOverOctave(ScaleTonic(key, kind), kind))
    music.Notes.push_back({p, StaffFor(p), false});
  return music;
}

class StaffViewTest : public PlatformTest, public ::testing::WithParamInterface<int> {
 protected:
  StaffViewTest() : PlatformTest(GetParam()) {}
  void SetUp() override {
    PlatformTest::SetUp();
    form_ = new TForm(Application);
    form_->SetClientSize(440, 200);
    form_->Show();
    // The driver needs a form that already exists, so it can only be made here and not in the
    // constructor; hence the optional.
    ui_.emplace(host(), *form_);
  }
  // Every view sits at the same place on the form, so a test that makes several in a loop deletes
  // each one before it makes the next; otherwise they would lie on top of each other.
  TStaffView& MakeView(int width, int height, TMusicFont& font = TMusicFont::Instance()) {
    auto* view = new TStaffView(form_, font);
    view->SetParent(form_);
    view->SetBounds(10, 10, width, height);
    return *view;
  }
  TUi& Ui() { return *ui_; }
  // The colours inside a rectangle of the view, and how many pixels of each.
  int Count(const TStaffView& view, const TRect& r, TColor colour) {
    int n = 0;
    // Clipping first keeps the pixel reads inside the view: of a rectangle that reaches past the
    // edge, only the visible part is counted.
    const TRect inside = r.Intersect(view.ClientRect());
    for (int y = inside.Top; y < inside.Bottom; ++y)
      for (int x = inside.Left; x < inside.Right; ++x) n += Ui().Pixel(view, x, y) == colour;
    return n;
  }

 private:
  TForm* form_ = nullptr;
  std::optional<TUi> ui_;
};

TEST_P(StaffViewTest, ItEngravesAtTheLargestStaffSpaceThatFitsCentredInTheView) {
  const struct {
    const char* What;
    int Width, Height;
    TGrandStaffMusic Music;
    bool Fits;
  } cases[] = {
      {"the window's view, G major", 420, 190, ScaleMusic(1, TScaleKind::Major), true},
      {"the window's view, seven flats and fifteen notes", 420, 190,
       ScaleMusic(-7, TScaleKind::MelodicMinor), true},
      {"a low view", 420, 100, ScaleMusic(1, TScaleKind::Major), true},
      {"a tall view", 420, 400, ScaleMusic(0, TScaleKind::Major), true},
      {"too narrow even at the smallest space", 200, 190, ScaleMusic(-7, TScaleKind::MelodicMinor),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TStaffView& view = MakeView(c.Width, c.Height);
    view.SetMusic(c.Music);
    // Staff() is null when the engraving failed, so the test has to stop here before the pointer
    // is used; Failure() then gives the reason.
    ASSERT_NE(view.Staff(), nullptr) << view.Failure();
    const int space = view.Staff()->StaffSpace();
    const TRect frame = view.StaffRect();
    if (!c.Fits) {
      // At the smallest space, cut at the right, where the clefs and signature are not.
      EXPECT_EQ(space, TStaffView::kMinStaffSpace);
      EXPECT_EQ(frame.Left, 0);
      delete &view;
      continue;
    }
    // A rectangle cut with the view equals itself only when no part of it lies outside.
    EXPECT_EQ(frame.Intersect(view.ClientRect()), frame) << "inside the view";
    // An odd remainder cannot be split evenly, so the margins may differ by one: a frame 301 wide
    // in a view of 420 leaves 119, which is 59 on one side and 60 on the other.
    EXPECT_LE(std::abs(frame.Left - (view.Width() - frame.Right)), 1) << "centred across";
    EXPECT_LE(std::abs(frame.Top - (view.Height() - frame.Bottom)), 1) << "centred down";
    // To show that the chosen space is the largest, the same music is engraved one step larger and
    // must overflow the view in at least one direction. At kMaxStaffSpace the check is left out,
    // because there the limit, not the view, may have stopped the growth.
    if (space < TStaffView::kMaxStaffSpace) {
      const TGrandStaff larger(c.Music, space + 1);
      EXPECT_TRUE(larger.Width() > view.Width() || larger.Height() > view.Height())
          << "a staff space of " << space + 1 << " would fit too";
    }
    for (size_t i = 0; i < c.Music.Notes.size(); ++i)
      EXPECT_EQ(view.NoteRect(i).Intersect(frame), view.NoteRect(i)) << "note " << i;
    delete &view;
  }
}

TEST_P(StaffViewTest, ALitNoteTakesTheLightColourAndTheOthersStayBlack) {
  TStaffView& view = MakeView(420, 190);
  view.SetMusic(ScaleMusic(1, TScaleKind::Major));
  Ui().Process();
  const size_t notes = view.Music().Notes.size();
  // Staff and ledger lines cross a note's rectangle: the black there without any light.
  std::vector<int> black;
  // Taken while nothing is lit, these counts are the baseline for every later comparison, so they
  // must be read after the first Process and before any SetLit.
  for (size_t i = 0; i < notes; ++i) black.push_back(Count(view, view.NoteRect(i), clBlack));
  // A lit note must show some light pixels and less black than its baseline; none at all cannot be
  // asked for, because of the lines that cross it. An unlit note must match its baseline exactly,
  // so with 2 and 7 lit, any light spilling into the rectangles of 1, 3, 6 or 8 would fail the
  // test.
  const auto expectLit = [&](std::vector<size_t> lit, const char* when) {
    SCOPED_TRACE(when);
    for (size_t i = 0; i < notes; ++i) {
      const bool on = std::find(lit.begin(), lit.end(), i) != lit.end();
      const TRect r = view.NoteRect(i);
      EXPECT_EQ(Count(view, r, TStaffView::kLit) > 0, on) << "note " << i;
      if (on)
        EXPECT_LT(Count(view, r, clBlack), black[i]) << "note " << i << " is no longer black";
      else
        EXPECT_EQ(Count(view, r, clBlack), black[i]) << "note " << i << " is black";
      EXPECT_EQ(view.Lit(i), on);
    }
  };
  expectLit({}, "none lit");
  view.SetLit(2, true);
  view.SetLit(7, true);
  Ui().Process();
  expectLit({2, 7}, "two lit");
  view.SetLit(2, false);
  Ui().Process();
  expectLit({7}, "one put out");
  // An index past the last note must be ignored. Note 7 is still lit at this point, so the check
  // after SetMusic also shows that new music does not inherit the old lights.
  view.SetLit(99, true);  // no such note
  view.SetMusic(ScaleMusic(1, TScaleKind::Major));
  Ui().Process();
  expectLit({}, "new music");
}

// A note far from its staff has ledger lines more than a staff space beyond its head;
// they light with it, so lighting it repaints them too.
TEST_P(StaffViewTest, LightingANoteRepaintsAllItsInkAsAWholeRepaintDraws) {
  const struct {
    const char* What;
    TPitch Pitch;
    TClef Staff;
  } cases[] = {
      {"middle C, one ledger line", {TLetter::C, kNatural, 4}, TClef::Treble},
      {"A6, four ledger lines above", {TLetter::A, kNatural, 6}, TClef::Treble},
      {"E1, four ledger lines below", {TLetter::E, kNatural, 1}, TClef::Bass},
      {"F sharp 6, four above and an accidental", {TLetter::F, kSharp, 6}, TClef::Treble},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TStaffView& view = MakeView(420, 190);
    TGrandStaffMusic music{TKeySignature(0), {{c.Pitch, c.Staff, false}}, TNotehead::Black};
    view.SetMusic(music);
    // The unlit picture has to be on the screen before the note is lit. Without this step the
    // first paint would already draw the light, and the repaint that SetLit asks for would go
    // untested.
    Ui().Process();
    view.SetLit(0, true);
    Ui().Process();
    // Keeps the picture as SetLit left it, row by row: with a width of 420, the pixel at x 5, y 2
    // is entry 2 * 420 + 5 = 845.
    std::vector<TColor> lit;
    for (int y = 0; y < view.Height(); ++y)
      for (int x = 0; x < view.Width(); ++x) lit.push_back(Ui().Pixel(view, x, y));
    // The second way to the same picture: the music arrives with the note already lit, so nothing
    // depends on which part SetLit chose to repaint. Ledger lines or an accidental left black by
    // SetLit show up as differing pixels.
    music.Notes[0].Lit = true;
    view.SetMusic(music);
    Ui().Process();
    int differ = 0;
    for (int y = 0; y < view.Height(); ++y)
      for (int x = 0; x < view.Width(); ++x)
        differ += Ui().Pixel(view, x, y) != lit[static_cast<size_t>(y * view.Width() + x)];
    EXPECT_EQ(differ, 0) << "pixels left as they were before the light";
    delete &view;
  }
}

TEST_P(StaffViewTest, WithoutTheFontItSaysSoInWordsNamingThePackage) {
  // A font object of its own, pointed at a folder that does not exist, makes the lookup fail
  // without touching the shared instance the other tests draw with.
  TMusicFont none({"/nonexistent/tonmira-test-data"});
  TStaffView& view = MakeView(420, 190, none);
  Ui().Process();
  EXPECT_TRUE(view.Failure().empty()) << "nothing is looked for before there is music";
  view.SetMusic(ScaleMusic(1, TScaleKind::Major));
  Ui().Process();
  EXPECT_EQ(view.Staff(), nullptr);
  EXPECT_NE(view.Failure().find("lilypond-fonts"), std::string::npos) << view.Failure();
  // Anything that is not white counts as ink, whatever colour the text is or how its edges are
  // smoothed; asking for more than 100 pixels rules out a few stray dots.
  int ink = 0;
  for (int y = 0; y < view.Height(); ++y)
    for (int x = 0; x < view.Width(); ++x) ink += Ui().Pixel(view, x, y) != clWhite;
  EXPECT_GT(ink, 100) << "the message is drawn";
}

// Each test runs once for each scale, and the suffix x1 or x2 in its name tells which run failed.
INSTANTIATE_TEST_SUITE_P(Scales, StaffViewTest, ::testing::Values(1, 2),
                         [](const auto& scale) { return "x" + std::to_string(scale.param); });

}  // namespace
