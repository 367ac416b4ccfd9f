// An error raised inside a handler is shown in an error box and the loop goes on.
#include <gtest/gtest.h>

#include "platform/classes/Exceptions.h"
#include "platform/controls/Panel.h"
#include "tests/harness/Harness.h"

namespace {

class ErrorDisplayTest : public PlatformTest {};

TEST_F(ErrorDisplayTest, HandlerErrorIsShownAndTheLoopCarriesOn) {
  auto* form = new TForm(Application);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  int clicks = 0;
  panel->OnClick = [&](TObject*) {
    if (++clicks == 1) throw EMCIDeviceError("The specified file cannot be played.");
  };
  TUi ui(host(), *form);
  ui.AnswerDialogs();
  ui.Click(*panel);
  ASSERT_EQ(ui.Dialogs().size(), 1u);
  EXPECT_EQ(ui.Dialogs()[0].Title, "Error");
  EXPECT_EQ(ui.Dialogs()[0].Text, "The specified file cannot be played.");
  EXPECT_EQ(Application->ModalForm(), nullptr);

  ui.Click(*panel);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(ui.Dialogs().size(), 1u);
}

TEST_F(ErrorDisplayTest, ClosingTheMainFormEndsTheLoop) {
  TForm* form = nullptr;
  Application->CreateForm(form);
  bool closed = false;
  form->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
  form->Show();
  THostEvent close;
  close.Type = THostEventType::CloseWindow;
  close.Window = form->Window()->HostWindow();
  host().Post(close);
  Application->Run();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(Application->Terminated());
}

}  // namespace
