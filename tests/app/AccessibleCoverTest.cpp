// What the cover hides on the main window is out of a screen reader's reach too: not
// showing, and its actions refused, until the cover is lifted, which the reader hears of;
// the menus' commands run with their menus closed.
#include <algorithm>
#include <vector>

#include "controls/BtChkBox.h"
#include "controls/SlidePan.h"
#include "platform/accessibility/AccessibleView.h"
#include "platform/forms/Menus.h"
#include "tests/app/MainWindowFixture.h"

namespace {

// The objects whose states the bridge would be told of.
class TStateLog : public TAccessibilityListener {
 public:
  TStateLog() { SetAccessibilityListener(this); }
  ~TStateLog() override { SetAccessibilityListener(nullptr); }
  void Changed(TObject& object, TAccessibleChange change) override {
    if (change == TAccessibleChange::States) Told.push_back(&object);
  }
  bool WasTold(const TObject& object) const {
    return std::find(Told.begin(), Told.end(), &object) != Told.end();
  }
  std::vector<const TObject*> Told;
};

class TAccessibleCoverTest : public TMainWindowTest {
 protected:
  std::vector<TObject*> Hidden() {
    std::vector<TObject*> hidden{Form().BitCheckBox1, Form().BitCheckBox2};
    for (const TKeyRow& row : kKeyTable) hidden.push_back(&Disc(row));
    return hidden;
  }
};

TEST_F(TAccessibleCoverTest, UnderTheCoverNothingShowsOrActsUntilItIsLifted) {
  for (TObject* o : Hidden()) {
    EXPECT_FALSE(AccessibleView::States(*o) & asShowing) << AccessibleView::Name(*o);
    EXPECT_FALSE(AccessibleView::CanAct(*o)) << AccessibleView::Name(*o);
  }
  TSlidePanel& cover = Get<TSlidePanel>("SlidePanel1");
  EXPECT_TRUE(AccessibleView::CanAct(cover));

  TStateLog log;
  const std::vector<TAccessibleAction> lift = AccessibleView::Actions(cover);
  ASSERT_EQ(lift.size(), 1u);
  EXPECT_EQ(lift[0].Name, "collapse");
  lift[0].Do();
  Ui().Process();
  for (TObject* o : Hidden()) {
    EXPECT_TRUE(AccessibleView::States(*o) & asShowing) << AccessibleView::Name(*o);
    EXPECT_TRUE(AccessibleView::CanAct(*o)) << AccessibleView::Name(*o);
    EXPECT_TRUE(log.WasTold(*o)) << AccessibleView::Name(*o) << " showed unannounced";
  }
  const std::vector<TAccessibleAction> lower = AccessibleView::Actions(cover);
  ASSERT_EQ(lower.size(), 1u);
  EXPECT_EQ(lower[0].Name, "expand");
}

TEST_F(TAccessibleCoverTest, AMenuCommandRunsWithItsMenuClosed) {
  for (TObject* title : AccessibleView::Children(*Form().Menu()))
    for (TObject* item : AccessibleView::Children(*title)) {
      EXPECT_FALSE(AccessibleView::States(*item) & asShowing) << AccessibleView::Name(*item);
      EXPECT_TRUE(AccessibleView::CanAct(*item)) << AccessibleView::Name(*item);
    }
}

}  // namespace
