// Mouse routing on a form read from a layout description: disabled graphic controls let
// the mouse through to the panel below, double clicks reach only controls that ask for
// them, and a later panel covers an earlier one.
#include <gtest/gtest.h>

#include "platform/classes/ClassBuilder.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Shape.h"
#include "platform/layout/LayoutReader.h"
#include "tests/harness/Harness.h"

namespace {

class TRoutingForm : public TForm {
  TM_CLASS_INFO
 public:
  explicit TRoutingForm(TComponent* owner) : TForm(owner) {
    // The layout names its handlers by these strings, so a handler renamed here must be renamed in
    // kLayout too.
    Methods()
        .Add("DiscDblClick", this, &TRoutingForm::DiscDblClick)
        .Add("DiscClick", this, &TRoutingForm::DiscClick)
        .Add("CoverClick", this, &TRoutingForm::CoverClick);
  }
  void DiscDblClick(TObject* sender) { doubleClicks.push_back(sender); }
  // Disc and Under share this handler; the recorded sender tells them apart.
  void DiscClick(TObject* sender) { clicks.push_back(sender); }
  void CoverClick(TObject* sender) { coverClicks.push_back(sender); }

  std::vector<TObject*> doubleClicks, clicks, coverClicks;
};

const TClassInfo& TRoutingForm::StaticClass() {
  // Built once, on the first call, so the reference returned stays valid for the rest of the run.
  static const TClassInfo info =
      TClassBuilder<TRoutingForm>("TRoutingForm", &TForm::StaticClass()).Build();
  return info;
}

// Ring is wider than Disc and centred on it: -16 + 65 / 2 and 33 / 2 are both 16.5, so it sticks
// out on both sides. Cover spans 90 to 190 across and 0 to 100 down, which holds the whole of
// Under, and comes after it.
constexpr std::string_view kLayout = R"(
RoutingForm: TRoutingForm {
  ClientWidth: 200
  ClientHeight: 150
  Disc: TPanel {
    Left: 10
    Top: 10
    Width: 33
    Height: 33
    BevelOuter: bvNone
    OnDblClick: DiscDblClick
    OnClick: DiscClick
    Ring: TShape {
      Left: -16
      Width: 65
      Height: 33
      Shape: stCircle
      Enabled: false
    }
    Letter: TLabel {
      Left: 8
      Top: 8
      Width: 17
      Height: 16
      AutoSize: false
      Caption: "c"
      Color: clWhite
      Enabled: false
    }
  }
  Under: TPanel {
    Left: 100
    Top: 10
    Width: 60
    Height: 60
    OnClick: DiscClick
  }
  Cover: TPanel {
    Left: 90
    Top: 0
    Width: 100
    Height: 100
    OnClick: CoverClick
  }
}
)";

class MouseRoutingTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    form = new TRoutingForm(Application);
    // The controls exist only once the layout is read, so this comes before any Find.
    ReadLayout(*form, kLayout, "routing test");
    ui = std::make_unique<TUi>(host(), *form);
  }
  // The cast is unchecked and the result is dereferenced at once, so the name must be that of a
  // control in kLayout.
  TControl& Find(const char* name) { return *static_cast<TControl*>(form->FindComponent(name)); }

  TRoutingForm* form = nullptr;
  std::unique_ptr<TUi> ui;
};

TEST_F(MouseRoutingTest, DoubleClickOnADisabledLabelOrShapeReachesThePanel) {
  TControl& disc = Find("Disc");
  for (const TControl* target : {&Find("Letter"), &Find("Ring")}) {
    form->doubleClicks.clear();
    // Ring starts 16 pixels left of Disc, so 20 across in it is 4 across in Disc, clear of Letter,
    // which begins at 8. A point at 4 would be at -12, outside the panel.
    ui->DoubleClick(ui->At(*target, {target == &Find("Ring") ? 20 : 4, 4}));
    ASSERT_EQ(form->doubleClicks.size(), 1u) << target->Name();
    EXPECT_EQ(form->doubleClicks[0], &disc);
  }
}

TEST_F(MouseRoutingTest, SingleClickIsNoDoubleClick) {
  ui->Click(Find("Letter"));
  EXPECT_TRUE(form->doubleClicks.empty());
  EXPECT_EQ(form->clicks.size(), 1u);
}

TEST_F(MouseRoutingTest, PressesFarApartInTimeOrPlaceAreTwoClicks) {
  TControl& disc = Find("Disc");
  ui->Press(ui->At(disc, {5, 5}));
  ui->Release(ui->At(disc, {5, 5}));
  // The second press comes one tick too late to pair with the first. The third comes only 10 after
  // the second, so there the distance alone must keep the two apart.
  ui->Host().Advance(kDoubleClickTime + 1);
  ui->Press(ui->At(disc, {5, 5}));
  ui->Release(ui->At(disc, {5, 5}));
  ui->Host().Advance(10);
  ui->Press(ui->At(disc, {5 + kDoubleClickDistance + 1, 5}));
  ui->Release(ui->At(disc, {5 + kDoubleClickDistance + 1, 5}));
  EXPECT_TRUE(form->doubleClicks.empty());
  EXPECT_EQ(form->clicks.size(), 3u);
}

TEST_F(MouseRoutingTest, LaterPanelCoversEarlierOne) {
  TControl& under = Find("Under");
  // This is window point (120, 30), inside both panels. The empty click list below shows that
  // Under is not told as well.
  ui->Click(ui->At(under, {20, 20}));
  ASSERT_EQ(form->coverClicks.size(), 1u);
  EXPECT_EQ(form->coverClicks[0], &Find("Cover"));
  EXPECT_TRUE(form->clicks.empty());
}

TEST_F(MouseRoutingTest, ReleaseOutsideTheControlIsNoClick) {
  TControl& disc = Find("Disc");
  ui->Press(ui->At(disc, {5, 5}));
  // Window point (60, 60) is past Disc, which ends at 43, and short of Cover, which starts at 90,
  // so no other panel's handler is involved.
  ui->Release(ui->At(disc, {50, 50}));
  EXPECT_TRUE(form->clicks.empty());
}

TEST_F(MouseRoutingTest, CaptureKeepsMovesAndReleaseOnThePressedPanel) {
  auto& disc = static_cast<TPanel&>(Find("Disc"));
  std::vector<TPoint> moves;
  disc.OnMouseMove = [&](TObject*, TShiftState, int x, int y) { moves.push_back({x, y}); };
  ui->Press(ui->At(disc, {5, 5}));
  // The point is on the bare form, below Cover. Disc still gets the move, in its own coordinates:
  // (140, 110).
  ui->Move({150, 120}, {ssLeft});
  ui->Release({150, 120});
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], (TPoint{150 - 10, 120 - 10}));
  // The release ends the capture; otherwise later mouse input would still go to Disc.
  EXPECT_EQ(form->Window()->Capture(), nullptr);
}

}  // namespace
