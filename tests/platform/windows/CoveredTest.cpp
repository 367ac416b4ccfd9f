// Controls hidden by covering siblings: which are covered, and that the keyboard cannot
// reach them until they are uncovered.
#include <gtest/gtest.h>

#include "platform/classes/Exceptions.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "tests/harness/Harness.h"

namespace {

// Two tab stops side by side with free space between them, so a test can cover `box` and leave
// `other` within reach.
class CoveredTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    form = new TForm(Application);
    form->SetClientSize(300, 200);
    box = AddPanel(form, {20, 20, 80, 50});
    box->SetTabStop(true);
    other = AddPanel(form, {200, 20, 260, 50});
    other->SetTabStop(true);
    // Made after both panels. From here on the box, as the first tab stop, has the focus, which
    // the tests of the keyboard start from.
    ui = std::make_unique<TUi>(host(), *form);
  }
  // A new panel lies above the siblings made before it, so the order of the calls is the stacking
  // order. It is no tab stop unless the caller makes it one.
  static TPanel* AddPanel(TWinControl* parent, const TRect& r) {
    auto* p = new TPanel(parent);
    p->SetParent(parent);
    p->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    return p;
  }

  TForm* form = nullptr;
  TPanel* box = nullptr;    // (20, 20) to (80, 50), the first tab stop
  TPanel* other = nullptr;  // (200, 20) to (260, 50), the second
  std::unique_ptr<TUi> ui;
};

// Right and bottom edges lie just outside a rectangle: a cover ending at 49 leaves the box's last
// row, 49, in view. Covers that meet at x = 50 leave no gap, while one starting at 51 leaves
// column 50 open from row 30 down.
TEST_F(CoveredTest, AControlIsCoveredOnlyWhenWindowedControlsAboveItHideAllOfIt) {
  const struct {
    const char* What;
    std::vector<TRect> Covers;  // panels created after the box, in this order
    bool Covered;
  } cases[] = {
      {"nothing above it", {}, false},
      {"a panel over all of it", {{0, 0, 300, 200}}, true},
      {"a panel of exactly its size", {{20, 20, 80, 50}}, true},
      {"a panel over all but its bottom row", {{0, 0, 300, 49}}, false},
      {"a panel over all but its left column", {{21, 0, 300, 200}}, false},
      {"two panels that together hide it", {{0, 0, 50, 200}, {50, 0, 300, 200}}, true},
      {"two panels that leave a pixel between them",
       {{0, 0, 300, 30}, {0, 30, 50, 200}, {51, 30, 300, 200}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    std::vector<TPanel*> covers;
    for (const TRect& r : c.Covers) covers.push_back(AddPanel(form, r));
    EXPECT_EQ(box->IsCovered(), c.Covered);
    EXPECT_EQ(box->CanFocus(), !c.Covered);
    // Takes the covers off again, so that the next case starts with nothing above the box.
    for (TPanel* p : covers) delete p;
  }
}

TEST_F(CoveredTest, OnlyWhatLiesAboveCoversAndAHiddenCoverCoversNothing) {
  TPanel* cover = AddPanel(form, {0, 0, 300, 200});
  // Children are covered with their parent; graphic controls lie below every windowed
  // sibling, whenever it was made.
  TPanel* child = AddPanel(box, {5, 5, 20, 20});
  auto* label = new TLabel(form);
  label->SetParent(form);
  label->SetBounds(100, 100, 40, 16);
  EXPECT_TRUE(child->IsCovered());
  EXPECT_TRUE(label->IsCovered());
  EXPECT_FALSE(cover->IsCovered());

  cover->Hide();
  EXPECT_FALSE(box->IsCovered());
  EXPECT_FALSE(label->IsCovered());
  cover->Show();
  // The cover is back above the box at this point, so it is the box's own hiding that makes the
  // answer false, for its child as well.
  box->Hide();
  EXPECT_FALSE(box->IsCovered()) << "a control that does not show is not covered";
  EXPECT_FALSE(child->IsCovered());
}

TEST_F(CoveredTest, TheKeyboardNeverReachesACoveredControl) {
  TPanel* cover = AddPanel(form, {0, 0, 150, 200});
  ui->Tab();
  EXPECT_TRUE(other->Focused());
  ui->Tab();
  EXPECT_TRUE(other->Focused()) << "Tab passes the covered box by";
  EXPECT_THROW(box->SetFocus(), EInvalidOperation);

  // A width of 21 covers x = 0 to 20 and so hides just the first column of the box, which starts
  // at 20. A control hidden in part can still be reached.
  cover->SetWidth(21);
  ui->Tab();
  EXPECT_TRUE(box->Focused()) << "uncovered by one column, it takes the focus again";
  cover->SetWidth(150);
  // The focus goes as soon as the width changes, with no events processed in between, and is not
  // handed to `other`; the next Tab takes it there.
  EXPECT_EQ(form->Window()->Focused(), nullptr) << "covered, it loses the focus";
  ui->Tab();
  EXPECT_TRUE(other->Focused());
}

TEST_F(CoveredTest, AControlThatComesUpOverTheFocusedOneTakesTheFocusAway) {
  ASSERT_TRUE(box->Focused());
  TPanel* cover = AddPanel(form, {0, 0, 10, 10});
  EXPECT_TRUE(box->Focused());
  // Hidden before it grows, so the new bounds alone change nothing and it must be Show that takes
  // the focus away.
  cover->Hide();
  cover->SetBounds(0, 0, 300, 200);
  EXPECT_TRUE(box->Focused()) << "a hidden panel covers nothing";
  cover->Show();
  EXPECT_EQ(form->Window()->Focused(), nullptr);
  // The cover now lies over both tab stops and is none itself, so Tab finds no control to go to.
  ui->Tab();
  EXPECT_EQ(form->Window()->Focused(), nullptr) << "nothing left to reach";
}

}  // namespace
