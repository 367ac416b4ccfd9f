// The main window as its layout resource makes it: the window's settings, every control
// at its place with its settings, the fifteen discs at the key table's positions, the
// menu, and what the window shows before any key is chosen.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/controls/Label.h"
#include "platform/controls/Shape.h"
#include "platform/forms/Menus.h"
#include "platform/graphics/Bmp.h"
#include "platform/media/MediaPlayer.h"
#include "platform/resources/Resources.h"
#include "tests/app/MainWindowFixture.h"

namespace {

using TMainWindowLayoutTest = TMainWindowTest;

std::string BoundMethod(const TComponent& c, const std::string& event) {
  const auto& bound = c.BoundMethods();
  const auto it = bound.find(event);
  return it == bound.end() ? "" : it->second;
}

TEST_F(TMainWindowLayoutTest, WindowHasItsCaptionBorderPlaceSizeColourAndFont) {
  TForm1& f = Form();
  EXPECT_EQ(f.Name(), "Form1");
  EXPECT_EQ(f.ClassName(), "TForm1");
  EXPECT_EQ(f.Caption(), "Tonmira");
  EXPECT_EQ(f.BorderStyle(), bsSingle);
  EXPECT_EQ(f.BorderIcons(), biSystemMenu | biMinimize | biMaximize);
  EXPECT_EQ(f.Left(), 3);
  EXPECT_EQ(f.Top(), 68);
  EXPECT_EQ(f.ClientWidth(), 569);
  EXPECT_EQ(f.ClientHeight(), 397);
  EXPECT_EQ(f.Color(), clBtnFace);
  EXPECT_EQ(f.Font()->Name(), "System");
  EXPECT_EQ(f.Font()->Height(), -13);
  EXPECT_EQ(f.Font()->Style(), 0);
  EXPECT_EQ(f.Font()->Color(), clWindowText);
  EXPECT_EQ(f.Menu(), &Get<TMainMenu>("MainMenu1"));
  EXPECT_EQ(BoundMethod(f, "OnClose"), "FormClose");
  EXPECT_TRUE(f.OnClose);
}

TEST_F(TMainWindowLayoutTest, HostWindowHasTheCaptionPlaceClientAreaAndIcon) {
  const auto* w = host().Find(Form().Window()->HostWindow());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Params.Title, "Tonmira");
  EXPECT_EQ(w->Params.Left, 3);
  EXPECT_EQ(w->Params.Top, 68);
  EXPECT_EQ(w->Params.Width, 569);
  EXPECT_EQ(w->Params.Height, 397 + kMenuBarHeight);
  ASSERT_NE(w->Params.Icons, nullptr);
  std::vector<int> sizes;
  for (const TIconPicture& icon : *w->Params.Icons) {
    sizes.push_back(icon.Size);
    EXPECT_EQ(icon.Pixels.size(), static_cast<size_t>(icon.Size) * icon.Size);
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
}

TEST(MainIconTest, IsA32By32SixteenColourPicture) {
  const auto data = FindResource("MAINICON", kIconResource);
  ASSERT_TRUE(data);
  const TBmpImage icon = DecodeBmp(*data);
  EXPECT_EQ(icon.Width, 32);
  EXPECT_EQ(icon.Height, 32);
  EXPECT_EQ(icon.BitsPerPixel, 4);
  std::vector<TPixel> colours = icon.Pixels;
  std::sort(colours.begin(), colours.end());
  colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
  EXPECT_GT(colours.size(), 2u) << "a picture, not a blank";
}

TEST_F(TMainWindowLayoutTest, BigCircleIsADisabledGreyFilledCircleWithAThickBlackPen) {
  const TShape& s = Get<TShape>("Shape16");
  EXPECT_EQ(s.Parent(), &Form());
  EXPECT_EQ(Bounds(s.Left(), s.Top(), s.Width(), s.Height()), Bounds(23, -7, 337, 433));
  EXPECT_EQ(s.Shape(), stCircle);
  EXPECT_EQ(s.Brush()->Color(), clInactiveBorder);
  EXPECT_EQ(s.Pen()->Color(), clBlack);
  EXPECT_EQ(s.Pen()->Width(), 3);
  EXPECT_FALSE(s.Enabled());
}

struct TLabelCase {
  const char* Name;
  TRect Box;
  const char* Caption;
  const char* FontName;
  int FontHeight;
  TFontStyles FontStyle;
  TColor FontColor;
};

const TLabelCase kLabels[] = {
    {"Label1", Bounds(348, 56, 157, 16), "", "System", -13, 0, clWindowText},
    {"Label17", Bounds(96, 161, 185, 65), "Tonmira", "Times New Roman", -19, fsBold, clBlack},
    {"Label18", Bounds(352, 112, 209, 16), "", "System", -13, 0, clWindowText},
    {"Label19", Bounds(368, 185, 201, 16), "", "System", -13, 0, clWindowText},
    {"Label20", Bounds(376, 96, 113, 16), "major scale", "System", -13, 0, clWindowText},
    {"Label21", Bounds(392, 168, 121, 16), "minor scale", "System", -13, 0, clWindowText},
    {"Label22", Bounds(368, 32, 105, 16), "key signature", "System", -13, 0, clWindowText},
};

TEST_F(TMainWindowLayoutTest, LabelsStandAtTheirPlacesWithTheirTextsAndFonts) {
  for (const TLabelCase& c : kLabels) {
    SCOPED_TRACE(c.Name);
    const TLabel& l = Get<TLabel>(c.Name);
    EXPECT_EQ(l.Parent(), &Form());
    EXPECT_EQ(Bounds(l.Left(), l.Top(), l.Width(), l.Height()), c.Box);
    EXPECT_EQ(l.Caption(), c.Caption);
    EXPECT_FALSE(l.AutoSize());
    EXPECT_EQ(l.Alignment(), taCenter);
    EXPECT_TRUE(l.WordWrap());
    EXPECT_FALSE(l.Transparent());
    EXPECT_TRUE(l.Enabled());
    EXPECT_EQ(l.Color(), clBtnFace);
    EXPECT_EQ(l.Font()->Name(), c.FontName);
    EXPECT_EQ(l.Font()->Height(), c.FontHeight);
    EXPECT_EQ(l.Font()->Style(), c.FontStyle);
    EXPECT_EQ(l.Font()->Color(), c.FontColor);
  }
}

TEST_F(TMainWindowLayoutTest, HeadingsStandAboveTheirFields) {
  const std::pair<const char*, const char*> pairs[] = {
      {"Label22", "Label1"}, {"Label20", "Label18"}, {"Label21", "Label19"}};
  for (const auto& [heading, field] : pairs) {
    SCOPED_TRACE(heading);
    EXPECT_LE(Get<TLabel>(heading).Top() + Get<TLabel>(heading).Height(), Get<TLabel>(field).Top());
  }
}

TEST_F(TMainWindowLayoutTest, DiscsStandAtTheKeyTablePositionsAsFlatUnfocusablePanels) {
  for (size_t i = 0; i < kKeyTable.size(); ++i) {
    const TKeyRow& row = kKeyTable[i];
    SCOPED_TRACE(row.Disc);
    const TPanel& p = Disc(row);
    EXPECT_EQ(p.Parent(), &Form());
    EXPECT_EQ(Bounds(p.Left(), p.Top(), p.Width(), p.Height()),
              Bounds(row.Left, row.Top, kDiscSize, kDiscSize));
    EXPECT_EQ(p.BevelOuter(), bvNone);
    EXPECT_EQ(p.BevelInner(), bvNone);
    EXPECT_EQ(p.Color(), clBtnFace);
    EXPECT_EQ(p.Caption(), "");
    EXPECT_EQ(p.TabOrder(), static_cast<int>(i));
    EXPECT_FALSE(p.TabStop());
    EXPECT_EQ(BoundMethod(p, "OnDblClick"), std::string(row.Disc) + "DblClick");
    EXPECT_TRUE(p.OnDblClick);
    EXPECT_FALSE(p.OnClick);
  }
}

TEST_F(TMainWindowLayoutTest, EachDiscHoldsADisabledWhiteCircleAndADisabledNameLabel) {
  for (size_t i = 0; i < kKeyTable.size(); ++i) {
    const TKeyRow& row = kKeyTable[i];
    SCOPED_TRACE(row.Disc);
    const TPanel& p = Disc(row);
    ASSERT_EQ(p.ControlCount(), 2);

    const auto* s = dynamic_cast<const TShape*>(p.Control(0));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name(), "Shape" + std::to_string(i + 1));
    EXPECT_EQ(Bounds(s->Left(), s->Top(), s->Width(), s->Height()), Bounds(-16, 0, 65, 33));
    EXPECT_EQ(s->Shape(), stCircle);
    EXPECT_EQ(s->Brush()->Color(), clWhite);
    EXPECT_EQ(s->Pen()->Color(), clBlack);
    EXPECT_EQ(s->Pen()->Width(), 1);
    EXPECT_FALSE(s->Enabled());

    const auto* l = dynamic_cast<const TLabel*>(p.Control(1));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Name(), "Label" + std::to_string(i + 2));
    EXPECT_EQ(Bounds(l->Left(), l->Top(), l->Width(), l->Height()), Bounds(8, 8, 17, 16));
    EXPECT_EQ(l->Caption(), row.DiscLabel);
    EXPECT_EQ(l->Color(), clWhite);
    EXPECT_FALSE(l->Enabled());
    EXPECT_FALSE(l->AutoSize());
    EXPECT_EQ(l->Alignment(), taCenter);
    EXPECT_TRUE(l->WordWrap());
    EXPECT_TRUE(l->Font()->SameAs(*Form().Font()));
  }
}

TEST_F(TMainWindowLayoutTest, ControlsAreCreatedInLayoutOrder) {
  std::vector<std::string> order = {"Shape16", "Label1",  "Label17", "Label18",
                                    "Label19", "Label20", "Label21", "Label22"};
  for (size_t i = 0; i < kKeyTable.size(); ++i) {
    order.push_back(std::string(kKeyTable[i].Disc));
    order.push_back("Shape" + std::to_string(i + 1));
    order.push_back("Label" + std::to_string(i + 2));
  }
  for (const char* name :
       {"BitCheckBox1", "BitCheckBox2", "MediaPlayer1", "SlidePanel1", "MainMenu1"})
    order.push_back(name);
  int last = -1;
  for (const std::string& name : order) {
    const TComponent& c = Get<TComponent>(name);
    int index = 0;
    while (Form().Components(index) != &c) ++index;
    EXPECT_GT(index, last) << name << " is created out of order";
    last = index;
  }
}

TEST_F(TMainWindowLayoutTest, MediaPlayerIsHiddenClosedWithPlayAndStopAndItsDefaults) {
  const TMediaPlayer& p = Get<TMediaPlayer>("MediaPlayer1");
  EXPECT_EQ(Form().MediaPlayer1, &p);
  EXPECT_EQ(p.Parent(), &Form());
  EXPECT_EQ(Bounds(p.Left(), p.Top(), p.Width(), p.Height()), Bounds(568, 32, 57, 30));
  EXPECT_FALSE(p.Visible());
  EXPECT_EQ(p.TabOrder(), 18);
  EXPECT_EQ(p.EnabledButtons(), ButtonSet({btPlay, btStop}));
  EXPECT_EQ(p.VisibleButtons(), ButtonSet({btPlay, btStop}));
  EXPECT_EQ(p.DeviceType(), dtAutoSelect);
  EXPECT_FALSE(p.AutoOpen());
  EXPECT_EQ(p.FileName(), "");
  EXPECT_FALSE(p.IsOpen());
}

TEST_F(TMainWindowLayoutTest, MenuHasFileAndHelpWithTheirItemsBoundToTheirHandlers) {
  struct TItemCase {
    const char* Name;
    const char* Caption;
    const char* Parent;
    int Index;
  };
  const TItemCase items[] = {
      {"File1", "File", "", 0},
      {"View1", "View", "", 1},
      {"Help1", "Help", "", 2},
      {"Close1", "Close", "File1", 0},
      {"Staffandkeyboard1", "Staff and keyboard", "View1", 0},
      {"message1", "message", "Help1", 0},
      {"Help2", "Help", "Help1", 1},
      {"about1", "about", "Help1", 2},
  };
  const TMainMenu& menu = Get<TMainMenu>("MainMenu1");
  EXPECT_EQ(menu.Items()->Count(), 3);
  EXPECT_EQ(Get<TMenuItem>("File1").Count(), 1);
  EXPECT_EQ(Get<TMenuItem>("View1").Count(), 1);
  EXPECT_EQ(Get<TMenuItem>("Help1").Count(), 3);
  for (const TItemCase& c : items) {
    SCOPED_TRACE(c.Name);
    TMenuItem& item = Get<TMenuItem>(c.Name);
    const TMenuItem* parent = *c.Parent ? &Get<TMenuItem>(c.Parent) : menu.Items();
    ASSERT_LT(c.Index, parent->Count());
    EXPECT_EQ(parent->Items(c.Index), &item);
    // Neither an accelerator character nor a shortcut.
    EXPECT_EQ(item.Caption(), c.Caption);
    EXPECT_TRUE(item.Enabled());
    EXPECT_TRUE(item.Visible());
    const bool command = item.Count() == 0;
    EXPECT_EQ(BoundMethod(item, "OnClick"), command ? std::string(c.Name) + "Click" : "");
    EXPECT_EQ(static_cast<bool>(item.OnClick), command);
  }
}

// --- What the window shows -------------------------------------------------------------

TColor Rgb(TColor c) {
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
    auto at = [&](double radius) {
      return TPoint{static_cast<int>(std::floor(cx + radius * std::cos(a))),
                    static_cast<int>(std::floor(cy - radius * std::sin(a)))};
    };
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
  for (const TLabelCase& c : kLabels) {
    SCOPED_TRACE(c.Name);
    int ink = 0;
    for (int y = c.Box.Top; y < c.Box.Bottom; ++y)
      for (int x = c.Box.Left; x < c.Box.Right; ++x)
        if (Ui().Pixel(x, y) != Rgb(clBtnFace)) ++ink;
    if (*c.Caption) {
      EXPECT_GT(ink, 20) << "the text shows";
    } else {
      EXPECT_EQ(ink, 0) << "an empty field shows its background only";
    }
  }
}

}  // namespace
