// What a drag is made of: only the left button starts and ends one, a move counts only
// while the left button is down, and a line drag that never moved gives nothing.
#include <gtest/gtest.h>

#include "tests/controls/SlidePanFixture.h"

namespace {

// Equals the bounds the fixture sets, with right edge 300 and bottom edge 200; a drag that is
// ignored or refused must leave exactly this.
const TRect kStart = Bounds(100, 80, 200, 120);

TEST_F(SlidePanelTest, RightAndMiddleButtonsStartNothing) {
  // Pairs each button with the flag that a move reports while that button is down.
  struct Row {
    TMouseButton button;
    TShiftFlag held;
  };
  const Row buttons[] = {{mbRight, ssRight}, {mbMiddle, ssMiddle}};
  for (TSlideType type : {stLine, stFull}) {
    panel->SetSlideType(type);
    for (const Row& row : buttons) {
      SCOPED_TRACE(testing::Message() << "button " << int(row.button) << ", type " << int(type));
      const TPoint press = OnHandle({3, 3});
      Press(press, row.button);
      EXPECT_EQ(Capture(), nullptr);
      EXPECT_EQ(slide->Parent(), nullptr) << "no drag line";
      EXPECT_FALSE(slide->Visible());
      Ui().Move({press.X + 50, press.Y}, {row.held});
      EXPECT_EQ(panel->BoundsRect(), kStart);
      Release({press.X + 50, press.Y}, row.button);
      EXPECT_EQ(panel->BoundsRect(), kStart);
      Ui().Host().Advance(1000);
    }
  }
}

TEST_F(SlidePanelTest, MovesWithTheLeftButtonUpChangeNothing) {
  const TPoint press = OnHandle({3, 3});
  // None of these states contains ssLeft: no button, another button, and a modifier key alone.
  for (TShiftState up : {TShiftState{}, TShiftState{ssRight}, TShiftState{ssShift}}) {
    Ui().Move(press, up);
    Ui().Move({press.X + 40, press.Y}, up);
  }
  EXPECT_EQ(panel->BoundsRect(), kStart) << "no press at all";

  Press(press);
  Ui().Move({press.X + 40, press.Y}, {});
  EXPECT_EQ(panel->BoundsRect(), kStart) << "a move that says the left button is up";
  // The ignored move did not end the drag. This one shifts the left edge by 40 to 140 while the
  // right edge stays at 300, leaving a width of 160, and it shows before the release because the
  // drag is live.
  MoveHeld({press.X + 40, press.Y});
  EXPECT_EQ(panel->BoundsRect(), Bounds(140, 80, 160, 120));
  Release({press.X + 40, press.Y});
  Ui().Host().Advance(1000);

  // Puts the handle back under `press`, which was worked out for the panel's starting place.
  panel->SetBounds(100, 80, 200, 120);
  panel->SetSlideType(stLine);
  Press(press);
  Ui().Move({press.X + 20, press.Y}, {});
  // The line sits 2 pixels left of the pointer, at 102; had the move counted, it would be at 122.
  EXPECT_EQ(slide->Left(), press.X - 2) << "the line stays";
  Release({press.X + 20, press.Y});
  // The release point itself sets no size: it is 20 pixels from the press, yet without an accepted
  // move the panel keeps its bounds.
  EXPECT_EQ(panel->BoundsRect(), kStart);
}

TEST_F(SlidePanelTest, ReleasingAnotherButtonEndsNoLineDrag) {
  panel->SetSlideType(stLine);
  const TPoint press = OnHandle({3, 3});
  Press(press);
  MoveHeld({press.X + 30, press.Y});
  for (TMouseButton other : {mbRight, mbMiddle}) {
    // Both events come at the line's current place, in the middle of the left drag, and must
    // neither hide the line nor apply its size.
    Ui().Press({press.X + 30, press.Y}, other);
    Ui().Release({press.X + 30, press.Y}, other);
    EXPECT_TRUE(slide->Visible());
    EXPECT_EQ(panel->BoundsRect(), kStart);
    EXPECT_EQ(Capture(), handle) << "the left press still holds the capture";
  }
  Release({press.X + 30, press.Y});
  EXPECT_FALSE(slide->Visible());
  // The 30 pixels of travel are applied only now: left edge 130, width 300 - 130 = 170.
  EXPECT_EQ(panel->BoundsRect(), Bounds(130, 80, 170, 120));
}

// The line drag's release acts only on a line that its press showed.
TEST_F(SlidePanelTest, ALiveDragTurnedIntoALineDragReleasesToNothing) {
  const TPoint press = OnHandle({3, 3});
  Press(press);
  // The press began a live drag and so showed no line. Changing the type afterwards does not bring
  // one up, and the move no longer resizes the panel either.
  panel->SetSlideType(stLine);
  MoveHeld({press.X + 30, press.Y});
  EXPECT_FALSE(slide->Visible());
  Release({press.X + 30, press.Y});
  EXPECT_EQ(panel->BoundsRect(), kStart);
}

// A press anywhere in the handle and a release without a move give back the size at the
// press, whatever the edge.
TEST_F(SlidePanelTest, ALineDragWithoutAMoveLeavesThePanelAsItWas) {
  panel->SetSlideType(stLine);
  Ui();
  for (THandlePosition position : {hpLeft, hpRight, hpTop, hpBottom}) {
    panel->SetHandlePosition(position);
    // The handle is 6 pixels thick, so 0 and 5 are its outermost pixels. A live drag of the right
    // edge would jump to a width of 197 for a press at 0; a line drag adds the travel to the size
    // at the press, so the offset cancels out.
    for (TPoint local : {TPoint{0, 0}, TPoint{3, 3}, TPoint{5, 5}}) {
      SCOPED_TRACE(testing::Message()
                   << "position " << int(position) << ", press at " << local.X << "," << local.Y);
      const TPoint press = OnHandle(local);
      Press(press);
      EXPECT_TRUE(slide->Visible());
      Release(press);
      EXPECT_EQ(panel->BoundsRect(), kStart);
      EXPECT_FALSE(slide->Visible());
      Ui().Host().Advance(1000);
    }
  }
}

TEST_F(SlidePanelTest, TheHandleHoldsTheCaptureFromTheLeftPressToTheLeftRelease) {
  panel->SetSlideType(stLine);
  const TPoint press = OnHandle({3, 3});
  Press(press);
  EXPECT_EQ(Capture(), handle);
  MoveHeld({390, 290});  // over the form, far from the handle
  EXPECT_EQ(slide->Left(), press.X - 2) << "a width of -86 is refused";
  // The refused move left the drag running. At 150 the width would be 304 - 150 = 154, which is
  // accepted, so the line moves to 148; the pointer's height plays no part for a left handle.
  MoveHeld({150, 290});
  EXPECT_EQ(slide->Left(), 148);
  Release({150, 290});
  EXPECT_EQ(Capture(), nullptr);
  EXPECT_EQ(panel->BoundsRect(), Bounds(146, 80, 154, 120)) << "the left edge 2 left of the line";
}

}  // namespace
