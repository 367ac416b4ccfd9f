// Drags of the handle with real press, move and release events, for every handle
// position and slide type: which sizes a move accepts, and where the panel ends up.
#include <gtest/gtest.h>

#include "tests/controls/SlidePanFixture.h"

namespace {

const char* PositionName(THandlePosition p) {
  static const char* const names[] = {"hpLeft", "hpRight", "hpTop", "hpBottom"};
  return names[p];
}

// One press at (3, 3) of the handle, one move along the drag axis to `pointer` (a form
// client coordinate), one release there.
struct DragRow {
  THandlePosition position;
  TSlideType type;
  int16_t minSize;
  int16_t maxSize;
  int pointer;
  int size;  // width or height after the release; 200 or 120 when the move was refused
  const char* what;
};

// The press points are (104, 84) on a left or top handle, (296, 84) on a right one and
// (104, 196) on a bottom one. A left or top drag keeps the far edge (300 or 200) and moves
// the near edge by the pointer's travel: 304 - x across, 204 - y down. A right or bottom
// line drag adds the travel to the size at the press: x - 96, y - 76. A right or bottom
// live drag puts the far edge 4 pixels beyond the pointer, x + 4 - 100 and y + 4 - 80,
// which comes to the same for a press 3 pixels into the handle.
const DragRow kRows[] = {
    {hpLeft, stLine, 40, 160, 204, 100, "within the limits"},
    {hpLeft, stLine, 40, 160, 264, 40, "size == MinSize"},
    {hpLeft, stLine, 40, 160, 265, 200, "size MinSize - 1"},
    {hpLeft, stLine, 40, 160, 144, 160, "size == MaxSize"},
    {hpLeft, stLine, 40, 160, 143, 200, "size MaxSize + 1"},
    {hpLeft, stLine, 40, 0, 3, 301, "P.X == 1"},
    {hpLeft, stLine, 40, 0, 2, 200, "P.X == 0"},
    {hpLeft, stFull, 40, 160, 204, 100, "within the limits"},
    {hpLeft, stFull, 40, 160, 264, 40, "size == MinSize"},
    {hpLeft, stFull, 40, 160, 265, 200, "size MinSize - 1"},
    {hpLeft, stFull, 40, 160, 144, 160, "size == MaxSize"},
    {hpLeft, stFull, 40, 160, 143, 200, "size MaxSize + 1"},
    {hpLeft, stFull, 40, 0, 3, 301, "P.X == 1"},
    {hpLeft, stFull, 40, 0, 2, 200, "P.X == 0"},

    {hpRight, stLine, 40, 160, 196, 100, "within the limits"},
    {hpRight, stLine, 40, 160, 136, 40, "size == MinSize"},
    {hpRight, stLine, 40, 160, 135, 200, "size MinSize - 1"},
    {hpRight, stLine, 40, 160, 256, 160, "size == MaxSize"},
    {hpRight, stLine, 40, 160, 257, 200, "size MaxSize + 1"},
    {hpRight, stLine, 40, 0, 401, 305, "P.X == PW - 6 - 2 - 1"},
    {hpRight, stLine, 40, 0, 402, 200, "P.X == PW - 6 - 2"},
    {hpRight, stFull, 40, 160, 196, 100, "within the limits"},
    {hpRight, stFull, 40, 160, 136, 40, "size == MinSize"},
    {hpRight, stFull, 40, 160, 135, 200, "size MinSize - 1"},
    {hpRight, stFull, 40, 160, 256, 160, "size == MaxSize"},
    {hpRight, stFull, 40, 160, 257, 200, "size MaxSize + 1"},
    {hpRight, stFull, 40, 0, 403, 307, "P.X == PW - 6 - 1"},
    {hpRight, stFull, 40, 0, 404, 200, "P.X == PW - 6"},

    {hpTop, stLine, 40, 160, 104, 100, "within the limits"},
    {hpTop, stLine, 40, 160, 164, 40, "size == MinSize"},
    {hpTop, stLine, 40, 160, 165, 120, "size MinSize - 1"},
    {hpTop, stLine, 40, 160, 44, 160, "size == MaxSize"},
    {hpTop, stLine, 40, 160, 43, 120, "size MaxSize + 1"},
    {hpTop, stLine, 40, 0, 3, 201, "P.Y == 1"},
    {hpTop, stLine, 40, 0, 2, 120, "P.Y == 0"},
    {hpTop, stFull, 40, 160, 104, 100, "within the limits"},
    {hpTop, stFull, 40, 160, 164, 40, "size == MinSize"},
    {hpTop, stFull, 40, 160, 165, 120, "size MinSize - 1"},
    {hpTop, stFull, 40, 160, 44, 160, "size == MaxSize"},
    {hpTop, stFull, 40, 160, 43, 120, "size MaxSize + 1"},
    {hpTop, stFull, 40, 0, 3, 201, "P.Y == 1"},
    {hpTop, stFull, 40, 0, 2, 120, "P.Y == 0"},

    {hpBottom, stLine, 40, 160, 176, 100, "within the limits"},
    {hpBottom, stLine, 40, 160, 116, 40, "size == MinSize"},
    {hpBottom, stLine, 40, 160, 115, 120, "size MinSize - 1"},
    {hpBottom, stLine, 40, 160, 236, 160, "size == MaxSize"},
    {hpBottom, stLine, 40, 160, 237, 120, "size MaxSize + 1"},
    {hpBottom, stLine, 40, 0, 321, 245, "P.Y == PH - 6 - 2 - 1"},
    {hpBottom, stLine, 40, 0, 322, 120, "P.Y == PH - 6 - 2"},
    {hpBottom, stFull, 40, 160, 176, 100, "within the limits"},
    {hpBottom, stFull, 40, 160, 116, 40, "size == MinSize"},
    {hpBottom, stFull, 40, 160, 115, 120, "size MinSize - 1"},
    {hpBottom, stFull, 40, 160, 236, 160, "size == MaxSize"},
    {hpBottom, stFull, 40, 160, 237, 120, "size MaxSize + 1"},
    {hpBottom, stFull, 40, 0, 323, 247, "P.Y == PH - 6 - 1"},
    {hpBottom, stFull, 40, 0, 324, 120, "P.Y == PH - 6"},
};

// The bounds that a drag giving `size` leaves: the edge opposite the handle stays put.
TRect BoundsAfter(THandlePosition position, int size) {
  switch (position) {
    case hpLeft:
      return {300 - size, 80, 300, 200};
    case hpRight:
      return {100, 80, 100 + size, 200};
    case hpTop:
      return {100, 200 - size, 300, 200};
    case hpBottom:
      break;
  }
  return {100, 80, 300, 80 + size};
}

TEST_F(SlidePanelTest, OneMoveAcceptsExactlyTheSizesAndPointsWithinTheLimits) {
  ASSERT_EQ(form->Width(), kPW);
  ASSERT_EQ(form->Height(), kPH);
  Ui();
  for (const DragRow& row : kRows) {
    SCOPED_TRACE(testing::Message()
                 << PositionName(row.position) << ", " << (row.type == stLine ? "stLine" : "stFull")
                 << ", " << row.what << ": pointer at " << row.pointer);
    panel->SetBounds(100, 80, 200, 120);
    panel->SetHandlePosition(row.position);
    panel->SetSlideType(row.type);
    panel->SetMinSize(row.minSize);
    panel->SetMaxSize(row.maxSize);
    Ui().Process();
    const TPoint press = OnHandle({3, 3});
    const bool across = row.position == hpLeft || row.position == hpRight;
    const TPoint to = across ? TPoint{row.pointer, press.Y} : TPoint{press.X, row.pointer};
    const bool accepted = row.size != (across ? 200 : 120);

    Press(press);
    MoveHeld(to);
    if (row.type == stLine) {
      EXPECT_EQ(panel->BoundsRect(), Bounds(100, 80, 200, 120)) << "a line drag waits";
      EXPECT_TRUE(slide->Visible());
      const int lineAt = (accepted ? row.pointer : (across ? press.X : press.Y)) - 2;
      EXPECT_EQ(across ? slide->Left() : slide->Top(), lineAt);
    }
    Release(to);
    EXPECT_EQ(panel->BoundsRect(), BoundsAfter(row.position, row.size));
    EXPECT_FALSE(slide->Visible());
    Ui().Host().Advance(1000);
  }
}

// With stFull a right or bottom edge lands 4 pixels beyond the pointer at the first move,
// so a press away from PointerOffset plus the frame (3 pixels from the handle's inner
// side) makes the panel jump by the difference.
TEST_F(SlidePanelTest, FarEdgeLiveDragJumpsByThePressOffsetInTheHandle) {
  struct Row {
    THandlePosition position;
    int inward;  // distance of the press from the handle's inner side
    int size;    // right (bottom) edge at pointer + 4, less Left (Top)
  };
  const Row rows[] = {
      {hpRight, 0, 197},  {hpRight, 2, 199},  {hpRight, 3, 200},
      {hpRight, 5, 202},  {hpBottom, 0, 117}, {hpBottom, 1, 118},
      {hpBottom, 3, 120}, {hpBottom, 4, 121}, {hpBottom, 5, 122},
  };
  Ui();
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message()
                 << PositionName(row.position) << ", " << row.inward << " pixels in");
    panel->SetBounds(100, 80, 200, 120);
    panel->SetHandlePosition(row.position);
    Ui().Process();
    const TPoint local = row.position == hpRight ? TPoint{row.inward, 50} : TPoint{50, row.inward};
    const TPoint p = OnHandle(local);
    Press(p);
    MoveHeld(p);
    Release(p);
    const TRect expected = row.position == hpRight ? Bounds(100, 80, p.X + 4 - 100, 120)
                                                   : Bounds(100, 80, 200, p.Y + 4 - 80);
    EXPECT_EQ(panel->BoundsRect(), expected);
    EXPECT_EQ(row.position == hpRight ? panel->Width() : panel->Height(), row.size);
    Ui().Host().Advance(1000);
  }
}

// A drag one pixel at a time: the panel follows every accepted move and, past a limit,
// stays at the last accepted size; the handle holds the capture while the pointer is
// far from it.
TEST_F(SlidePanelTest, LiveDragFollowsThePointerAndStopsAtTheLastAcceptedSize) {
  panel->SetMinSize(40);
  panel->SetMaxSize(160);
  const TPoint press = OnHandle({3, 3});  // (104, 84)
  Press(press);
  EXPECT_EQ(Capture(), handle);
  for (int x = press.X + 1; x <= 280; ++x) {
    MoveHeld({x, 20});
    // Refused until the size comes down to MaxSize, then followed down to MinSize.
    const int size = x < 144 ? 200 : std::max(304 - x, 40);
    ASSERT_EQ(panel->BoundsRect(), Bounds(300 - size, 80, size, 120)) << "pointer at " << x;
  }
  EXPECT_EQ(Capture(), handle);
  for (int x = 280; x >= 100; --x) MoveHeld({x, 250});
  EXPECT_EQ(panel->BoundsRect(), Bounds(140, 80, 160, 120)) << "MaxSize holds";
  Release({100, 250});
  EXPECT_EQ(Capture(), nullptr);
  MoveHeld({200, 250});
  EXPECT_EQ(panel->BoundsRect(), Bounds(140, 80, 160, 120)) << "the capture ended";
}

TEST_F(SlidePanelTest, LiveDragOfTheTopEdgeFollowsThePointer) {
  panel->SetHandlePosition(hpTop);
  // 3 pixels below the top edge: the top follows the pointer at y - 3.
  Press(OnHandle({100, 2}));
  for (int y = 82; y >= 10; --y) MoveHeld({150, y});
  EXPECT_EQ(panel->BoundsRect(), Bounds(100, 7, 200, 193));
  for (int y = 10; y <= 300; ++y) MoveHeld({150, y});
  EXPECT_EQ(panel->BoundsRect(), Bounds(100, 192, 200, 8)) << "down to the default minimum";
  Release({150, 300});
}

}  // namespace
