// The radio group: its items and choice from code and from layout descriptions, chosen by
// the mouse on a button or its text, by the keyboard as one Tab stop whose arrows choose
// as they go, and by accelerators; the events only the user raises; its etched frame
// and round boxes at 1x and 2x, the focus frame only while keys are in use, and what a
// screen reader learns of it.
#include "platform/controls/RadioGroup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/accessibility/AccessibleView.h"
#include "platform/controls/Button.h"
#include "platform/layout/LayoutReader.h"
#include "platform/layout/LayoutWriter.h"
#include "tests/platform/controls/ControlTest.h"

namespace {

using ::testing::ElementsAre;

// The ampersand before "major" makes m its accelerator, which Alt+M relies on below. The tests
// address these by index 0 to 3, so a change in their number or order changes the expected values
// too.
const std::vector<std::string> kScales = {"&major", "natural minor", "harmonic minor",
                                          "melodic minor"};

// Builds a group of four items with nothing chosen and a button after it in the Tab order. The
// members are public because the lambdas in the test bodies reach them through a RadioGroupTest&,
// where protected access from the derived test class would not compile.
class RadioGroupTest : public ScaledControlTest {
 public:
  void SetUp() override {
    ScaledControlTest::SetUp();
    group = new TRadioGroup(form);
    group->SetParent(form);
    group->SetBounds(10, 10, 160, 110);
    group->SetCaption("&Scale");
    group->SetItems(kScales);
    // The handler records the index as it stands when the event arrives, so the group must have
    // changed its choice before it raises OnClick.
    group->OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, group);
      chosen.push_back(group->ItemIndex());
    };
    after = new TButton(form);
    after->SetParent(form);
    after->SetBounds(10, 130, 75, 25);
  }

  // Looks the button up at each call, so a test that has replaced the items gets the current
  // button and not one it remembered.
  TRadioButton& B(int i) { return group->Button(i); }
  // Where on a button its round box's centre lies, and a point of its caption.
  TPoint BoxCentre(int i) { return Ui().At(B(i), {6, B(i).Height() / 2}); }
  // The round box takes the first 12 pixels of a button, so x = 30 is well clear of it.
  TPoint OnText(int i) { return Ui().At(B(i), {30, B(i).Height() / 2}); }

  TRadioGroup* group = nullptr;
  // The stop that Tab reaches after the group, and a place outside it to release the mouse: the
  // group ends at y = 120 and this begins at 130.
  TButton* after = nullptr;
  std::vector<int> chosen;  // ItemIndex at each OnClick
};

// --- Items and the choice from code ---------------------------------------------------

TEST_P(RadioGroupTest, CodeSetsItemsAndTheChoiceWithinRangeAndRaisesNothing) {
  // An assertion that stops the test, since the loops below index four buttons.
  ASSERT_EQ(group->ButtonCount(), 4);
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_EQ(B(2).Caption(), "harmonic minor");
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(B(i).Checked());

  // With four items the highest index is 3, so 7 is read back as 3, and anything below -1 becomes
  // -1, which means no choice. The last row leaves 3 chosen for the change of items that follows.
  struct {
    int Write, Read;
  } const writes[] = {{2, 2}, {7, 3}, {-5, -1}, {0, 0}, {-1, -1}, {3, 3}};
  for (const auto& w : writes) {
    group->SetItemIndex(w.Write);
    EXPECT_EQ(group->ItemIndex(), w.Read) << "written " << w.Write;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(B(i).Checked(), i == w.Read) << "written " << w.Write;
  }
  // New items keep a choice that is still there and drop one that is not.
  group->SetItems({"a", "b", "c", "d", "e"});
  // The choice is kept by index and not by text: it was "melodic minor" and is now "d".
  EXPECT_EQ(group->ItemIndex(), 3);
  EXPECT_TRUE(B(3).Checked());
  // Three items have no index 3, and the choice becomes -1 instead of moving to the last item. The
  // line break at the end closes "fixed do" and adds no empty fourth item; ItemsText() gives the
  // text back without it.
  group->SetItemsText("English\nGerman\nfixed do\n");
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_THAT(group->Items(), ElementsAre("English", "German", "fixed do"));
  EXPECT_EQ(group->ItemsText(), "English\nGerman\nfixed do");
  Ui().Process();
  EXPECT_TRUE(chosen.empty()) << "only the user raises OnClick";
}

TEST_P(RadioGroupTest, ButtonsFillColumnsTopToBottomInsideTheFrame) {
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(B(i).Left(), B(0).Left());
    EXPECT_EQ(B(i).Top(), B(i - 1).BoundsRect().Bottom) << "each row right below the last";
  }
  // The etched frame is two pixels wide on each side, a shadow line and a highlight line, so the
  // buttons must end before the last two rows.
  EXPECT_LE(B(3).BoundsRect().Bottom, group->Height() - 2);
  EXPECT_GE(B(0).Left(), 2);
  group->SetColumns(2);
  // Four items in two columns make two rows: 0 and 1 fill the first column and 2 starts the
  // second. Filling row by row would put 1 beside 0 instead.
  EXPECT_EQ(B(1).Left(), B(0).Left());
  EXPECT_EQ(B(2).Top(), B(0).Top());
  EXPECT_EQ(B(2).Left(), B(0).BoundsRect().Right);
  EXPECT_LE(B(3).BoundsRect().Right, group->Width() - 2);
}

// --- The mouse ------------------------------------------------------------------------

struct TMouseCase {
  const char* Name;
  // Performs the mouse input. It gets the fixture as an argument, so the table can be built from
  // lambdas that capture nothing.
  std::function<void(TUi&, RadioGroupTest&)> Do;
  // The index expected afterwards; each case starts with 1 chosen.
  int ItemIndex;
  // The expected OnClick log. When it is not empty, the button at ItemIndex must also have the
  // focus.
  std::vector<int> Chosen;
};

TEST_P(RadioGroupTest, TheMouseChoosesByAClickOnAButtonOrItsText) {
  const std::vector<TMouseCase> cases = {
      {"OnTheBox", [](TUi& ui, RadioGroupTest& t) { ui.Click(t.BoxCentre(2)); }, 2, {2}},
      {"OnTheText", [](TUi& ui, RadioGroupTest& t) { ui.Click(t.OnText(3)); }, 3, {3}},
      {"OnTheChosenAgain", [](TUi& ui, RadioGroupTest& t) { ui.Click(t.OnText(1)); }, 1, {}},
      {"TwoQuickClicks",
       [](TUi& ui, RadioGroupTest& t) {
         // Two full clicks with no time between them. The first chooses 0; the second finds it
         // already chosen, so the log holds a single 0.
         ui.Press(t.OnText(0));
         ui.Release(t.OnText(0));
         ui.Press(t.OnText(0));
         ui.Release(t.OnText(0));
       },
       0,
       {0}},
      {"PressedThenSlidOff",
       [](TUi& ui, RadioGroupTest& t) {
         ui.Press(t.OnText(3));
         // The move carries ssLeft because the button is still held. The release then lands on
         // another control, and the press on button 3 comes to nothing.
         ui.Move(ui.At(*t.after), {ssLeft});
         ui.Release(ui.At(*t.after));
       },
       1,
       {}},
      {"OnTheFrame",
       [](TUi& ui, RadioGroupTest& t) {
         ui.Click(ui.At(*t.group, {2, 2}));
       },
       1,
       {}},
      {"WhileDisabled",
       [](TUi& ui, RadioGroupTest& t) {
         t.group->SetEnabled(false);
         ui.Click(t.OnText(3));
       },
       1,
       {}},
  };
  for (const TMouseCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Undoes what the case before left behind, such as the disabled group. The log is cleared last
    // so that it holds only what the case itself raises.
    group->SetEnabled(true);
    group->SetItemIndex(1);
    elsewhere->SetFocus();
    chosen.clear();
    c.Do(Ui(), *this);
    EXPECT_EQ(group->ItemIndex(), c.ItemIndex);
    EXPECT_EQ(chosen, c.Chosen);
    if (!c.Chosen.empty()) {
      EXPECT_TRUE(B(c.ItemIndex).Focused()) << "a click gives the chosen button the focus";
    }
    // Moves the host's clock on between cases, so the next press does not follow this one as
    // closely as the two in TwoQuickClicks do.
    Ui().Host().Advance(1000);
  }
}

// --- The keyboard ---------------------------------------------------------------------

TEST_P(RadioGroupTest, TabComesToTheChosenButtonAndArrowsChooseAsTheyGo) {
  group->SetItemIndex(1);
  // Called for its effect: the form has to be shown before the focus is placed on it.
  Ui();
  elsewhere->SetFocus();
  Ui().Tab();
  ASSERT_TRUE(B(1).Focused()) << "Tab comes to the chosen button";

  // Each row goes on from the one before, starting at 1. Down from 3 wraps to 0 and Up from 0
  // wraps to 3; Right and Left go the same way as Down and Up.
  struct {
    uint16_t Key;
    int ItemIndex;
  } const steps[] = {{vkDown, 2}, {vkRight, 3}, {vkDown, 0}, {vkUp, 3},
                     {vkLeft, 2}, {vkHome, 0},  {vkEnd, 3}};
  std::vector<int> expected;
  for (const auto& s : steps) {
    Ui().Key(s.Key);
    EXPECT_EQ(group->ItemIndex(), s.ItemIndex) << "key " << s.Key;
    EXPECT_TRUE(B(s.ItemIndex).Focused()) << "key " << s.Key;
    // Every step lands on a different button from the last, so each key must add exactly one entry
    // to the log.
    expected.push_back(s.ItemIndex);
  }
  EXPECT_EQ(chosen, expected);

  // The group is one stop: Tab leaves it for the button after it, and Shift+Tab comes
  // back to the chosen one.
  Ui().Tab();
  EXPECT_TRUE(after->Focused());
  Ui().ShiftTab();
  EXPECT_TRUE(B(3).Focused());
  EXPECT_EQ(chosen.size(), expected.size()) << "coming back chooses nothing new";
}

TEST_P(RadioGroupTest, SpaceEnterAndAcceleratorsChooseTheButtonTheyAreFor) {
  Ui();
  elsewhere->SetFocus();
  Ui().Tab();
  ASSERT_TRUE(B(0).Focused()) << "with nothing chosen Tab comes to the first";
  EXPECT_EQ(group->ItemIndex(), -1) << "coming by Tab chooses nothing";
  Ui().Type(' ');
  EXPECT_EQ(group->ItemIndex(), 0);
  // Code puts the choice on 2 and the focus on 3, which leaves Enter an unchosen button to act on.
  group->SetItemIndex(2);
  B(3).SetFocus();
  Ui().Key(vkReturn);
  EXPECT_EQ(group->ItemIndex(), 3);
  // Alt+M from anywhere, and a plain m while no control takes characters.
  elsewhere->SetFocus();
  Ui().Alt('m');
  EXPECT_EQ(group->ItemIndex(), 0);
  EXPECT_TRUE(B(0).Focused());
  EXPECT_THAT(chosen, ElementsAre(0, 3, 0));
  // The group's own accelerator brings the keyboard to the chosen button.
  group->SetItemIndex(2);
  elsewhere->SetFocus();
  // The s comes from the group's caption, "&Scale". The focus goes to button 2, the chosen one,
  // and not to the first.
  Ui().Alt('s');
  EXPECT_TRUE(B(2).Focused());
  EXPECT_THAT(chosen, ElementsAre(0, 3, 0)) << "and chooses nothing";
  group->SetEnabled(false);
  EXPECT_FALSE(B(0).Focused()) << "a disabled group gives up the focus";
  // Code may still set the choice of a disabled group. It is put on 2 because a working Alt+M
  // would move it to 0 and so be noticed.
  group->SetItemIndex(2);
  Ui().Alt('m');
  EXPECT_EQ(group->ItemIndex(), 2) << "a disabled group takes no accelerator";
}

// A handler of the group's click may give it new items, fewer, as many or more, while the
// button whose click raised it runs on: the mouse's release, a key, an accelerator.
TEST_P(RadioGroupTest, ItsOwnClickHandlerMayGiveItNewItems) {
  // Each way ends by choosing index 3, so one set of expectations serves them all.
  const struct {
    const char* Name;
    std::function<void(TUi&, RadioGroupTest&)> Do;
  } ways[] = {
      {"a click", [](TUi& ui, RadioGroupTest& t) { ui.Click(t.OnText(3)); }},
      {"the space bar",
       [](TUi& ui, RadioGroupTest& t) {
         t.B(3).SetFocus();
         ui.Type(' ');
       }},
      {"an arrow",
       [](TUi& ui, RadioGroupTest& t) {
         // The focus is on 2 while the choice is still 0. The arrow counts from the focused button
         // and so reaches 3; from the chosen one it would reach 1.
         t.B(2).SetFocus();
         ui.Key(vkDown);
       }},
      {"an accelerator", [](TUi& ui, RadioGroupTest&) { ui.Alt('d'); }},
  };
  // Two, four and six items against a choice of 3: the first list has no such index and drops the
  // choice, while the other two keep it.
  const std::vector<std::vector<std::string>> itemLists = {
      {"English", "German"}, {"I", "II", "III", "IV"}, {"C", "D", "E", "F", "G", "A"}};
  for (const auto& way : ways)
    for (const auto& items : itemLists) {
      SCOPED_TRACE(std::string(way.Name) + ", " + std::to_string(items.size()) + " items");
      // The "&d" at index 3 is what Alt+D answers to. Starting from 0 makes the way under test a
      // real change.
      group->SetItems({"a", "b", "c", "&d"});
      group->SetItemIndex(0);
      chosen.clear();
      bool relabelled = false;
      group->OnClick = [&](TObject*) {
        chosen.push_back(group->ItemIndex());
        // std::exchange returns the old flag while setting it, so only the first click of a pass
        // replaces the items. The clicks and keys further down run the same handler but leave the
        // new list alone.
        if (!std::exchange(relabelled, true)) group->SetItems(items);
      };
      way.Do(Ui(), *this);
      Ui().Process();
      // One entry even when two items remain and the choice falls to -1: losing a choice because
      // its item went is not a click.
      EXPECT_THAT(chosen, ElementsAre(3));
      // These stop the test on a mismatch, because the loop below uses one index for the items,
      // the children and the buttons.
      ASSERT_EQ(group->Items(), items);
      ASSERT_EQ(group->ButtonCount(), static_cast<int>(items.size()));
      const std::vector<TObject*> children = AccessibleView::Children(*group);
      ASSERT_EQ(children.size(), items.size()) << "a reader sees only the items' buttons";
      for (size_t i = 0; i < items.size(); ++i) {
        const int b = static_cast<int>(i);
        EXPECT_EQ(children[i], &B(b));
        EXPECT_EQ(B(b).Caption(), items[i]);
        EXPECT_EQ(B(b).Checked(), b == 3) << "the choice stays while its item is there";
      }
      EXPECT_EQ(group->ItemIndex(), items.size() > 3 ? 3 : -1);
      // The new last button answers the mouse, and the keyboard goes among the new ones.
      const int last = group->ButtonCount() - 1;
      // The last index is 1, 3 or 5. With four items it is chosen already, and the click must
      // still bring the focus to it.
      Ui().Click(OnText(last));
      EXPECT_EQ(group->ItemIndex(), last);
      EXPECT_TRUE(B(last).Focused());
      Ui().Key(vkHome);
      EXPECT_EQ(group->ItemIndex(), 0);
      EXPECT_TRUE(B(0).Focused());
      Ui().Host().Advance(1000);
    }
}

// --- Painting -------------------------------------------------------------------------

TEST_P(RadioGroupTest, RoundSunkenBoxesWithTheDotOnTheChosenDrawnSharpAtEveryScale) {
  group->SetItemIndex(1);
  // The box is 12 pixels high and centred in the button: in a button 17 high it would start at row
  // (17 - 12) / 2 = 2.
  const int top = (B(0).Height() - 12) / 2;
  // Takes y from the top of the box, so the rows below hold whatever the height of the button.
  auto at = [&](int i, int x, int y) { return Ui().Pixel(B(i), x, top + y); };
  // Button 0 is not chosen and button 1 is. The ring is the same in both, and the rows read here
  // miss the dot.
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    // Down the box's middle column: shadow, frame, the white inside, face, highlight.
    EXPECT_EQ(at(i, 6, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(at(i, 6, 1), ColorToRGB(clWindowFrame));
    EXPECT_EQ(at(i, 6, 3), ColorToRGB(clWindow));
    EXPECT_EQ(at(i, 6, 10), ColorToRGB(clBtnFace));
    EXPECT_EQ(at(i, 6, 11), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(at(i, 0, 0), ColorToRGB(group->Color())) << "the corner is outside the circle";
  }
  EXPECT_EQ(at(1, 5, 5), ColorToRGB(clWindowText)) << "the chosen one's dot";
  EXPECT_EQ(at(0, 5, 5), ColorToRGB(clWindow));
  const TRect box = {0, top, 12, top + 12};
  // At 1x a window pixel is a single screen pixel, so there is nothing finer to find.
  if (GetParam() > 1) {
    EXPECT_GT(FinerPixels(B(1), box), 0) << "the circles are drawn at the screen's resolution";
  }

  // Disabled: the inside and the dot turn grey.
  group->SetEnabled(false);
  Ui().Process();
  EXPECT_EQ(at(0, 5, 5), ColorToRGB(clBtnFace));
  EXPECT_EQ(at(1, 5, 5), ColorToRGB(clGrayText));
}

TEST_P(RadioGroupTest, AnEtchedFrameRunsThroughTheCaptionsMiddleAndBehindNoText) {
  // With no items there are no buttons, so what is captured is the frame, the caption and the face
  // behind them.
  group->SetItems({});
  const std::vector<TColor> shown = Capture(*group);
  const int w = group->Width(), h = group->Height();
  // The capture is row by row, so pixel (x, y) is at y * w + x: with w = 160, (6, 3) is entry 486.
  auto px = [&](int x, int y) { return shown[static_cast<size_t>(y * w + x)]; };
  // Find the frame's top line at the right, where no caption stands.
  int frameTop = -1;
  for (int y = 0; y < h && frameTop < 0; ++y)
    if (px(w - 10, y) == ColorToRGB(clBtnShadow)) frameTop = y;
  // Also stops the test when no line was found, since a frameTop of -1 would index before the
  // start of the capture.
  ASSERT_GT(frameTop, 2) << "the frame starts at the caption's middle";
  EXPECT_EQ(px(w - 10, frameTop + 1), ColorToRGB(clBtnHighlight)) << "etched";
  // On each side the shadow line comes first and the highlight follows one pixel to the right or
  // below, at the far edges too.
  EXPECT_EQ(px(0, h / 2), ColorToRGB(clBtnShadow));
  EXPECT_EQ(px(1, h / 2), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(px(w / 2, h - 2), ColorToRGB(clBtnShadow));
  EXPECT_EQ(px(w / 2, h - 1), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(px(w - 2, h / 2), ColorToRGB(clBtnShadow));
  EXPECT_EQ(px(w - 1, h / 2), ColorToRGB(clBtnHighlight));
  // Along the caption the line gives way to the face, from 2 pixels before the text.
  EXPECT_EQ(px(6, frameTop), ColorToRGB(clBtnFace));
  // The text starts at x = 8 and the gap at 6, so column 5 is the last to show the line.
  EXPECT_EQ(px(5, frameTop), ColorToRGB(clBtnShadow));
  // The frame runs through the middle of the caption, so the caption reaches down to about twice
  // frameTop. Each comparison adds 0 or 1 to the count.
  int captionInk = 0;
  for (int y = 0; y < 2 * frameTop; ++y)
    for (int x = 8; x < 40; ++x) captionInk += px(x, y) == ColorToRGB(clBtnText);
  EXPECT_GT(captionInk, 0);
}

TEST_P(RadioGroupTest, TheFocusFrameSurroundsTheCaptionOnlyWhileKeysAreInUse) {
  group->SetItemIndex(2);
  // Button 2 is chosen already, so the click only moves the focus. The picture taken after it is
  // the plain one for the comparison.
  Ui().Click(OnText(2));
  ASSERT_TRUE(B(2).Focused());
  const std::vector<TColor> byMouse = Capture(B(2));
  Ui().Key(vkShift);
  EXPECT_EQ(Capture(B(2)), byMouse) << "a modifier alone is no sign of keyboard use";
  // End goes to 3 and Up comes back to 2. Choice and focus are then as they were after the click,
  // and only the focus frame can differ.
  Ui().Key(vkEnd);
  Ui().Key(vkUp);
  ASSERT_TRUE(B(2).Focused());
  const std::vector<TColor> byKeys = Capture(B(2));
  const TRect frame = B(2).FocusCueRect();
  EXPECT_TRUE(HasFocusFrame(B(2), byKeys, byMouse, frame));
  // The frame holds all of the caption's ink and none of the box.
  EXPECT_GE(frame.Left, 12);
  // The ink is looked for in the picture without the focus frame, so the dots are not mistaken for
  // text; starting at column 12 leaves out the box.
  const int w = B(2).Width();
  for (int y = 0; y < B(2).Height(); ++y)
    for (int x = 12; x < w; ++x)
      if (byMouse[static_cast<size_t>(y * w + x)] == ColorToRGB(clBtnText)) {
        EXPECT_TRUE(frame.Contains({x, y})) << "ink at (" << x << ", " << y << ")";
      }
}

// --- A screen reader ------------------------------------------------------------------

TEST_P(RadioGroupTest, AScreenReaderSeesCheckableButtonsWhoseActionChooses) {
  group->SetItemIndex(1);
  Ui();
  // The accelerator mark is left out of the name: "&Scale" is read as "Scale".
  EXPECT_EQ(AccessibleView::Name(*group), "Scale");
  const std::vector<TObject*> children = AccessibleView::Children(*group);
  ASSERT_EQ(children.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(children[i], &B(i));
    const TAccessibleStates states = AccessibleView::States(B(i));
    EXPECT_TRUE(states & asCheckable);
    EXPECT_EQ((states & asChecked) != 0, i == 1) << i;
  }
  EXPECT_EQ(AccessibleView::Name(B(0)), "major");
  EXPECT_EQ(AccessibleView::Role(*group), TAccessibleRole::Panel);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(AccessibleView::Role(B(i)), TAccessibleRole::RadioButton);
    // A button's single relation lists the whole group, the button itself included, in item order.
    const std::vector<TAccessibleRelation> relations = AccessibleView::Relations(B(i));
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(relations[0].Type, TAccessibleRelationType::MemberOf);
    EXPECT_THAT(relations[0].Targets, ElementsAre(&B(0), &B(1), &B(2), &B(3)));
  }

  const std::vector<TAccessibleAction> actions = AccessibleView::Actions(B(3));
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].Name, "click");
  // Running the action counts as the user's doing, so OnClick is logged, unlike after
  // SetItemIndex(). It also takes the check from button 1.
  actions[0].Do();
  EXPECT_EQ(group->ItemIndex(), 3);
  EXPECT_THAT(chosen, ElementsAre(3));
  EXPECT_TRUE(AccessibleView::States(B(3)) & asChecked);
  EXPECT_FALSE(AccessibleView::States(B(1)) & asChecked);

  group->SetEnabled(false);
  EXPECT_FALSE(AccessibleView::CanAct(B(0)));
}

// Runs each TEST_P above twice, at 1x and at 2x.
INSTANTIATE_TEST_SUITE_P(Scales, RadioGroupTest, ::testing::Values(1, 2), ScaleName);

// --- Layout descriptions --------------------------------------------------------------

class RadioGroupLayoutTest : public ControlTest {};

TEST_F(RadioGroupLayoutTest, ADescriptionGivesItemsAndChoiceInEitherOrderAndIsWrittenBack) {
  form->SetName("Form1");
  // Scale gives ItemIndex before Items and Names gives it after. An index applied at once to a
  // group still empty would be cut to -1, so it has to last until the items are there. In the raw
  // string \n stays a backslash and an n, which the reader turns into the break between items.
  ReadLayout(*form, R"(Form1: TForm {
  Scale: TRadioGroup {
    Left: 10
    Width: 160
    Height: 110
    Caption: "&Scale"
    ItemIndex: 2
    Items: "major\nnatural minor\nharmonic minor\nmelodic minor"
    TabOrder: 0
  }
  Names: TRadioGroup {
    Top: 120
    Width: 230
    Height: 50
    Columns: 3
    Items: "English\nGerman\nfixed do"
    ItemIndex: 1
  }
})",
             "test");
  auto* scale = dynamic_cast<TRadioGroup*>(form->FindComponent("Scale"));
  auto* names = dynamic_cast<TRadioGroup*>(form->FindComponent("Names"));
  ASSERT_NE(scale, nullptr);
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(scale->ButtonCount(), 4);
  EXPECT_EQ(scale->ItemIndex(), 2);
  EXPECT_TRUE(scale->Button(2).Checked());
  EXPECT_EQ(names->ItemIndex(), 1);
  EXPECT_EQ(names->Columns(), 3);
  // Three items in three columns leave one row, so the first two buttons share their top.
  EXPECT_EQ(names->Button(1).Top(), names->Button(0).Top());

  // Written back, the buttons are no components of the description: the items are.
  const std::string text = WriteLayout(*form);
  EXPECT_EQ(text.find("TRadioButton"), std::string::npos) << text;
  // The written text still calls its form Form1; renaming this one leaves the name free for the
  // copy.
  form->SetName("Original");
  auto* copy = new TForm(Application);
  ReadLayout(*copy, text, "written");
  auto* read = dynamic_cast<TRadioGroup*>(copy->FindComponent("Scale"));
  ASSERT_NE(read, nullptr) << text;
  EXPECT_EQ(read->Items(), scale->Items());
  EXPECT_EQ(read->ItemIndex(), 2);
  // The ampersand has to survive writing and reading, or the copy would lose its accelerator.
  EXPECT_EQ(read->Caption(), "&Scale");
}

}  // namespace
