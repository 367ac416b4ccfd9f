// The standard message dialog: what it shows, how it is answered, and that it is modal.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Dialogs.h"
#include "tests/harness/Harness.h"

namespace {

using ::testing::ElementsAre;

// The length matters: InformationShowsItsTitleTextAndOneOKButton needs a text too wide for one
// line of 320 pixels, so a short text here would break its height check.
const char* const kText = "grab the bevel near the bottom of the window with the mouse and pull up";

// Gives each test a main form with one panel on it and runs MessageDlg over them. MessageDlg does
// not return until the dialog is closed, so a test looks at the dialog and answers it from a
// callback, copies what it needs into locals, and checks those after Run returns.
class MessageDlgTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // CreateForm fills in main, so it has to come before the panel and the TUi that are built on
    // it.
    Application->CreateForm(main);
    // DialogStandsCentredOverTheMainForm repeats these four numbers in its expected position;
    // change them together.
    main->SetBounds(100, 50, 400, 300);
    panel = new TPanel(main);
    panel->SetParent(main);
    panel->OnClick = [this](TObject*) { ++panelClicks; };
    ui = std::make_unique<TUi>(host(), *main);
  }

  // Runs a dialog whose every idle turn calls `answer` with the dialog.
  int Run(TMsgDlgButtons buttons, std::function<void(TForm&)> answer,
          TMsgDlgType type = mtInformation, const std::string& text = kText) {
    // The callback must be in place before MessageDlg is called, since nothing after that call
    // runs while the dialog is open.
    ui->AnswerDialogs(std::move(answer));
    return MessageDlg(text, type, buttons, 0);
  }

  // Keeps the order of the dialog's controls, so index 0 is the leftmost button and tests can pick
  // buttons by position.
  static std::vector<TButton*> Buttons(const TForm& dialog) {
    std::vector<TButton*> buttons;
    for (int i = 0; i < dialog.ControlCount(); ++i)
      if (auto* b = dynamic_cast<TButton*>(dialog.Control(i))) buttons.push_back(b);
    return buttons;
  }
  // Reads the host's screen, not the state of the controls, so a test sees what was really
  // painted. The coordinates are those of the dialog's window.
  TColor DialogPixel(const TForm& dialog, int x, int y) {
    return PixelToColor(host().ScreenPixel(dialog.Window()->HostWindow(), x, y));
  }
  // Queues a raw host event for the form's window. Nothing happens here yet: the running message
  // loop takes the event up later, so its effect can be seen on the next idle turn at the
  // earliest.
  void Post(TForm& form, THostEventType type, TPoint at = {}) {
    THostEvent e;
    e.Window = form.Window()->HostWindow();
    e.Type = type;
    e.X = at.X;
    e.Y = at.Y;
    // The left button counts as held for the press only; a release or a move carries an empty
    // shift state.
    e.Shift = type == THostEventType::MouseDown ? TShiftState{ssLeft} : TShiftState{};
    host().Post(e);
  }

  TForm* main = nullptr;
  TPanel* panel = nullptr;
  // Counts clicks that reached the panel on the main form, which shows whether input got past the
  // dialog.
  int panelClicks = 0;
  std::unique_ptr<TUi> ui;
};

TEST_F(MessageDlgTest, InformationShowsItsTitleTextAndOneOKButton) {
  int buttonCount = 0;
  TRect ok, label;
  int clientWidth = 0;
  const int result = Run(mbOK, [&](TForm& dialog) {
    const auto buttons = Buttons(dialog);
    buttonCount = static_cast<int>(buttons.size());
    ok = buttons.at(0)->BoundsRect();
    EXPECT_EQ(buttons[0]->Caption(), "OK");
    label = dynamic_cast<TLabel&>(*dialog.FindComponent("Message")).BoundsRect();
    clientWidth = dialog.ClientWidth();
    EXPECT_EQ(dialog.BorderStyle(), bsDialog);
    // Return presses the focused OK button and ends the dialog. Without an answer the loop would
    // go on calling this callback.
    ui->KeyToDialog(dialog, vkReturn);
  });
  EXPECT_EQ(result, mrOk);
  // An assertion, because the next lines index the first entry.
  ASSERT_EQ(ui->Dialogs().size(), 1u);
  EXPECT_EQ(ui->Dialogs()[0].Title, "Information");
  EXPECT_EQ(ui->Dialogs()[0].Text, kText);
  EXPECT_EQ(buttonCount, 1);
  EXPECT_EQ(ok.Width(), 75);
  EXPECT_EQ(ok.Height(), 25);
  // One pixel of tolerance covers an odd amount of free width, which cannot be split evenly.
  EXPECT_NEAR(ok.Left, clientWidth - ok.Right, 1) << "the button is centred";
  // The text wraps beside the symbol, below 320 pixels wide, above the button.
  EXPECT_EQ(label.Left, 12 + 32 + 12);
  EXPECT_LE(label.Width(), 320);
  EXPECT_GT(label.Height(), 20) << "the text wraps onto a second line";
  EXPECT_LT(label.Bottom, ok.Top);
  // Once MessageDlg has returned, no form may be left registered as modal.
  EXPECT_EQ(Application->ModalForm(), nullptr);
}

// An error's text may name several files, each with its folder: all of it shows.
TEST_F(MessageDlgTest, ALongTextIsShownWholeAboveTheButton) {
  std::string text;
  for (int i = 0; i < 12; ++i)
    text += "/usr/share/sounds/sf2/font" + std::to_string(i) + ".sf2 is missing; ";
  // Twelve entries of 44 or 45 characters make 530, so the text is certain to need many lines.
  ASSERT_GT(text.size(), 400u);
  TRect ok, label;
  int clientHeight = 0;
  Run(
      mbOK,
      [&](TForm& dialog) {
        ok = Buttons(dialog).at(0)->BoundsRect();
        label = dynamic_cast<TLabel&>(*dialog.FindComponent("Message")).BoundsRect();
        clientHeight = dialog.ClientHeight();
        ui->KeyToDialog(dialog, vkReturn);
      },
      mtError, text);
  ASSERT_EQ(ui->Dialogs().size(), 1u);
  EXPECT_EQ(ui->Dialogs()[0].Text, text);
  EXPECT_GT(label.Height(), 16 * 8) << "eight lines or more";
  EXPECT_LT(label.Bottom, ok.Top);
  // The dialog has to grow with its text: a fixed height would push the button past the bottom
  // edge.
  EXPECT_LE(ok.Bottom, clientHeight);
}

TEST_F(MessageDlgTest, ButtonsComeInTheirOrderCentredAlongTheBottom) {
  std::vector<std::string> names, captions;
  std::vector<TRect> bounds;
  int clientWidth = 0, clientHeight = 0;
  // The flags are combined in the reverse of the expected order to show that the dialog's own
  // order decides, not the caller's.
  Run(mbHelp | mbCancel | mbOK | mbNo | mbYes, [&](TForm& dialog) {
    for (TButton* b : Buttons(dialog)) {
      names.push_back(b->Name());
      captions.push_back(b->Caption());
      bounds.push_back(b->BoundsRect());
    }
    clientWidth = dialog.ClientWidth();
    clientHeight = dialog.ClientHeight();
    // Escape can close this dialog because Cancel is among its buttons.
    ui->KeyToDialog(dialog, vkEscape);
  });
  EXPECT_THAT(names, ElementsAre("Yes", "No", "OK", "Cancel", "Help"));
  EXPECT_THAT(captions, ElementsAre("&Yes", "&No", "OK", "Cancel", "&Help"));
  ASSERT_EQ(bounds.size(), 5u);
  for (size_t i = 1; i < bounds.size(); ++i) {
    EXPECT_EQ(bounds[i].Top, bounds[0].Top);
    // Each gap is compared with the first one, so the test demands even spacing without fixing its
    // size.
    EXPECT_EQ(bounds[i].Left - bounds[i - 1].Right, bounds[1].Left - bounds[0].Right);
  }
  EXPECT_NEAR(bounds.front().Left, clientWidth - bounds.back().Right, 1);
  EXPECT_EQ(clientHeight - bounds[0].Bottom, 12);
}

// One way of answering a dialog: the buttons it has, the input it gets and the modal result that
// must come back.
struct TAnswerCase {
  const char* Name;
  TMsgDlgButtons Buttons;
  std::vector<std::string> Steps;  // one per idle turn of the dialog
  int Result;
};
// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes of the case.
void PrintTo(const TAnswerCase& c, std::ostream* os) {
  *os << c.Name;
}

class MessageDlgAnswerTest : public MessageDlgTest,
                             public ::testing::WithParamInterface<TAnswerCase> {
 protected:
  // Turns one word of a case into input. "Click" is followed by a component name, so "ClickHelp"
  // clicks the component "Help". A word that matches nothing above is typed as a character, and
  // just its first letter counts.
  void Step(TForm& dialog, const std::string& step) {
    if (step == "Return") return ui->KeyToDialog(dialog, vkReturn);
    if (step == "Space") return ui->KeyToDialog(dialog, vkSpace);
    if (step == "Escape") return ui->KeyToDialog(dialog, vkEscape);
    if (step == "Tab") return ui->KeyToDialog(dialog, vkTab);
    if (step == "Close") return Post(dialog, THostEventType::CloseWindow);
    if (step.starts_with("Click"))
      return ui->ClickToDialog(dialog,
                               *dynamic_cast<TControl*>(dialog.FindComponent(step.substr(5))));
    THostEvent e;
    e.Window = dialog.Window()->HostWindow();
    e.Type = THostEventType::Char;
    e.Char = step.at(0);
    host().Post(e);
  }
};

TEST_P(MessageDlgAnswerTest, AnswerGivesTheModalResult) {
  const TAnswerCase& c = GetParam();
  // Lives outside the callback because it has to survive from one idle turn to the next.
  size_t next = 0;
  const int result = Run(c.Buttons, [&](TForm& dialog) {
    if (next < c.Steps.size()) return Step(dialog, c.Steps[next++]);
    // A dialog that outlives its steps is reported and then closed by hand, otherwise the loop
    // would not end and the test would hang.
    ADD_FAILURE() << "the dialog is still open after every step";
    dialog.Close();
  });
  EXPECT_EQ(result, c.Result);
  // Dialogs() gains one entry for each turn that was answered. For {"Escape", "Return"} the size
  // must be 2: had Escape closed the dialog, it would be 1.
  EXPECT_EQ(ui->Dialogs().size(), c.Steps.size()) << "the dialog closed after the last step";
}

// Where an input must do nothing, a second step closes the dialog: "x" is ignored, then "y" hits
// the accelerator of "&Yes" and gives mrYes. With no buttons asked for, the dialog still gets an
// OK button, which Escape answers.
INSTANTIATE_TEST_SUITE_P(
    Answers, MessageDlgAnswerTest,
    ::testing::Values(
        TAnswerCase{"EnterOnOK", mbOK, {"Return"}, mrOk},
        TAnswerCase{"SpaceOnOK", mbOK, {"Space"}, mrOk},
        TAnswerCase{"EscapeOnOKAlone", mbOK, {"Escape"}, mrOk},
        TAnswerCase{"ClickOnOK", mbOK, {"ClickOK"}, mrOk},
        TAnswerCase{"EscapeChoosesCancel", mbOK | mbCancel, {"Escape"}, mrCancel},
        TAnswerCase{"EnterChoosesTheFirst", mbYes | mbNo | mbCancel, {"Return"}, mrYes},
        TAnswerCase{"EscapeWithoutCancelDoesNothing", mbYes | mbNo, {"Escape", "Return"}, mrYes},
        TAnswerCase{"TabMovesOnToTheNextButton", mbYes | mbNo, {"Tab", "Return"}, mrNo},
        TAnswerCase{"AcceleratorClicksItsButton", mbYes | mbNo, {"n"}, mrNo},
        TAnswerCase{"OtherLettersDoNothing", mbYes | mbNo, {"x", "y"}, mrYes},
        TAnswerCase{"HelpLeavesTheDialogOpen", mbOK | mbHelp, {"ClickHelp", "ClickOK"}, mrOk},
        TAnswerCase{"ClosingTheWindowCancels", mbYes | mbNo, {"Close"}, mrCancel},
        TAnswerCase{"NoButtonsMeansOK", 0, {"Escape"}, mrOk}),
    [](const auto& test) { return std::string(test.param.Name); });

// What a dialog type must show. An empty optional means that the pixel is not checked.
struct TSymbolCase {
  const char* Name;
  TMsgDlgType Type;
  std::string Title;
  // 56 is the 12 pixel margin, the 32 pixel symbol and another 12; without a symbol the text
  // starts at the margin, 12.
  int TextLeft;
  std::optional<TColor> Body;  // at (8, 24) of the symbol
  std::optional<TColor> Mark;  // at (16, 18) of the symbol
};
void PrintTo(const TSymbolCase& c, std::ostream* os) {
  *os << c.Name;
}

class MessageDlgSymbolTest : public MessageDlgTest,
                             public ::testing::WithParamInterface<TSymbolCase> {};

TEST_P(MessageDlgSymbolTest, TypeGivesTitleAndSymbol) {
  const TSymbolCase& c = GetParam();
  // mtCustom has no title of its own and takes the application's, so that has to be known.
  Application->SetTitle("Tonmira");
  int textLeft = 0;
  TColor body = 0, mark = 0;
  Run(
      mbOK,
      [&](TForm& dialog) {
        const auto* text = dynamic_cast<const TLabel*>(dialog.FindComponent("Message"));
        // A missing label gives -1, which fails the comparison below instead of crashing inside
        // the dialog.
        textLeft = text ? text->Left() : -1;
        // The symbol's corner is at (12, 12), so this reads (20, 36) of the dialog, and the next
        // line (28, 30).
        body = DialogPixel(dialog, 12 + 8, 12 + 24);
        mark = DialogPixel(dialog, 12 + 16, 12 + 18);
        ui->KeyToDialog(dialog, vkReturn);
      },
      c.Type, "Short.");
  ASSERT_EQ(ui->Dialogs().size(), 1u);
  EXPECT_EQ(ui->Dialogs()[0].Title, c.Title);
  EXPECT_EQ(textLeft, c.TextLeft);
  if (c.Body) {
    EXPECT_EQ(body, *c.Body);
  }
  if (c.Mark) {
    EXPECT_EQ(mark, *c.Mark);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, MessageDlgSymbolTest,
    ::testing::Values(TSymbolCase{"Information", mtInformation, "Information", 56, clBlue, clWhite},
                      TSymbolCase{"Error", mtError, "Error", 56, clRed, clWhite},
                      TSymbolCase{"Warning", mtWarning, "Warning", 56, clYellow, clBlack},
                      TSymbolCase{"Confirmation", mtConfirmation, "Confirm", 56, clBlue,
                                  std::nullopt},
                      TSymbolCase{"Custom", mtCustom, "Tonmira", 12, std::nullopt, std::nullopt}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(MessageDlgTest, FocusedButtonWearsTheDarkFrameAndFollowsTab) {
  std::vector<TColor> okCorner, cancelCorner;
  int turn = 0;
  Run(mbOK | mbCancel, [&](TForm& dialog) {
    const auto buttons = Buttons(dialog);
    // Both corners are read before the key is sent, so the first entries show OK focused and the
    // second ones show the state after Tab.
    okCorner.push_back(DialogPixel(dialog, buttons[0]->Left(), buttons[0]->Top()));
    cancelCorner.push_back(DialogPixel(dialog, buttons[1]->Left(), buttons[1]->Top()));
    ui->KeyToDialog(dialog, turn++ == 0 ? vkTab : vkEscape);
  });
  // Screen pixels hold plain RGB, so the system colours have to be resolved before they can be
  // compared.
  const TColor dark = ColorToRGB(clWindowFrame), light = ColorToRGB(clBtnHighlight);
  EXPECT_THAT(okCorner, ElementsAre(dark, light));
  EXPECT_THAT(cancelCorner, ElementsAre(light, dark));
}

TEST_F(MessageDlgTest, ButtonPushesInWhileHeldAndClicksOnRelease) {
  std::vector<TColor> inner;
  int turn = 0;
  const int result = Run(mbOK | mbCancel, [&](TForm& dialog) {
    TButton& cancel = *Buttons(dialog)[1];
    // The pixel is read before the event is posted: turn 0 sees the button raised and presses it,
    // turn 1 sees it pushed and releases it, which closes the dialog.
    inner.push_back(DialogPixel(dialog, cancel.Left() + 1, cancel.Top() + 1));
    const TPoint centre{cancel.Left() + 30, cancel.Top() + 12};
    Post(dialog, turn++ == 0 ? THostEventType::MouseDown : THostEventType::MouseUp, centre);
  });
  EXPECT_EQ(result, mrCancel);
  // Raised: the face inside the light edge; pushed (and now focused): the shadow ring.
  EXPECT_THAT(inner, ElementsAre(ColorToRGB(clBtnFace), ColorToRGB(clBtnShadow)));
}

TEST_F(MessageDlgTest, DialogStandsCentredOverTheMainForm) {
  TRect bounds;
  Run(mbOK, [&](TForm& dialog) {
    bounds = dialog.BoundsRect();
    ui->KeyToDialog(dialog, vkReturn);
  });
  // For example, a dialog 300 pixels wide would stand at 100 + (400 - 300) / 2 = 150.
  EXPECT_EQ(bounds.Left, 100 + (400 - bounds.Width()) / 2);
  EXPECT_EQ(bounds.Top, 50 + (300 - bounds.Height()) / 2);
}

TEST_F(MessageDlgTest, OtherWindowsTakeNoInputWhileItRuns) {
  int turn = 0;
  Run(mbOK, [&](TForm& dialog) {
    // The first turn aims a whole click at the panel and leaves the dialog unanswered, so that its
    // loop handles those events before the second turn closes it.
    if (turn++ == 0) {
      const TPoint p = panel->WindowOrigin();
      const TPoint at{p.X + 5, p.Y + 5};
      for (auto type :
           {THostEventType::MouseMove, THostEventType::MouseDown, THostEventType::MouseUp})
        Post(*main, type, at);
      return;
    }
    ui->KeyToDialog(dialog, vkReturn);
  });
  EXPECT_EQ(panelClicks, 0);
  // The same panel does take a click once the dialog is gone, so the zero above is due to the
  // dialog and not to a panel that cannot be clicked.
  ui->Click(*panel);
  EXPECT_EQ(panelClicks, 1);
}

}  // namespace
