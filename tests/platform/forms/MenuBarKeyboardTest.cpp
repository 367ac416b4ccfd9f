// The menu bar worked with the keyboard: F10 and Alt, moving along the bar and in a
// menu, choosing, backing out; while it is active the focused control gets no keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/forms/MenuTestForm.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// One row of the table: the keys pressed in turn from an idle bar, then the state expected after
// the last. Name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct TKeyCase {
  const char* Name;
  std::vector<std::string> Keys;
  std::string Selected;  // the selected title's name, "" for none
  bool Open;
  std::string Highlighted;  // the highlighted item's name
  std::vector<std::string> Ran;
  std::vector<std::string> Probe;  // what the focused control got
};
// GoogleTest finds this by the argument's type and uses it in its messages; without it a failing
// case would be shown as raw bytes.
void PrintTo(const TKeyCase& c, std::ostream* os) {
  *os << c.Name;
}

class MenuBarKeyboardTest : public MenuTest, public ::testing::WithParamInterface<TKeyCase> {
 protected:
  // Alt alone is pressed with ssAlt set, as the modifier is down while its own press is reported.
  // Alt+M is a whole chord, with the letter pressed and released while Alt is held.
  void Press(const std::string& key) {
    if (key == "Alt")
      ui->Key(vkMenu, {ssAlt});
    else if (key == "Alt+M")
      ui->Alt('m');
    else
      ui->Key(Code(key));
  }
  // ADD_FAILURE records a misspelt key name but does not leave the function, so a value must still
  // be returned after it.
  static uint16_t Code(const std::string& key) {
    if (key == "F10") return vkF10;
    if (key == "Left") return vkLeft;
    if (key == "Right") return vkRight;
    if (key == "Up") return vkUp;
    if (key == "Down") return vkDown;
    if (key == "Enter") return vkReturn;
    if (key == "Escape") return vkEscape;
    ADD_FAILURE() << "no key " << key;
    return 0;
  }
  // No item gives the same "" that the table uses for none.
  static std::string NameOf(const TMenuItem* item) { return item ? item->Name() : ""; }
};

TEST_P(MenuBarKeyboardTest, KeysMoveTheSelectionAndRunItems) {
  const TKeyCase& c = GetParam();
  // The probe must hold the focus first, or the cases that expect it to get no keys would prove
  // nothing.
  ASSERT_TRUE(form->Probe->Focused());
  for (const std::string& key : c.Keys) Press(key);
  EXPECT_EQ(NameOf(Bar().Selected()), c.Selected);
  EXPECT_EQ(Bar().IsOpen(), c.Open);
  EXPECT_EQ(NameOf(Bar().Highlighted()), c.Highlighted);
  EXPECT_THAT(form->Ran, ElementsAreArray(c.Ran));
  EXPECT_THAT(form->Keys, ElementsAreArray(c.Probe));
}

// The press of Alt still goes to the focused control, because the bar reacts only when Alt is let
// go with nothing in between. That release is kept from the control, so the cases with Alt alone
// expect this one entry and no "up". A second Alt adds nothing, as the bar is active by then.
const std::string kAltDown = "down " + std::to_string(vkMenu);

// Help holds message1, Help2 and about1 in that order. In DownWraps the first Down opens the menu
// on message1, the next two reach Help2 and about1, and the fourth comes round to message1. In the
// Alt+M case the letter, key 77, comes between Alt's press and release, so no title is selected
// and the probe gets the whole chord, with the dialog character in the middle.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuBarKeyboardTest,
    ::testing::Values(
        TKeyCase{"F10SelectsTheFirstTitle", {"F10"}, "File1", false, "", {}, {}},
        TKeyCase{"F10AgainDeselects", {"F10", "F10"}, "", false, "", {}, {}},
        TKeyCase{"AltAloneSelectsTheFirstTitle", {"Alt"}, "File1", false, "", {}, {kAltDown}},
        TKeyCase{"AltAgainDeselects", {"Alt", "Alt"}, "", false, "", {}, {kAltDown}},
        TKeyCase{
            "AltThenEnterOpensFile", {"Alt", "Enter"}, "File1", true, "Close1", {}, {kAltDown}},
        TKeyCase{"RightMovesAlongTheBar", {"F10", "Right"}, "Help1", false, "", {}, {}},
        TKeyCase{"RightWraps", {"F10", "Right", "Right"}, "File1", false, "", {}, {}},
        TKeyCase{"LeftWraps", {"F10", "Left"}, "Help1", false, "", {}, {}},
        TKeyCase{"DownOpensWithTheFirstItem",
                 {"F10", "Right", "Down"},
                 "Help1",
                 true,
                 "message1",
                 {},
                 {}},
        TKeyCase{
            "DownMovesInTheMenu", {"F10", "Right", "Down", "Down"}, "Help1", true, "Help2", {}, {}},
        TKeyCase{"DownWraps",
                 {"F10", "Right", "Down", "Down", "Down", "Down"},
                 "Help1",
                 true,
                 "message1",
                 {},
                 {}},
        TKeyCase{"UpWraps", {"F10", "Right", "Down", "Up"}, "Help1", true, "about1", {}, {}},
        TKeyCase{"RightWithAMenuOpenDropsTheNext",
                 {"F10", "Down", "Right"},
                 "Help1",
                 true,
                 "message1",
                 {},
                 {}},
        TKeyCase{"EnterRunsTheHighlightedItem",
                 {"F10", "Right", "Down", "Down", "Enter"},
                 "",
                 false,
                 "",
                 {"Help2Click"},
                 {}},
        TKeyCase{"EscapeClosesTheMenuBackToTheBar",
                 {"Alt", "Enter", "Escape"},
                 "File1",
                 false,
                 "",
                 {},
                 {kAltDown}},
        TKeyCase{"EscapeTwiceBacksOut",
                 {"Alt", "Enter", "Escape", "Escape"},
                 "",
                 false,
                 "",
                 {},
                 {kAltDown}},
        TKeyCase{"AltLetterIsADialogCharacter",
                 {"Alt+M"},
                 "",
                 false,
                 "",
                 {},
                 {kAltDown, "down 77", "dialog m", "up 77", "up " + std::to_string(vkMenu)}}),
    [](const auto& test) { return std::string(test.param.Name); });

class MenuBarKeysTest : public MenuTest {};

// With Help2 disabled and about1 hidden, message1 is the only item left to stop at, so Down and Up
// both come round to it.
TEST_F(MenuBarKeysTest, DisabledAndHiddenItemsAreSkipped) {
  form->Help2->SetEnabled(false);
  form->about1->SetVisible(false);
  // F10 selects File, Right moves to Help, and Down drops its menu.
  for (uint16_t key : {vkF10, vkRight, vkDown}) ui->Key(key);
  EXPECT_EQ(Bar().Highlighted(), form->message1);
  ui->Key(vkDown);
  EXPECT_EQ(Bar().Highlighted(), form->message1);
  ui->Key(vkUp);
  EXPECT_EQ(Bar().Highlighted(), form->message1);
}

TEST_F(MenuBarKeysTest, TheFocusedControlGetsKeysAgainOnceTheBarIsIdle) {
  ui->Key(vkF10);
  // One Escape is enough here because no menu is open; with one open, the first would only close
  // it.
  ui->Key(vkEscape);
  EXPECT_EQ(Bar().Selected(), nullptr);
  // The same key that would have opened a menu a moment ago now goes to the probe, as a press and
  // a release.
  ui->Key(vkDown);
  EXPECT_THAT(form->Keys,
              ElementsAre("down " + std::to_string(vkDown), "up " + std::to_string(vkDown)));
}

// A letter is swallowed with and without Alt while a title is selected, and it does not move the
// selection.
TEST_F(MenuBarKeysTest, ALetterTypedWhileTheBarIsActiveReachesNoControl) {
  ui->Key(vkF10);
  ui->Type('m');
  ui->Type('m', {ssAlt});
  EXPECT_THAT(form->Keys, IsEmpty());
  EXPECT_EQ(Bar().Selected(), form->File1);
}

// Only a title is selected here and no menu is dropped, so the press does two things: it ends the
// selection and clicks the panel. With a menu open the same press would only close the menu.
TEST_F(MenuBarKeysTest, APressOnTheFormEndsAKeyboardSelectionAndStillReachesTheForm) {
  ui->Key(vkF10);
  ui->Click(*form->Panel1);
  EXPECT_EQ(Bar().Selected(), nullptr);
  EXPECT_THAT(form->Ran, ElementsAre("Panel1Click"));
}

TEST_F(MenuBarKeysTest, AClickBetweenAltsPressAndReleaseKeepsTheBarIdle) {
  // The events are posted by hand because the click has to fall between Alt's press and its
  // release, which ui->Key sends together.
  THostEvent alt;
  alt.Window = form->Window()->HostWindow();
  alt.Type = THostEventType::KeyDown;
  alt.Key = vkMenu;
  alt.Shift = {ssAlt};
  host().Post(alt);
  ui->Click(*form->Panel1);
  // The same event is reused for the release, now without ssAlt since the key is no longer held.
  // The click in between means this release must not select a title as a lone Alt would.
  alt.Type = THostEventType::KeyUp;
  alt.Shift = {};
  host().Post(alt);
  ui->Process();
  EXPECT_EQ(Bar().Selected(), nullptr);
}

TEST_F(MenuBarKeysTest, SelectingWithTheKeyboardRepaintsOnlyTheBar) {
  ui->Key(vkF10);
  EXPECT_THAT(LastPresented(), ElementsAre(BarRect()));
  // This point lies inside the first title, close to its corner and so clear of the caption.
  EXPECT_EQ(PixelAt({1, 2}), ColorToRGB(clHighlight));
  // File is already highlighted, so dropping its menu changes nothing in the bar and only the
  // menu's own rectangle is presented.
  ui->Key(vkDown);
  EXPECT_THAT(LastPresented(), ::testing::UnorderedElementsAre(Bar().OverlayRect()));
  EXPECT_THAT(form->Ran, IsEmpty());
}

}  // namespace
