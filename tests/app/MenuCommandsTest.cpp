// The menu commands, chosen on the real menu bar: the two information dialogs, the help
// viewer at the help file's contents page (and the viewer's own message for a file it
// cannot read), and closing the window, by the menu and by the window's own close.
#include <filesystem>

#include "platform/controls/Label.h"
#include "platform/forms/Menus.h"
#include "platform/help/HelpPageView.h"
#include "platform/help/HelpViewer.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/TempFolder.h"

namespace {

class TMenuCommandsTest : public TMainWindowTest {
 protected:
  void SetUp() override {
    TMainWindowTest::SetUp();
    // Watches the close handler that the layout bound, and still runs it.
    TCloseEvent bound = Form().OnClose;
    Form().OnClose = [this, bound](TObject* sender, TCloseAction& action) {
      ++closeHandlerRuns_;
      bound(sender, action);
    };
  }

  int CloseHandlerRuns() const { return closeHandlerRuns_; }

  // The window still answers: a double click on G fills the fields.
  void ExpectWindowStillWorks() {
    EXPECT_FALSE(Application->Terminated());
    Uncover();
    DoubleClickDisc(*FindKeyRow("Panel2"));
    EXPECT_EQ(Form().Label1->Caption(), "1# f");
  }

 private:
  int closeHandlerRuns_ = 0;
};

TEST_F(TMenuCommandsTest, MessageShowsHowToUncoverTheCircle) {
  Ui().AnswerDialogs();
  Ui().ChooseMenu("Help", "message");
  ASSERT_EQ(Ui().Dialogs().size(), 1u);
  EXPECT_EQ(Ui().Dialogs()[0].Title, "Information");
  EXPECT_EQ(Ui().Dialogs()[0].Text,
            "grab the bevel near the bottom of the window with the mouse and pull up");
  EXPECT_EQ(Application->ModalForm(), nullptr);
  ExpectWindowStillWorks();
}

TEST_F(TMenuCommandsTest, AboutShowsTheTitleFollowedByTheMakersNotice) {
  Ui().AnswerDialogs();
  Ui().ChooseMenu("Help", "about");
  ASSERT_EQ(Ui().Dialogs().size(), 1u);
  EXPECT_EQ(Ui().Dialogs()[0].Title, "Information");
  const std::string& text = Ui().Dialogs()[0].Text;
  EXPECT_TRUE(text.starts_with("Tonmira\n")) << text;
  EXPECT_GT(text.size(), std::string("Tonmira\n").size() + 20) << "a notice follows the title";
}

TEST_F(TMenuCommandsTest, HelpOpensTheViewerAtTheHelpFilesContentsPage) {
  Ui().ChooseMenu("Help", "Help");
  EXPECT_EQ(Application->HelpFile(), "tonmira.HLP");
  const THelpViewer* viewer = THelpViewer::Current();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->Visible());
  EXPECT_FALSE(viewer->IsModal());
  ASSERT_TRUE(viewer->Page().HasFile());
  EXPECT_EQ(viewer->Page().Topic().Id, viewer->Page().File().Contents().Id);
  ExpectWindowStillWorks();
}

TEST_F(TMenuCommandsTest, HelpFileThatCannotBeReadGivesTheViewersMessageAndNoCrash) {
  // The current folder is searched first, its letter case ignored: an empty file there
  // is the help file the viewer finds, and cannot read.
  const TCurrentFolder current;
  current.Folder().Write("TONMIRA.HLP", "");
  Ui().AnswerDialogs();
  Ui().ChooseMenu("Help", "Help");
  ASSERT_EQ(Ui().Dialogs().size(), 1u);
  EXPECT_EQ(Ui().Dialogs()[0].Title, "Error");
  EXPECT_TRUE(Ui().Dialogs()[0].Text.starts_with("Cannot show the help file"))
      << Ui().Dialogs()[0].Text;
  EXPECT_EQ(THelpViewer::Current(), nullptr);
  ExpectWindowStillWorks();
}

TEST_F(TMenuCommandsTest, CloseRunsTheCloseHandlerAndEndsTheProgram) {
  // F10 selects File, Down opens it with Close highlighted, Return runs Close.
  Ui().Key(vkF10);
  Ui().Key(vkDown);
  Ui().Key(vkReturn);
  EXPECT_EQ(CloseHandlerRuns(), 1);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(Form().Visible());
}

TEST_F(TMenuCommandsTest, WindowsOwnCloseTakesTheSameRoad) {
  THostEvent close;
  close.Type = THostEventType::CloseWindow;
  close.Window = Form().Window()->HostWindow();
  host().Post(close);
  Ui().Process();
  EXPECT_EQ(CloseHandlerRuns(), 1);
  EXPECT_TRUE(Application->Terminated());
}

// As a SIGTERM does, with a message box up that the program then never sees closed.
TEST_F(TMenuCommandsTest, TheSessionsEndTakesTheSameRoadEvenFromAMessageBox) {
  bool boxShown = false;
  Ui().AnswerDialogs([&](TForm&) {
    boxShown = true;
    host().Post({.Type = THostEventType::Quit});
  });
  Ui().ChooseMenu("Help", "message");
  EXPECT_TRUE(boxShown);
  EXPECT_EQ(Application->ModalForm(), nullptr);
  EXPECT_EQ(CloseHandlerRuns(), 1);
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(TMenuCommandsTest, MessageLoopEndsWhenCloseIsChosen) {
  host().OnIdle = [this] { Get<TMenuItem>("Close1").Click(); };
  Application->Run();
  EXPECT_EQ(CloseHandlerRuns(), 1);
  EXPECT_TRUE(Application->Terminated());
}

}  // namespace
