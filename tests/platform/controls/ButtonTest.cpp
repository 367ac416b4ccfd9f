// The push button as a general control: clicked by the mouse, Space, Enter and its
// accelerator; its raised, pushed and disabled faces at 1x and 2x; its focus frame only
// while the keyboard is in use (a dialog's buttons show it always); its modal result
// reaching the form it sits on from a layout description; and what a screen reader
// learns of it.
#include "platform/controls/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/accessibility/AccessibleView.h"
#include "platform/classes/ClassBuilder.h"
#include "platform/controls/Panel.h"
#include "platform/layout/LayoutReader.h"
#include "tests/platform/controls/ControlTest.h"

namespace {

class ButtonTest : public ScaledControlTest {
 protected:
  void SetUp() override {
    ScaledControlTest::SetUp();
    button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(20, 20, 75, 25);
    button->SetCaption("&Play");
    button->OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, button);
      ++clicks;
    };
  }

  TColor At(int x, int y) { return Ui().Pixel(*button, x, y); }

  TButton* button = nullptr;
  int clicks = 0;
};

struct TGesture {
  const char* Name;
  std::function<void(TUi&, TButton&)> Do;
  int Clicks;
};

const TGesture kGestures[] = {
    {"MouseClick", [](TUi& ui, TButton& b) { ui.Click(b); }, 1},
    {"QuickClicksAreEachAClick",
     [](TUi& ui, TButton& b) {
       ui.Press(ui.At(b));
       ui.Release(ui.At(b));
       ui.Press(ui.At(b));
       ui.Release(ui.At(b));
     },
     2},
    {"PressThenSlideOff",
     [](TUi& ui, TButton& b) {
       ui.Press(ui.At(b));
       ui.Move(ui.At(b, {-10, -10}), {ssLeft});
       ui.Release(ui.At(b, {-10, -10}));
     },
     0},
    {"SpaceClicksOnItsRelease",
     [](TUi& ui, TButton& b) {
       b.SetFocus();
       ui.Type(' ');
     },
     1},
    {"Enter",
     [](TUi& ui, TButton& b) {
       b.SetFocus();
       ui.Key(vkReturn);
     },
     1},
    {"Accelerator", [](TUi& ui, TButton&) { ui.Alt('p'); }, 1},
    {"OtherKeysDoNothing",
     [](TUi& ui, TButton& b) {
       b.SetFocus();
       ui.Key(vkRight);
       ui.Type('x');
     },
     0},
    {"DisabledTakesNothing",
     [](TUi& ui, TButton& b) {
       b.SetEnabled(false);
       ui.Click(b);
       ui.Alt('p');
     },
     0},
};

TEST_P(ButtonTest, GesturesClickAsAPushButtonDoes) {
  for (const TGesture& g : kGestures) {
    SCOPED_TRACE(g.Name);
    clicks = 0;
    button->SetEnabled(true);
    Ui();
    elsewhere->SetFocus();
    g.Do(Ui(), *button);
    EXPECT_EQ(clicks, g.Clicks);
    EXPECT_FALSE(button->Pushed()) << "the button springs back";
    Ui().Host().Advance(1000);
  }
}

TEST_P(ButtonTest, RaisedPushedAndDisabledFacesFillWholeSquares) {
  const int w = button->Width(), h = button->Height();
  // Raised: a light top-left and a dark bottom-right ring around the face.
  EXPECT_EQ(At(0, 0), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(At(w - 1, h - 1), ColorToRGB(clWindowFrame));
  EXPECT_EQ(At(1, 1), ColorToRGB(clBtnFace));
  EXPECT_EQ(At(w - 2, h - 2), ColorToRGB(clBtnShadow));
  EXPECT_EQ(FinerPixels(*button, {0, 0, w, 2}), 0) << "the bevel's rows are whole squares";
  if (GetParam() > 1) {
    EXPECT_GT(FinerPixels(*button, {2, 2, w - 2, h - 2}), 0)
        << "the caption is drawn at the screen's resolution";
  }

  // Held by the mouse it is pushed: a dark frame (it has the focus now) and a shadow ring.
  Ui().Press(Ui().At(*button));
  EXPECT_EQ(At(0, 0), ColorToRGB(clWindowFrame));
  EXPECT_EQ(At(1, 1), ColorToRGB(clBtnShadow));
  EXPECT_EQ(At(2, 2), ColorToRGB(clBtnFace));
  Ui().Release(Ui().At(*button));
  EXPECT_EQ(At(1, 1), ColorToRGB(clBtnHighlight)) << "raised again, inside the dark frame";

  // Disabled, its caption is grey and nothing of it is black but the bevel.
  elsewhere->SetFocus();
  button->SetEnabled(false);
  const std::vector<TColor> shown = Capture(*button);
  int grey = 0, black = 0;
  for (int y = 2; y < h - 2; ++y)
    for (int x = 2; x < w - 2; ++x) {
      const TColor c = shown[static_cast<size_t>(y * w + x)];
      grey += c == ColorToRGB(clGrayText);
      black += c == ColorToRGB(clBtnText);
    }
  EXPECT_GT(grey, 0);
  EXPECT_EQ(black, 0);
}

TEST_P(ButtonTest, FocusFrameShowsOnlyWhileTheKeyboardIsInUse) {
  const TRect frame = {4, 4, button->Width() - 4, button->Height() - 4};
  Ui();
  elsewhere->SetFocus();
  Ui().Tab();
  ASSERT_TRUE(button->Focused());
  const std::vector<TColor> byKeyboard = Capture(*button);

  // A click gives it the focus too, but the window is worked with the mouse now.
  Ui().Click(*button);
  ASSERT_TRUE(button->Focused());
  const std::vector<TColor> byMouse = Capture(*button);
  EXPECT_TRUE(HasFocusFrame(*button, byKeyboard, byMouse, frame));

  // A dialog's button shows where Enter and Space go, also to the mouse.
  button->SetAlwaysShowsFocus(true);
  EXPECT_TRUE(HasFocusFrame(*button, Capture(*button), byMouse, frame));
  Ui().Key(vkTab);
  Ui().Key(vkTab, {ssShift});
  EXPECT_TRUE(HasFocusFrame(*button, Capture(*button), byMouse, frame))
      << "drawn once, not once by the button and once by the window";
}

// The default button wears its dark frame while no other button has the focus, wherever
// in the window that button stands and wherever the focus comes from.
TEST_P(ButtonTest, TheDefaultButtonWearsItsFrameExactlyWhileNoOtherButtonHasTheFocus) {
  button->SetDefault(true);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetBounds(120, 10, 100, 50);
  auto* other = new TButton(form);
  other->SetParent(panel);
  other->SetBounds(10, 10, 75, 25);
  const struct {
    const char* Step;
    TWinControl* Focus;
    bool Frame;
  } steps[] = {
      {"a control that is no button", elsewhere, true},
      {"another button, from a control", other, false},
      {"back to the control", elsewhere, true},
      {"the default button itself", button, true},
      {"another button, from a button", other, false},
      {"the default button again", button, true},
      {"the control, from the default button", elsewhere, true},
  };
  Ui();
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Step);
    s.Focus->SetFocus();
    ASSERT_TRUE(s.Focus->Focused());
    Ui().Process();
    EXPECT_EQ(At(0, 0), ColorToRGB(s.Frame ? clWindowFrame : clBtnHighlight));
  }
}

TEST_P(ButtonTest, ScreenReaderSeesAPushButtonWhoseActionClicks) {
  Ui();
  EXPECT_EQ(AccessibleView::Role(*button), TAccessibleRole::PushButton);
  EXPECT_EQ(AccessibleView::Name(*button), "Play");
  const std::vector<TAccessibleAction> actions = AccessibleView::Actions(*button);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].Name, "click");
  EXPECT_TRUE(AccessibleView::CanAct(*button));
  actions[0].Do();
  EXPECT_EQ(clicks, 1);
  button->SetEnabled(false);
  EXPECT_FALSE(AccessibleView::CanAct(*button));
  EXPECT_FALSE(AccessibleView::States(*button) & asEnabled);
}

INSTANTIATE_TEST_SUITE_P(Scales, ButtonTest, ::testing::Values(1, 2), ScaleName);

// A form made from a layout description, as a window of the program is.
class TButtonForm : public TForm {
  TM_CLASS_INFO
 public:
  explicit TButtonForm(TComponent* owner) : TForm(owner) {
    Methods().Add("PlayClick", this, &TButtonForm::PlayClick);
  }
  void PlayClick(TObject*) { ++plays; }
  int plays = 0;
};

const TClassInfo& TButtonForm::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TButtonForm>("TButtonForm", &TForm::StaticClass()).Build();
  return info;
}

class ButtonLayoutTest : public PlatformTest {};

TEST_F(ButtonLayoutTest, ADescribedButtonClicksAndAnswersTheModalFormItSitsOn) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  TUi ui(host(), *main);
  auto* form = new TButtonForm(Application);
  ReadLayout(*form, R"(
ButtonForm: TButtonForm {
  ClientWidth: 200
  ClientHeight: 100
  Bar: TPanel {
    Width: 200
    Height: 40
    Play: TButton {
      Left: 8
      Top: 8
      Caption: "&Play"
      ModalResult: mrOk
      TabOrder: 0
      OnClick: PlayClick
    }
    Stop: TButton {
      Left: 90
      Top: 8
      Caption: "&Stop"
      Enabled: false
    }
  }
})",
             "test");
  auto* play = dynamic_cast<TButton*>(form->FindComponent("Play"));
  auto* stop = dynamic_cast<TButton*>(form->FindComponent("Stop"));
  ASSERT_NE(play, nullptr);
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(play->Width(), 75);
  EXPECT_EQ(play->Height(), 25);
  EXPECT_EQ(play->ModalResult(), mrOk);
  EXPECT_TRUE(play->TabStop());
  EXPECT_FALSE(stop->Enabled());

  int turns = 0;
  ui.AnswerDialogs([&](TForm& shown) {
    EXPECT_EQ(&shown, form);
    if (turns++ == 0) ui.ClickToDialog(shown, *play);
  });
  // The button sits on a panel, not on the form: the result finds its way up.
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->plays, 1);
}

}  // namespace
