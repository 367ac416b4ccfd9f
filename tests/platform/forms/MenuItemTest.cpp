// The menu tree: read from a layout description, handed to the writer, and kept whole
// while items come and go.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/classes/Exceptions.h"
#include "platform/layout/LayoutReader.h"
#include "tests/platform/forms/MenuTestForm.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class MenuItemTest : public MenuTest {
 protected:
  // Returns what the writer would be given for c: its children that are owned by root, in order.
  static std::vector<TComponent*> ChildrenOf(const TComponent& c, const TComponent* root) {
    std::vector<TComponent*> children;
    c.GetChildren(children, root);
    return children;
  }
};

TEST_F(MenuItemTest, DescriptionBuildsTheTreeAndBindsTheCommands) {
  EXPECT_EQ(form->Menu(), form->MainMenu1);
  EXPECT_EQ(form->MainMenu1->Form(), form);
  // The described ClientHeight of 200 does not include the menu bar; the bar, the caption and the
  // frame at top and bottom are added to it.
  EXPECT_EQ(form->Height(), 200 + kMenuBarHeight + kCaptionHeight + 2 * kFrameWidth);
  const TMenuItem& root = *form->MainMenu1->Items();
  ASSERT_EQ(root.Count(), 2);
  EXPECT_EQ(root.Items(0), form->File1);
  EXPECT_EQ(root.Items(1), form->Help1);
  EXPECT_EQ(form->Close1->Parent(), form->File1);
  ASSERT_EQ(form->Help1->Count(), 3);
  EXPECT_EQ(form->Help1->Items(2), form->about1);
  EXPECT_EQ(form->about1->Caption(), "about");
  EXPECT_TRUE(form->about1->Enabled());
  EXPECT_TRUE(form->about1->Visible());
  // Calling Click directly, without mouse or keys, shows that the handler named in the description
  // was bound.
  form->about1->Click();
  EXPECT_THAT(form->Ran, ElementsAre("about1Click"));
}

TEST_F(MenuItemTest, WriterSeesTheItemsOwnedByTheRootInOrder) {
  EXPECT_THAT(ChildrenOf(*form->MainMenu1, form), ElementsAre(form->File1, form->Help1));
  EXPECT_THAT(ChildrenOf(*form->Help1, form),
              ElementsAre(form->message1, form->Help2, form->about1));
  // The items belong to the form, so with another root none of them is listed.
  EXPECT_TRUE(ChildrenOf(*form->Help1, Application).empty());
}

TEST_F(MenuItemTest, ItemOutsideAMenuIsAReadError) {
  TForm other(nullptr);
  try {
    // The misplaced item stands on the third line of this text, counted from 1, which is the line
    // the error must report.
    ReadLayout(other, "Other: TForm {\n  Panel1: TPanel {\n    Item1: TMenuItem { }\n  }\n}\n",
               "bad menu");
    FAIL() << "a menu item inside a panel was accepted";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Line, 3);
    EXPECT_THAT(e.what(), HasSubstr("must lie inside a menu"));
  }
}

TEST_F(MenuItemTest, DestroyedItemLeavesItsParent) {
  // The item is destroyed directly, not removed first, so it has to take itself out of Help's list
  // or a dead pointer would stay there.
  delete form->Help2;
  EXPECT_THAT(ChildrenOf(*form->Help1, form), ElementsAre(form->message1, form->about1));
}

TEST_F(MenuItemTest, ItemsOutliveTheirDestroyedParent) {
  // Parent and owner are different things here: the form owns the items, so destroying Help only
  // detaches them. Their Parent must become null, and they can then be added to another menu.
  delete form->Help1;
  EXPECT_EQ(form->message1->Parent(), nullptr);
  EXPECT_EQ(form->MainMenu1->Items()->Count(), 1);
  form->File1->Add(form->message1);
  EXPECT_EQ(form->message1->Parent(), form->File1);
}

TEST_F(MenuItemTest, AddingMovesAnItemFromItsOldParent) {
  // An item has one parent at a time: Add takes it out of Help, whose count drops from 3 to 2, and
  // puts it after File's existing items.
  form->File1->Add(form->about1);
  EXPECT_EQ(form->Help1->Count(), 2);
  EXPECT_THAT(ChildrenOf(*form->File1, form), ElementsAre(form->Close1, form->about1));
}

TEST_F(MenuItemTest, AnItemCannotHoldItselfOrAnAncestor) {
  EXPECT_THROW(form->File1->Add(form->File1), EInvalidOperation);
  // Close1 lies inside File1, so this would make the tree a loop. The refusal must come before
  // anything is detached, as File1 keeps its old parent.
  EXPECT_THROW(form->Close1->Add(form->File1), EInvalidOperation);
  EXPECT_EQ(form->File1->Parent(), form->MainMenu1->Items());
}

TEST_F(MenuItemTest, ChangedCaptionRepaintsOnlyTheBar) {
  // The new caption may change the width of the title, but the bar's rectangle stays the same, so
  // nothing below it needs painting.
  form->File1->SetCaption("Datei");
  ui->Process();
  EXPECT_THAT(LastPresented(), ElementsAre(BarRect()));
}

TEST_F(MenuItemTest, DestroyedMenuLeavesTheFormWithoutABar) {
  delete form->MainMenu1;
  EXPECT_EQ(form->Menu(), nullptr);
  EXPECT_EQ(form->Window()->ClientTop(), 0);
  // Only the bar's height is taken off the window; the client area keeps its 200.
  EXPECT_EQ(form->Height(), 200 + kCaptionHeight + 2 * kFrameWidth);
  // Without a bar F10 is an ordinary key, so the focused control gets both its press and its
  // release.
  ui->Key(vkF10);
  EXPECT_THAT(form->Keys,
              ElementsAre("down " + std::to_string(vkF10), "up " + std::to_string(vkF10)));
}

}  // namespace
