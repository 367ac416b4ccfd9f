// The bitmap check box under real input: mouse clicks, the space bar and its accelerator.
#include <gtest/gtest.h>

#include "tests/controls/BtChkBoxFixture.h"

namespace {

// What the click handler saw when it ran.
struct TClickSeen {
  TCheckBoxState State;
  // Tells the order of events: false means that OnClick ran before the click moved the focus to
  // the box.
  bool Focused;
  friend bool operator==(const TClickSeen&, const TClickSeen&) = default;
};

// The focus starts on a panel that takes no characters, so typed letters are offered to
// the form's controls as accelerators.
class BitCheckBoxInput : public BitCheckBoxTest {
 protected:
  // The form is shown before the panel takes the focus, and Process lets the change settle before
  // a test begins. The handler replaces the one from the base fixture, so these tests count clicks
  // by the size of `seen`.
  void SetUp() override {
    BitCheckBoxTest::SetUp();
    panel->SetTabStop(true);
    box->SetCaption("play &major scale");
    box->OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, box);
      seen.push_back({box->State(), box->Focused()});
    };
    Ui();
    panel->SetFocus();
    Ui().Process();
  }

  // A second box whose accelerator is the same letter, placed after the first.
  TBitCheckBox* AddMinorBox() {
    // Starts at x 160, clear of the first box, which ends at 153. Being made later, it is offered
    // the accelerator after `box`.
    auto* other = new TBitCheckBox(form);
    other->SetParent(form);
    other->SetBounds(160, 8, 145, 17);
    other->SetCaption("play &minor scale");
    return other;
  }

  std::vector<TClickSeen> seen;
};

// --- Mouse ---------------------------------------------------------------------------

TEST_F(BitCheckBoxInput, ClickAdvancesTheStateRaisesOnClickThenTakesTheFocus) {
  // From unchecked, two states alternate, while AllowGrayed puts grayed between unchecked and
  // checked. The last entry of each list shows the cycle starting again.
  const struct {
    bool AllowGrayed;
    std::vector<TCheckBoxState> States;
  } cases[] = {
      {false, {cbChecked, cbUnchecked, cbChecked}},
      {true, {cbGrayed, cbChecked, cbUnchecked, cbGrayed}},
  };
  for (const auto& c : cases) {
    box->SetState(cbUnchecked);
    box->SetAllowGrayed(c.AllowGrayed);
    for (size_t i = 0; i < c.States.size(); ++i) {
      // The previous click left the focus on the box; without this the handler would see Focused
      // as true from the second click on.
      panel->SetFocus();
      seen.clear();
      Ui().Click(*box);
      EXPECT_EQ(box->State(), c.States[i])
          << "click " << i + 1 << ", AllowGrayed " << c.AllowGrayed;
      EXPECT_EQ(seen, (std::vector<TClickSeen>{{c.States[i], false}}))
          << "one OnClick, after the state changed and before the focus moved";
      EXPECT_TRUE(box->Focused());
    }
  }
}

TEST_F(BitCheckBoxInput, BoxThatCannotTakeTheFocusAfterItsClickLeavesTheFocusAlone) {
  // The handler disables the box in the middle of its own click, after the state has changed and
  // before the focus would move. The toggle stands, and the panel keeps the focus.
  box->OnClick = [this](TObject*) { box->SetEnabled(false); };
  Ui().Click(*box);
  EXPECT_EQ(box->State(), cbChecked);
  EXPECT_TRUE(panel->Focused());
}

TEST_F(BitCheckBoxInput, FastDoubleClickTogglesTwiceWithTwoClickEvents) {
  Ui().DoubleClick(*box);
  EXPECT_EQ(box->State(), cbUnchecked);
  // The second click finds the box already focused, because the first one moved the focus there
  // after its OnClick.
  EXPECT_EQ(seen, (std::vector<TClickSeen>{{cbChecked, false}, {cbUnchecked, true}}));
}

// The box is 145 by 17, so x 170 lies beyond its right edge and y 30 below its bottom. Points are
// relative to the box in all three gestures.
TEST_F(BitCheckBoxInput, PressAndReleaseMustBothBeOnTheControl) {
  const struct {
    const char* Gesture;
    TPoint Press, Release;
  } cases[] = {
      {"press inside, release outside", {20, 8}, {170, 8}},
      {"press inside, release below", {20, 8}, {20, 30}},
      {"press outside, release inside", {170, 8}, {20, 8}},
  };
  for (const auto& c : cases) {
    Ui().Move(Ui().At(*box, c.Press));
    Ui().Press(Ui().At(*box, c.Press));
    // The left button is passed as held, which makes this a drag and not a plain move.
    Ui().Move(Ui().At(*box, c.Release), {ssLeft});
    Ui().Release(Ui().At(*box, c.Release));
    // Time moves on before the checks, so a click that arrived late would be caught too.
    Ui().Host().Advance(1000);
    EXPECT_EQ(box->State(), cbUnchecked) << c.Gesture;
    EXPECT_TRUE(seen.empty()) << c.Gesture;
  }
  // Shows that none of the broken gestures left a half-finished press behind.
  Ui().Click(*box);
  EXPECT_EQ(box->State(), cbChecked) << "a whole click afterwards still toggles once";
}

TEST_F(BitCheckBoxInput, OtherButtonsDoNotClick) {
  Ui().Click(Ui().At(*box), mbRight);
  EXPECT_EQ(box->State(), cbUnchecked);
  EXPECT_TRUE(seen.empty());
}

// --- Keyboard ------------------------------------------------------------------------

TEST_F(BitCheckBoxInput, SpaceBarClicksUnlessOnKeyPressClearsIt) {
  // OnKeyPress gets the character by reference and runs before the box looks at it. Setting it to
  // 0 swallows the space, and turning 'x' into a space makes the box click.
  const struct {
    const char* Handler;
    TKeyPressEvent OnKeyPress;
    char Typed;
    bool Clicks;
  } cases[] = {
      {"none", nullptr, ' ', true},
      {"none", nullptr, 'x', false},
      {"clears", [](TObject*, char& key) { key = 0; }, ' ', false},
      {"turns x into a space", [](TObject*, char& key) { key = key == 'x' ? ' ' : key; }, 'x',
       true},
  };
  for (const auto& c : cases) {
    box->SetState(cbUnchecked);
    // Assigned in each round, so that nullptr also removes the handler of the round before.
    box->OnKeyPress = c.OnKeyPress;
    box->SetFocus();
    // Cleared last, so anything raised by the preceding state or focus change is not counted as a
    // click.
    seen.clear();
    Ui().Type(c.Typed);
    EXPECT_EQ(box->State(), c.Clicks ? cbChecked : cbUnchecked)
        << "handler " << c.Handler << ", typed '" << c.Typed << "'";
    EXPECT_EQ(seen.size(), c.Clicks ? 1u : 0u) << "handler " << c.Handler;
  }
}

// The same plain 'm' toggles the box when typed on the panel, which takes no characters. The
// focused box takes the character itself, so it is never offered as an accelerator.
TEST_F(BitCheckBoxInput, PlainLetterOnTheFocusedBoxIsNoAccelerator) {
  box->SetFocus();
  Ui().Type('m');
  EXPECT_EQ(box->State(), cbUnchecked);
}

// Differs from a mouse click in two ways: the focus moves as part of the toggle, and OnClick stays
// silent.
TEST_F(BitCheckBoxInput, AcceleratorTakesTheFocusAndTogglesWithoutAClickEvent) {
  const struct {
    const char* How;
    std::function<void(TUi&)> Type;
  } cases[] = {
      {"Alt+M", [](TUi& ui) { ui.Alt('m'); }},
      {"plain m", [](TUi& ui) { ui.Type('m'); }},
      {"plain M", [](TUi& ui) { ui.Type('M', {ssShift}); }},
  };
  for (const auto& c : cases) {
    box->SetState(cbUnchecked);
    // Each accelerator leaves the focus on the box, and from there a plain letter would no longer
    // work.
    panel->SetFocus();
    c.Type(Ui());
    EXPECT_EQ(box->State(), cbChecked) << c.How;
    EXPECT_TRUE(box->Focused()) << c.How;
    EXPECT_TRUE(seen.empty()) << c.How;
  }
}

// Letter case does not matter: "&Major" answers to 'm'. In "M&aj&or" only 'a' counts, as the
// second ampersand is ignored, and an ampersand at the end claims nothing.
TEST_F(BitCheckBoxInput, AcceleratorIsTheCharacterAfterTheFirstAmpersand) {
  const struct {
    const char* Caption;
    char Typed;
    bool Claims;
  } cases[] = {
      {"play &major scale", 'm', true},
      {"play &major scale", 'a', false},
      {"&Major", 'm', true},
      {"M&aj&or", 'a', true},
      {"M&aj&or", 'o', false},
      {"play major scale", 'm', false},
      {"Major&", 'm', false},
      {"&", 'm', false},
  };
  for (const auto& c : cases) {
    box->SetState(cbUnchecked);
    box->SetCaption(c.Caption);
    panel->SetFocus();
    Ui().Alt(c.Typed);
    EXPECT_EQ(box->State(), c.Claims ? cbChecked : cbUnchecked)
        << "\"" << c.Caption << "\", Alt+" << c.Typed;
  }
}

// Both captions mark 'm', so a character passed on after being claimed would check the second box
// as well.
TEST_F(BitCheckBoxInput, ClaimedAcceleratorGoesNoFurther) {
  TBitCheckBox* other = AddMinorBox();
  Ui().Alt('m');
  EXPECT_EQ(box->State(), cbChecked);
  EXPECT_EQ(other->State(), cbUnchecked);
}

TEST_F(BitCheckBoxInput, BoxThatCannotTakeTheFocusLeavesTheAcceleratorToOthers) {
  const struct {
    const char* Why;
    std::function<void(TBitCheckBox&)> Make;
  } cases[] = {
      {"disabled", [](TBitCheckBox& b) { b.SetEnabled(false); }},
      {"hidden", [](TBitCheckBox& b) { b.SetVisible(false); }},
  };
  for (const auto& c : cases) {
    // A new second box for each case, deleted at the end of the round: one left over would answer
    // to 'm' too and could take it before the new one.
    TBitCheckBox* other = AddMinorBox();
    // Undoes the round before; otherwise the hidden case would run on a box that is still
    // disabled, and would not show which of the two made it refuse.
    box->SetEnabled(true);
    box->SetVisible(true);
    c.Make(*box);
    Ui().Alt('m');
    EXPECT_EQ(box->State(), cbUnchecked) << c.Why;
    EXPECT_EQ(other->State(), cbChecked) << c.Why << ": the next box takes it";
    EXPECT_TRUE(other->Focused()) << c.Why;
    delete other;
  }
}

// Claiming and toggling are separate steps. The box takes the character and asks for the focus,
// but OnEnter hands the focus straight back to the panel, so the toggle does not happen and the
// second box is not asked either.
TEST_F(BitCheckBoxInput, AcceleratorClaimedWithoutToggleWhenTheFocusDoesNotStay) {
  TBitCheckBox* other = AddMinorBox();
  box->OnEnter = [this](TObject*) { panel->SetFocus(); };
  Ui().Alt('m');
  EXPECT_EQ(box->State(), cbUnchecked) << "its window does not hold the focus";
  EXPECT_EQ(other->State(), cbUnchecked) << "yet the character was claimed";
  EXPECT_TRUE(panel->Focused());
}

}  // namespace
