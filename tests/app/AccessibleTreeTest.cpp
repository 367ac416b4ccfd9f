// The whole tree a screen reader is shown, every window of the program open, checked
// object by object against what each control is: its role by its class, a name for what
// can be worked, states that agree with each other and with the control's own state, and
// actions offered only where they would be carried out.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/staff_window.h"
#include "controls/BtChkBox.h"
#include "controls/PianoKeyboard.h"
#include "controls/SlidePan.h"
#include "controls/StaffView.h"
#include "platform/accessibility/AccessibleView.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/TrackBar.h"
#include "platform/forms/Menus.h"
#include "platform/help/HelpPageView.h"
#include "platform/help/HelpViewer.h"
#include "platform/windows/TopWindow.h"
#include "tests/app/MainWindowFixture.h"

namespace {

// The role each kind of control takes; the first row whose test holds gives it.
struct TRoleOfClass {
  const char* Kind;
  std::function<bool(const TObject&)> Is;
  TAccessibleRole Role;
};
// The pointer form of dynamic_cast gives null on a mismatch instead of throwing, and it also
// accepts classes derived from T, so a row for a base class matches its descendants too.
template <class T>
bool Is(const TObject& o) {
  return dynamic_cast<const T*>(&o) != nullptr;
}
// Order matters where an object fits two rows: only the earlier one is checked. The key disc row
// tells a disc from any other panel by its having a double-click handler, and its static_cast is
// reached only after Is<TPanel> has held. An object that fits no row has no role demanded by this
// table.
const TRoleOfClass kRoles[] = {
    {"check box", Is<TBitCheckBox>, TAccessibleRole::CheckBox},
    {"cover", Is<TSlidePanel>, TAccessibleRole::Panel},
    {"key disc",
     [](const TObject& o) { return Is<TPanel>(o) && static_cast<const TPanel&>(o).OnDblClick; },
     TAccessibleRole::PushButton},
    {"push button", Is<TButton>, TAccessibleRole::PushButton},
    {"radio button", Is<TRadioButton>, TAccessibleRole::RadioButton},
    {"slider", Is<TTrackBar>, TAccessibleRole::Slider},
    {"staff", Is<TStaffView>, TAccessibleRole::Image},
    {"keyboard", Is<TPianoKeyboard>, TAccessibleRole::Image},
    {"label", Is<TLabel>, TAccessibleRole::Label},
    {"help page", Is<THelpPageView>, TAccessibleRole::Document},
};

// A slider is not counted here, so Check demands neither a name nor an action of it, but tests its
// value range instead.
bool Worked(TAccessibleRole role) {
  return role == TAccessibleRole::PushButton || role == TAccessibleRole::CheckBox ||
         role == TAccessibleRole::RadioButton || role == TAccessibleRole::MenuItem;
}

class TAccessibleTreeTest : public TMainWindowTest {
 protected:
  // Every object below `object`, itself included, checked; `where` says which window.
  void Check(TObject& object, const std::string& where) {
    const TAccessibleRole role = AccessibleView::Role(object);
    const TAccessibleStates s = AccessibleView::States(object);
    const std::string name = AccessibleView::Name(object);
    // Check calls itself for the children, so these traces stack up: a failure deep in the tree is
    // reported with each object on the way down from the window's root.
    SCOPED_TRACE(where + ": " + object.ClassInfo().Name + " \"" + name + "\"");
    met_.insert(&object);
    for (const TRoleOfClass& r : kRoles)
      if (r.Is(object)) {
        EXPECT_EQ(role, r.Role) << r.Kind;
        break;
      }
    // These three read as "if the first state is set, the second must be too": asFocused without
    // asFocusable fails, while asFocusable alone passes.
    EXPECT_TRUE(!(s & asFocused) || (s & asFocusable)) << "focused but not focusable";
    EXPECT_TRUE(!(s & asShowing) || (s & asVisible)) << "showing but not visible";
    EXPECT_TRUE(!(s & asChecked) || (s & asCheckable)) << "checked but not checkable";
    if (auto* c = dynamic_cast<TWinControl*>(&object)) {
      // A member of a focus group counts as reached even when Tab passes it by. Reach alone is not
      // enough, as CanFocus must hold as well, but a control that has the focus already must be
      // focusable whatever the other two say.
      const bool reached = c->TabReaches() || c->FocusGroup();
      EXPECT_EQ((s & asFocusable) != 0, c->Focused() || (reached && c->CanFocus()));
      EXPECT_EQ((s & asFocused) != 0, c->Focused());
    }
    if (auto* box = dynamic_cast<TBitCheckBox*>(&object)) {
      EXPECT_EQ((s & asChecked) != 0, box->Checked());
    }
    if (auto* radio = dynamic_cast<TRadioButton*>(&object)) {
      EXPECT_EQ((s & asChecked) != 0, radio->Checked());
    }
    // Checked in one direction only: a disabled control must not be told as enabled, but an
    // enabled one may still lack the state.
    if (auto* control = dynamic_cast<TControl*>(&object); control && !control->Enabled()) {
      EXPECT_FALSE(s & asEnabled);
    }
    if (Worked(role)) {
      EXPECT_FALSE(name.empty()) << "what can be worked has a name";
      EXPECT_FALSE(AccessibleView::Actions(object).empty()) << "and an action";
    }
    // Objects that are not a TControl are exempt, so they may offer actions while not showing.
    if (Is<TControl>(object) && !(s & asShowing)) {
      EXPECT_FALSE(AccessibleView::CanAct(object)) << "acts while it does not show";
    }
    if (role == TAccessibleRole::Label) {
      // The text has to be present, not non-empty: a label whose caption is still blank passes.
      EXPECT_TRUE(AccessibleView::Text(object).has_value());
    }
    if (role == TAccessibleRole::Image) {
      EXPECT_FALSE(AccessibleView::ImageDescription(object).empty());
    }
    if (role == TAccessibleRole::Slider) {
      const auto value = AccessibleView::Value(object);
      // The lines below dereference the value, so a missing one must stop here. ASSERT returns
      // from this call of Check only, and the walk goes on with the caller's next child.
      ASSERT_TRUE(value.has_value());
      EXPECT_LE(value->Minimum, value->Current);
      EXPECT_LE(value->Current, value->Maximum);
    }
    // Links are checked both ways, down through Children and back through Parent, before
    // descending. The Unknown test is made on children, so it does not cover a window's root.
    for (TObject* child : AccessibleView::Children(object)) {
      EXPECT_EQ(AccessibleView::Parent(*child), &object) << "a child names its parent";
      EXPECT_NE(AccessibleView::Role(*child), TAccessibleRole::Unknown);
      Check(*child, where);
    }
  }
  void CheckAll(const std::string& when) {
    // Each walk must find the required objects afresh; leftovers from an earlier one would hide an
    // object that has since dropped out of the tree.
    met_.clear();
    for (TTopWindow* w : TTopWindow::All()) {
      EXPECT_EQ(AccessibleView::Parent(w->Root()), nullptr);
      Check(w->Root(), when);
    }
    // Check can judge only what it reaches, so a tree with a branch missing would pass it. These
    // lookups close that gap, and they hold for the covered window too: discs under the cover must
    // still be in the tree.
    for (const TKeyRow& row : kKeyTable) EXPECT_TRUE(met_.contains(&Disc(row))) << when << row.Disc;
    for (const TObject* o :
         {static_cast<TObject*>(Form().BitCheckBox1), static_cast<TObject*>(Form().Label1),
          static_cast<TObject*>(Form().Menu())})
      EXPECT_TRUE(met_.contains(o)) << when << ": the walk missed " << o->ClassInfo().Name;
  }
  std::set<const TObject*> met_;
};

TEST_F(TAccessibleTreeTest, EveryObjectOfEveryWindowIsWhatItsControlIs) {
  CheckAll("covered");
  Uncover();
  Ui().ShiftTab();  // onto the circle
  Ui().Key(vkReturn);
  Ui().Tab();
  Ui().Tab();
  Ui().Key(vkSpace);  // "play major scale" ticked
  CheckAll("uncovered, C chosen, a box ticked");
  Ui().ChooseMenu("View", "Staff and keyboard");
  // CheckAll walks just the windows that exist, so without this stop a staff window that failed to
  // open would leave the next walk passing without it.
  ASSERT_NE(TStaffWindow::Current(), nullptr);
  CheckAll("with the staff window");
  Ui().ChooseMenu("Help", "Help");
  ASSERT_NE(THelpViewer::Current(), nullptr);
  CheckAll("with the help viewer");
}

}  // namespace
