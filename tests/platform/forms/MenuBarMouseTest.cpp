// The menu bar worked with the mouse: opening, switching, choosing, backing out, and
// what it repaints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/classes/Exceptions.h"
#include "platform/forms/Dialogs.h"
#include "tests/platform/forms/MenuTestForm.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class MenuBarMouseTest : public MenuTest {
 protected:
  // Clicks the title rather than forcing the menu open, so a second call closes the menu again.
  void OpenFile() { ClickAt(Centre(Bar().TitleRect(form->File1))); }
  // An item whose menu is not dropped has an empty row, and a click at its centre would land
  // somewhere unrelated. The assertion leaves only this helper, so the calling test carries on
  // after the failure.
  void ClickItem(const TMenuItem* item) {
    const TRect row = Bar().ItemRect(item);
    ASSERT_FALSE(row.IsEmpty()) << item->Name() << " is not shown";
    ClickAt(Centre(row));
  }
  // Every pixel of r shows the form's own colour.
  void ExpectFormColour(const TRect& r) {
    // Right and Bottom lie just outside the rectangle, so an empty one checks no pixel. The
    // assertion stops at the first wrong pixel instead of reporting thousands.
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        ASSERT_EQ(PixelAt({x, y}), ColorToRGB(clWindow)) << "at " << x << ", " << y;
  }
};

TEST_F(MenuBarMouseTest, PressOnATitleDropsItsMenuUnderItAndRepaintsOnlyBarAndMenu) {
  const TRect title = Bar().TitleRect(form->File1);
  OpenFile();
  EXPECT_EQ(Bar().Selected(), form->File1);
  EXPECT_TRUE(Bar().IsOpen());
  // A menu opened with the mouse starts with nothing highlighted, unlike one opened with the
  // keyboard, which starts on its first item.
  EXPECT_EQ(Bar().Highlighted(), nullptr);
  const TRect drop = Bar().OverlayRect();
  ASSERT_FALSE(drop.IsEmpty());
  EXPECT_EQ(drop.Left, title.Left);
  EXPECT_EQ(drop.Top, kMenuBarHeight);
  // Exactly these two rectangles may be presented, in either order; a repaint of the whole form
  // would fail here.
  EXPECT_THAT(LastPresented(), UnorderedElementsAre(BarRect(), drop));

  // One pixel inside the title shows the highlight, and one past its right edge shows that the
  // highlight stops there.
  EXPECT_EQ(PixelAt({title.Left + 1, title.Top + 2}), ColorToRGB(clHighlight));
  EXPECT_EQ(PixelAt({title.Right + 1, title.Top + 2}), ColorToRGB(clMenu));
  // The raised frame: light outer top-left, dark outer bottom-right; then the menu face.
  EXPECT_EQ(PixelAt({drop.Left, drop.Top}), ColorToRGB(clBtnFace));
  EXPECT_EQ(PixelAt({drop.Left + 1, drop.Top + 1}), ColorToRGB(clBtnHighlight));
  // The rectangle's right and bottom edges are exclusive, so its last pixel is at minus one and
  // the inner ring at minus two.
  EXPECT_EQ(PixelAt({drop.Right - 1, drop.Bottom - 1}), ColorToRGB(clWindowFrame));
  EXPECT_EQ(PixelAt({drop.Right - 2, drop.Bottom - 2}), ColorToRGB(clBtnShadow));
  const TRect row = Bar().ItemRect(form->Close1);
  EXPECT_EQ(row.Height(), 18);
  EXPECT_EQ(PixelAt({row.Left + 1, row.Top + 1}), ColorToRGB(clMenu));
}

TEST_F(MenuBarMouseTest, ClickOnAnItemRunsItOnceAfterTheMenuIsGoneFromTheScreen) {
  OpenFile();
  const TRect drop = Bar().OverlayRect();
  // This handler replaces the one from the layout so that the checks run during the command
  // itself. At that moment the menu must already be closed, while the area it covered is marked
  // for repainting but not yet painted.
  form->Close1->OnClick = [&](TObject*) {
    form->Ran.push_back("Close1Click");
    EXPECT_FALSE(Bar().IsOpen());
    EXPECT_TRUE(form->Window()->HasDirtyRegion()) << "the menu's area awaits its repaint";
  };
  ClickItem(form->Close1);
  EXPECT_THAT(form->Ran, ElementsAre("Close1Click"));
  EXPECT_EQ(Bar().Selected(), nullptr);
  EXPECT_TRUE(Bar().OverlayRect().IsEmpty());
  // After the command, one repaint covers the bar, whose title loses its highlight, and the area
  // the menu left.
  EXPECT_THAT(LastPresented(), UnorderedElementsAre(BarRect(), drop));
  ExpectFormColour(drop);
  EXPECT_EQ(PixelAt({Bar().TitleRect(form->File1).Left + 1, 2}), ColorToRGB(clMenu));
}

TEST_F(MenuBarMouseTest, HoverHighlightsTheItemUnderThePointer) {
  // Help is used because its menu has an item above Help2: the pixel just over the row belongs to
  // message1 and must keep the menu colour.
  ClickAt(Centre(Bar().TitleRect(form->Help1)));
  const TRect row = Bar().ItemRect(form->Help2);
  ui->Move(ui->FromWindow(Centre(row)));
  EXPECT_EQ(Bar().Highlighted(), form->Help2);
  EXPECT_EQ(PixelAt({row.Left + 1, row.Top + 1}), ColorToRGB(clHighlight));
  EXPECT_EQ(PixelAt({row.Left + 1, row.Top - 1}), ColorToRGB(clMenu));
}

TEST_F(MenuBarMouseTest, MovingOntoAnotherTitleWhileOpenDropsThatMenu) {
  OpenFile();
  // File's rectangle is taken now because OverlayRect describes whichever menu is open and will
  // soon give Help's.
  const TRect fileDrop = Bar().OverlayRect();
  // No button is held: with a menu already open, moving onto another title is enough to switch.
  ui->Move(ui->FromWindow(Centre(Bar().TitleRect(form->Help1))));
  EXPECT_EQ(Bar().Selected(), form->Help1);
  EXPECT_TRUE(Bar().IsOpen());
  const TRect helpDrop = Bar().OverlayRect();
  EXPECT_EQ(helpDrop.Left, Bar().TitleRect(form->Help1).Left);
  // What File's menu covered outside Help's is the form again.
  ExpectFormColour({fileDrop.Left, fileDrop.Top, helpDrop.Left, fileDrop.Bottom});
  ClickItem(form->about1);
  EXPECT_THAT(form->Ran, ElementsAre("about1Click"));
}

TEST_F(MenuBarMouseTest, DragFromATitleToAnItemRunsItOnRelease) {
  const TPoint title = Centre(Bar().TitleRect(form->Help1));
  // An item has a row only while its menu is shown, so the menu is opened once to find where Help2
  // will be, then closed by a second click on the title.
  ClickAt(title);
  const TPoint item = Centre(Bar().ItemRect(form->Help2));
  ClickAt(title);
  // The drag must start from an idle bar, or its press would close the menu instead of dropping
  // it.
  ASSERT_EQ(Bar().Selected(), nullptr);
  ui->Drag(ui->FromWindow(title), ui->FromWindow(item));
  EXPECT_THAT(form->Ran, ElementsAre("Help2Click"));
  EXPECT_EQ(Bar().Selected(), nullptr);
}

TEST_F(MenuBarMouseTest, PressOutsideClosesTheMenuAndGoesNowhere) {
  OpenFile();
  // This press is used up by closing the menu. The second click, with the bar idle, shows that the
  // panel does answer when the press reaches it.
  ui->Click(*form->Panel1);
  EXPECT_THAT(form->Ran, IsEmpty());
  EXPECT_EQ(Bar().Selected(), nullptr);
  ui->Click(*form->Panel1);
  EXPECT_THAT(form->Ran, ElementsAre("Panel1Click"));
}

TEST_F(MenuBarMouseTest, PressOnTheOpenTitleClosesItsMenu) {
  OpenFile();
  OpenFile();
  EXPECT_EQ(Bar().Selected(), nullptr);
  EXPECT_FALSE(Bar().IsOpen());
  // Opening a third time shows that closing by the title leaves the bar ready for use.
  OpenFile();
  EXPECT_TRUE(Bar().IsOpen());
}

TEST_F(MenuBarMouseTest, DisabledItemIsNeitherHighlightedNorRun) {
  form->Close1->SetEnabled(false);
  OpenFile();
  ClickItem(form->Close1);
  EXPECT_THAT(form->Ran, IsEmpty());
  // A click on a disabled item is ignored altogether: it neither runs the command nor closes the
  // menu.
  EXPECT_TRUE(Bar().IsOpen());
  EXPECT_EQ(Bar().Highlighted(), nullptr);
}

TEST_F(MenuBarMouseTest, TitleWithoutItemsRunsItselfOnClick) {
  auto* quit = new TMenuItem(form);
  quit->SetCaption("Quit");
  quit->OnClick = [&](TObject*) { form->Ran.push_back("Quit"); };
  // The item is added while the form is already on screen, so the bar has to lay out its titles
  // again and repaint by itself. Being added last, it stands to the right of Help.
  form->MainMenu1->Items()->Add(quit);
  ui->Process();
  EXPECT_THAT(LastPresented(), ElementsAre(BarRect()));
  const TRect title = Bar().TitleRect(quit);
  EXPECT_GT(title.Left, Bar().TitleRect(form->Help1).Left);
  ClickAt(Centre(title));
  EXPECT_THAT(form->Ran, ElementsAre("Quit"));
  // With no menu to drop, the title must not stay selected after its command has run.
  EXPECT_EQ(Bar().Selected(), nullptr);
}

TEST_F(MenuBarMouseTest, HidingTheOpenTitleClosesItsMenu) {
  OpenFile();
  const TRect drop = Bar().OverlayRect();
  // The change comes from code, not from the user, and must still close the menu that hangs from
  // this title.
  form->File1->SetVisible(false);
  ui->Process();
  EXPECT_EQ(Bar().Selected(), nullptr);
  ExpectFormColour(drop);
  // A hidden title takes no room, so Help moves to the left edge.
  EXPECT_EQ(Bar().TitleRect(form->Help1).Left, 0);
}

TEST_F(MenuBarMouseTest, ErrorInACommandIsShownAndTheLoopCarriesOn) {
  form->message1->OnClick = [](TObject*) { throw EInvalidOperation("the command failed"); };
  // The answer must be in place before the command runs, as the error dialog is modal and
  // ChooseMenu gets no further until it is closed.
  ui->AnswerDialogs();
  ui->ChooseMenu("Help", "message");
  ASSERT_EQ(ui->Dialogs().size(), 1u);
  EXPECT_EQ(ui->Dialogs()[0].Title, "Error");
  EXPECT_EQ(ui->Dialogs()[0].Text, "the command failed");
  EXPECT_EQ(Bar().Selected(), nullptr);
  // A second command shows that the exception did not end the event loop or leave the bar stuck.
  ui->ChooseMenu("Help", "about");
  EXPECT_THAT(form->Ran, ElementsAre("about1Click"));
}

TEST_F(MenuBarMouseTest, DialogOpenedByACommandSeesTheFormRepaintedUnderTheMenu) {
  OpenFile();
  const TRect drop = Bar().OverlayRect();
  // MessageDlg runs its own event loop inside the command, so the click below does not finish
  // until the dialog is answered.
  form->Close1->OnClick = [](TObject*) { MessageDlg("hello", mtInformation, mbOK, 0); };
  // Starts as false, so the test also fails if the dialog never appears.
  bool repainted = false;
  ui->AnswerDialogs([&](TForm& dialog) {
    // The two pixels lie just inside opposite corners of the closed menu and must show the form's
    // colour while the dialog is still open, not only after the command returns.
    repainted = PixelAt({drop.Left + 1, drop.Top + 1}) == ColorToRGB(clWindow) &&
                PixelAt({drop.Right - 1, drop.Bottom - 1}) == ColorToRGB(clWindow);
    ui->KeyToDialog(dialog, vkReturn);
  });
  ClickItem(form->Close1);
  EXPECT_TRUE(repainted);
  EXPECT_EQ(ui->Dialogs().size(), 1u);
}

}  // namespace
