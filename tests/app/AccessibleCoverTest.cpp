// What the cover hides on the main window is out of a screen reader's reach too: not
// showing, and its actions refused, until the cover is lifted, which the reader hears of;
// the cover's name says whether it is up; the menus' commands run with their menus closed.
#include <algorithm>
#include <string>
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

// How often the bridge would be told of a change of one object's name.
class TNameLog : public TAccessibilityListener {
 public:
  explicit TNameLog(const TObject& object) : object_(object) { SetAccessibilityListener(this); }
  ~TNameLog() override { SetAccessibilityListener(nullptr); }
  void Changed(TObject& object, TAccessibleChange change) override {
    if (&object == &object_ && change == TAccessibleChange::Name) Told++;
  }
  int Told = 0;

 private:
  const TObject& object_;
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

// Its name says whether it is down or up, and the reader hears of each change as the
// cover reaches the top or leaves it, by keys, by a drag or by a reader's action; not
// at every step of a drag.
TEST_F(TAccessibleCoverTest, TheCoversNameSaysWhetherItIsDownOrUp) {
  TSlidePanel& cover = Get<TSlidePanel>("SlidePanel1");
  const std::string down = "cover over the circle of keys: lift it to choose a key";
  const std::string up = "cover lifted off the circle of keys: lower it to hide them";
  EXPECT_EQ(AccessibleView::Name(cover), down);
  TNameLog log(cover);
  Ui().Key(vkReturn);
  EXPECT_EQ(AccessibleView::Name(cover), up);
  EXPECT_EQ(log.Told, 1);
  Ui().Key(vkReturn);
  EXPECT_EQ(AccessibleView::Name(cover), down);
  EXPECT_EQ(log.Told, 2);
  Uncover();
  EXPECT_EQ(AccessibleView::Name(cover), up);
  EXPECT_EQ(log.Told, 3) << "told once for the whole drag";
  AccessibleView::Actions(cover)[0].Do();
  EXPECT_EQ(AccessibleView::Name(cover), down);
  EXPECT_EQ(log.Told, 4);
}

TEST_F(TAccessibleCoverTest, AMenuCommandRunsWithItsMenuClosed) {
  for (TObject* title : AccessibleView::Children(*Form().Menu()))
    for (TObject* item : AccessibleView::Children(*title)) {
      EXPECT_FALSE(AccessibleView::States(*item) & asShowing) << AccessibleView::Name(*item);
      EXPECT_TRUE(AccessibleView::CanAct(*item)) << AccessibleView::Name(*item);
    }
}

}  // namespace
