// The main window's layout resource: read and written back, it is itself, so the reader
// takes every line of it and it stores no property at its default; it agrees with the
// key table and keeps the window's rules (fixed, centred labels, discs whose parts pass
// the mouse on, the cover above all, a menu without accelerators); and what the window
// shows before any key is chosen.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "controls/SlidePan.h"
#include "platform/controls/Label.h"
#include "platform/controls/Shape.h"
#include "platform/forms/Menus.h"
#include "platform/graphics/Bmp.h"
#include "platform/graphics/IconImage.h"
#include "platform/layout/LayoutReader.h"
#include "platform/layout/LayoutWriter.h"
#include "platform/media/MediaPlayer.h"
#include "platform/resources/Resources.h"
#include "tests/app/MainWindowFixture.h"

namespace {

using TMainWindowLayoutTest = TMainWindowTest;

// Gives the name of the handler the layout bound to the event. An unbound event gives an empty
// string, so a comparison with the expected name fails as a plain mismatch.
std::string BoundMethod(const TComponent& c, const std::string& event) {
  const auto& bound = c.BoundMethods();
  const auto it = bound.find(event);
  return it == bound.end() ? "" : it->second;
}

// The resource as the writer would write it: without its comments and blank lines.
std::string ResourceLessComments() {
  const auto data = FindResource("TFORM1", kLayoutResource);
  // An absent resource comes out as an empty text, which the caller has to check for before it
  // compares anything.
  if (!data) return "";
  std::istringstream in(std::string(reinterpret_cast<const char*>(data->data()), data->size()));
  std::string kept, line;
  while (std::getline(in, line)) {
    const size_t start = line.find_first_not_of(' ');
    // Only the first characters after the indentation decide: "  // x" goes, while "  Left = 5"
    // stays with its two spaces, because the comparison with the writer's text includes the
    // indentation. Each kept line gets a newline, even a last line that had none.
    if (start != std::string::npos && line.compare(start, 2, "//") != 0) kept += line + "\n";
  }
  return kept;
}

// The main window, read again from a description given as text instead of its resource.
class TMainWindowReadAgain : public TForm1 {
 public:
  explicit TMainWindowReadAgain(std::string_view text) : TForm1(nullptr) {
    // The base constructor has already built the window from its resource. Those components must
    // go first, or the text would be read into a form that still holds components of the same
    // names.
    DestroyComponents();
    ReadLayout(*this, text, "the written main window");
  }
};

TEST_F(TMainWindowLayoutTest, WrittenBackTheWindowIsItsResourceAndReadsAgainToItself) {
  const std::string resource = ResourceLessComments();
  // Stops here when the resource was not found, since the comparisons below would then say nothing
  // useful.
  ASSERT_FALSE(resource.empty());
  // A window that was never shown, as the resource describes it.
  const TForm1 read(nullptr);
  const std::string written = WriteLayout(read);
  EXPECT_EQ(written, resource);
  const TMainWindowReadAgain again(written);
  // The second round starts from the written text alone, so it shows that the writer's output is
  // complete enough for the reader to rebuild the same window.
  EXPECT_EQ(WriteLayout(again), written);
}

TEST_F(TMainWindowLayoutTest, HostWindowHasTheFormsCaptionPlaceClientAreaAndIcon) {
  const auto* w = host().Find(Form().Window()->HostWindow());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Params.Title, Form().Caption());
  EXPECT_EQ(w->Params.Left, Form().Left());
  EXPECT_EQ(w->Params.Top, Form().Top());
  EXPECT_EQ(w->Params.Width, Form().ClientWidth());
  // The host's window holds the menu bar as well as the client area, so its height is larger by
  // the bar while its width is the same.
  EXPECT_EQ(w->Params.Height, Form().ClientHeight() + kMenuBarHeight);
  ASSERT_NE(w->Params.Icons, nullptr);
  std::vector<int> sizes;
  for (const TIconPicture& icon : *w->Params.Icons) {
    sizes.push_back(icon.Size);
    // One side is cast before multiplying so that the product is a size_t like size(); a picture
    // of size 16 must have 256 pixels.
    EXPECT_EQ(icon.Pixels.size(), static_cast<size_t>(icon.Size) * icon.Size);
  }
  // Comparing whole vectors checks the number of icons and their order as well as their sizes.
  EXPECT_EQ(sizes, std::vector<int>(std::begin(kIconSizes), std::end(kIconSizes)));
}

TEST(MainIconTest, IsA32By32SixteenColourPicture) {
  const auto data = FindResource("MAINICON", kIconResource);
  ASSERT_TRUE(data);
  const TBmpImage icon = DecodeBmp(*data);
  EXPECT_EQ(icon.Width, 32);
  EXPECT_EQ(icon.Height, 32);
  EXPECT_EQ(icon.BitsPerPixel, 4);
  std::vector<TPixel> colours = icon.Pixels;
  // unique drops only neighbouring duplicates, so the colours must be sorted before they can be
  // counted.
  std::sort(colours.begin(), colours.end());
  colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
  EXPECT_GT(colours.size(), 2u) << "a picture, not a blank";
}

TEST_F(TMainWindowLayoutTest, DiscsStandWhereTheKeyTableSaysAndCallTheirOwnHandlers) {
  for (size_t i = 0; i < kKeyTable.size(); ++i) {
    const TKeyRow& row = kKeyTable[i];
    SCOPED_TRACE(row.Disc);
    const TPanel& p = Disc(row);
    EXPECT_EQ(p.Parent(), &Form());
    EXPECT_EQ(Bounds(p.Left(), p.Top(), p.Width(), p.Height()),
              Bounds(row.Left, row.Top, kDiscSize, kDiscSize));
    // The row's index is also the disc's tab order, so reordering the key table means renumbering
    // the discs in the layout.
    EXPECT_EQ(p.TabOrder(), static_cast<int>(i));
    // For the disc "Panel2" the name must be "Panel2DblClick". The next check is separate: it asks
    // that the event itself can be called, not just that a name was recorded.
    EXPECT_EQ(BoundMethod(p, "OnDblClick"), std::string(row.Disc) + "DblClick");
    EXPECT_TRUE(p.OnDblClick);
    // Ends the test before the second child is asked for if a disc has another number of parts.
    ASSERT_EQ(p.ControlCount(), 2);
    const auto* name = dynamic_cast<const TLabel*>(p.Control(1));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Caption(), row.DiscLabel);
  }
}

// Being disabled, a disc's circle and name let a double click through to the disc.
TEST_F(TMainWindowLayoutTest, TheControlsInsideADiscAreDisabled) {
  for (const TKeyRow& row : kKeyTable) {
    SCOPED_TRACE(row.Disc);
    const TPanel& p = Disc(row);
    // A disc without children would pass this loop; the test before this one requires two.
    for (int i = 0; i < p.ControlCount(); ++i) EXPECT_FALSE(p.Control(i)->Enabled()) << i;
  }
}

TEST_F(TMainWindowLayoutTest, EveryLabelIsOfFixedSizeAndCentresItsWrappedText) {
  bool any = false;
  for (int i = 0; i < Form().ComponentCount(); ++i) {
    const auto* l = dynamic_cast<const TLabel*>(Form().Components(i));
    if (!l) continue;
    SCOPED_TRACE(l->Name());
    any = true;
    EXPECT_FALSE(l->AutoSize());
    EXPECT_EQ(l->Alignment(), taCenter);
    EXPECT_TRUE(l->WordWrap());
  }
  // Without this, a form on which no label was found would pass.
  EXPECT_TRUE(any);
}

TEST_F(TMainWindowLayoutTest, HeadingsStandAboveTheirFields) {
  const std::pair<const char*, const char*> pairs[] = {
      {"Label22", "Label1"}, {"Label20", "Label18"}, {"Label21", "Label19"}};
  for (const auto& [heading, field] : pairs) {
    SCOPED_TRACE(heading);
    // The sum is the first row below the heading, so the two may touch but not overlap: a heading
    // at 10 with height 13 allows a field from 23 on.
    EXPECT_LE(Get<TLabel>(heading).Top() + Get<TLabel>(heading).Height(), Get<TLabel>(field).Top());
  }
}

TEST_F(TMainWindowLayoutTest, TheCoverIsTheLastWindowedControlSoItLiesAboveTheRest) {
  // back() on an empty list is undefined, so this has to stop the test first.
  ASSERT_FALSE(Form().WinControls().empty());
  EXPECT_EQ(Form().WinControls().back(), &Get<TSlidePanel>("SlidePanel1"));
}

TEST_F(TMainWindowLayoutTest, TheMediaPlayerIsHiddenAndClosedAtStart) {
  const TMediaPlayer& p = Get<TMediaPlayer>("MediaPlayer1");
  // The form's own field must point to the same object that the lookup by name finds.
  EXPECT_EQ(Form().MediaPlayer1, &p);
  EXPECT_FALSE(p.Visible());
  EXPECT_FALSE(p.IsOpen());
}

// Checks the captions of everything below the item at any depth, but not the item's own; the
// recursion ends at items without children.
void ExpectNoAccelerators(const TMenuItem& item) {
  for (int i = 0; i < item.Count(); ++i) {
    const TMenuItem& child = *item.Items(i);
    EXPECT_EQ(child.Caption().find('&'), std::string::npos) << child.Name();
    ExpectNoAccelerators(child);
  }
}

TEST_F(TMainWindowLayoutTest, NoMenuItemHasAnAcceleratorCharacter) {
  ExpectNoAccelerators(*Get<TMainMenu>("MainMenu1").Items());
}

// --- What the window shows -------------------------------------------------------------

TColor Rgb(TColor c) {
  // System colours such as clBtnFace are symbolic, whereas a pixel read from the window is an
  // actual colour, so both must be in the same form to compare.
  return ColorToRGB(c);
}

TEST_F(TMainWindowLayoutTest, DiscsShowAWhiteCircleWithAGreyNameOnTheFaceColour) {
  Uncover();
  for (const TKeyRow& row : kKeyTable) {
    SCOPED_TRACE(row.Disc);
    const TPanel& p = Disc(row);
    EXPECT_EQ(Ui().Pixel(p, 0, 0), Rgb(clBtnFace)) << "the corner, outside the circle";
    EXPECT_EQ(Ui().Pixel(p, 16, 0), Rgb(clBlack)) << "the circle's outline at its top";
    EXPECT_EQ(Ui().Pixel(p, 16, 4), Rgb(clWhite)) << "inside the circle, above the name";
    bool grey = false, black = false;
    // The block stays inside the circle: its corner (8, 8) is about 11 pixels from the centre (16,
    // 16), and the outline passes 16 away at the top. Black found here would therefore come from
    // the name, not the outline.
    for (int y = 8; y < 24; ++y)
      for (int x = 8; x < 25; ++x) {
        grey = grey || Ui().Pixel(p, x, y) == Rgb(clGrayText);
        black = black || Ui().Pixel(p, x, y) == Rgb(clBlack);
      }
    EXPECT_TRUE(grey) << "the name in the grey-text colour";
    EXPECT_FALSE(black) << "no name in the font's own colour";
  }
}

// A point of the form's client area that a control other than `except` covers.
bool Covered(const TForm& form, TPoint p, const TControl* except) {
  for (int i = 0; i < form.ControlCount(); ++i) {
    const TControl* c = form.Control(i);
    // A control counts with its whole rectangle, whether it lies above or below the excepted one.
    // This may skip a point that does show, which costs only a probe.
    if (c != except && c->Visible() &&
        Bounds(c->Left(), c->Top(), c->Width(), c->Height()).Contains(p))
      return true;
  }
  return false;
}

TEST_F(TMainWindowLayoutTest, BigCircleShowsItsOutlineAndFillWhereNothingCoversIt) {
  Uncover();
  const TShape& s = Get<TShape>("Shape16");
  // The largest circle in the 337 x 433 box, centred: 337 across, from row 41 to 378.
  const double cx = 23 + 337 / 2.0, cy = 41 + 337 / 2.0, r = 337 / 2.0;
  int outline = 0, inside = 0, outside = 0;
  for (int degrees = 0; degrees < 360; degrees += 5) {
    const double a = degrees * std::numbers::pi / 180;
    // Turns an angle and a radius into a pixel; the sine is subtracted because rows grow
    // downwards. At 0 degrees the outline probe has radius 167 and gives (358, 209), from 191.5 +
    // 167 and 209.5 rounded down.
    auto at = [&](double radius) {
      return TPoint{static_cast<int>(std::floor(cx + radius * std::cos(a))),
                    static_cast<int>(std::floor(cy - radius * std::sin(a)))};
    };
    // The fill is probed 8 pixels inside the rim and the background 4 outside, so rounding to
    // whole pixels cannot move either onto the outline.
    const struct {
      TPoint Point;
      TColor Expected;
      int& Count;
    } probes[] = {{at(r - 1.5), clBlack, outline},
                  {at(r - 8), clInactiveBorder, inside},
                  {at(r + 4), clBtnFace, outside}};
    for (const auto& probe : probes) {
      if (Covered(Form(), probe.Point, &s) || probe.Point.Y < 0 || probe.Point.Y >= 397) continue;
      EXPECT_EQ(Ui().Pixel(probe.Point.X, probe.Point.Y), Rgb(probe.Expected))
          << "at " << degrees << " degrees, (" << probe.Point.X << ", " << probe.Point.Y << ")";
      // Count is a reference, so this raises outline, inside or outside itself. Skipped probes are
      // not counted, and each total is at most 72, one for each 5-degree step.
      ++probe.Count;
    }
  }
  // Most of the rim lies under discs and fields; enough of it must show to be checked.
  EXPECT_GT(outline, 10);
  EXPECT_GT(inside, 10);
  EXPECT_GT(outside, 10);
}

TEST_F(TMainWindowLayoutTest, TitleAndHeadingsShowTextAndTheFieldsShowNothing) {
  Uncover();
  const struct {
    const char* Name;
    bool HasText;
  } labels[] = {{"Label1", false}, {"Label17", true}, {"Label18", false}, {"Label19", false},
                {"Label20", true}, {"Label21", true}, {"Label22", true}};
  for (const auto& c : labels) {
    SCOPED_TRACE(c.Name);
    const TLabel& l = Get<TLabel>(c.Name);
    // Counts the pixels in the label's rectangle that differ from the face colour. The coordinates
    // are the form's, as the label's Left and Top are, so nothing else may overlap the label;
    // hence the cover is pulled away first.
    int ink = 0;
    for (int y = l.Top(); y < l.Top() + l.Height(); ++y)
      for (int x = l.Left(); x < l.Left() + l.Width(); ++x)
        if (Ui().Pixel(x, y) != Rgb(clBtnFace)) ++ink;
    if (c.HasText) {
      EXPECT_GT(ink, 20) << "the text shows";
    } else {
      // A single differing pixel fails an empty field, while a heading needs more than 20, so a
      // stray dot does not pass for text.
      EXPECT_EQ(ink, 0) << "an empty field shows its background only";
    }
  }
}

}  // namespace
