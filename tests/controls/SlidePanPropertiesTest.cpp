// A new slide panel's handle and drag line, the handle's place, look and cursor for each
// setting, and the published properties as a layout description reads and writes them.
#include <gtest/gtest.h>

#include "platform/classes/Exceptions.h"
#include "platform/layout/LayoutReader.h"
#include "platform/layout/LayoutWriter.h"
#include "tests/controls/SlidePanFixture.h"

namespace {

// The panel is built on the stack with no owner, a parent or a form, so what is checked here comes
// from its constructor alone.
TEST_F(SlidePanelTest, ANewPanelHasARaisedSplitHandleOnItsLeftEdge) {
  TSlidePanel fresh(nullptr);
  EXPECT_EQ(fresh.BoundsRect(), Bounds(0, 0, 185, 41));
  EXPECT_EQ(fresh.BevelOuter(), bvRaised);
  EXPECT_EQ(fresh.HandlePosition(), hpLeft);
  EXPECT_EQ(fresh.SlideType(), stFull);
  EXPECT_EQ(fresh.MinSize(), 8);
  EXPECT_EQ(fresh.MaxSize(), 0);
  EXPECT_TRUE(fresh.HandleVisible());
  EXPECT_EQ(fresh.Version(), "");

  const TPanel& h = *fresh.HandlePanel();
  EXPECT_EQ(h.Owner(), &fresh);
  EXPECT_EQ(h.Parent(), &fresh);
  EXPECT_EQ(h.Align(), alLeft);
  // The default 185 x 41 panel less a 1-pixel frame on each side leaves a height of 39. The width
  // of 6 is a 1-pixel border and a 1-pixel bevel on both sides of a 2-pixel core.
  EXPECT_EQ(h.BoundsRect(), Bounds(1, 1, 6, 39)) << "inside the 1-pixel bevel";
  EXPECT_EQ(h.BevelOuter(), bvNone);
  EXPECT_EQ(h.BevelInner(), bvRaised);
  EXPECT_EQ(h.BevelWidth(), 1);
  EXPECT_EQ(h.BorderWidth(), 1);
  EXPECT_EQ(h.Cursor(), crHSplit);
  EXPECT_EQ(h.Color(), clBtnFace);
  EXPECT_EQ(h.Caption(), "");
  EXPECT_TRUE(h.Visible());

  const TSlide& line = *fresh.Slide();
  EXPECT_EQ(line.Owner(), &fresh);
  // The panel owns the line from the start, but the line has no parent and is hidden until a press
  // in stLine mode puts it on the form.
  EXPECT_EQ(line.Parent(), nullptr);
  EXPECT_FALSE(line.Visible());
  EXPECT_EQ(line.BevelOuter(), bvNone);
  EXPECT_EQ(line.BevelInner(), bvNone);
  EXPECT_EQ(line.Color(), clBlack);
  EXPECT_EQ(line.Width(), 4);
}

TEST_F(SlidePanelTest, TheHandleLiesAlongTheChosenEdgeInsideTheFrame) {
  struct Row {
    THandlePosition position;
    TAlign align;
    TRect bounds;  // in the panel, whose frame is 1 pixel wide
    TCursor cursor;
  };
  // hpLeft comes last because the panel starts there and writing the current value does nothing;
  // in this order every row is a real change. With the panel at 200 x 120, the bottom handle
  // starts at 120 - 1 - 6 = 113 and the right one at 200 - 1 - 6 = 193.
  const Row rows[] = {
      {hpBottom, alBottom, Bounds(1, 113, 198, 6), crVSplit},
      {hpRight, alRight, Bounds(193, 1, 6, 118), crHSplit},
      {hpTop, alTop, Bounds(1, 1, 198, 6), crVSplit},
      {hpLeft, alLeft, Bounds(1, 1, 6, 118), crHSplit},
  };
  Ui();
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "position " << int(row.position));
    panel->SetHandlePosition(row.position);
    EXPECT_EQ(handle->Align(), row.align);
    EXPECT_EQ(handle->BoundsRect(), row.bounds);
    Ui().Move(OnHandle({3, 3}));
    EXPECT_EQ(Ui().Host().CurrentCursor(), row.cursor);
    // The point lies outside the panel, which starts at (100, 80), so the handle's cursor must
    // give way to the default before the next row.
    Ui().Move({50, 50});
    EXPECT_EQ(Ui().Host().CurrentCursor(), crDefault);
  }
}

TEST_F(SlidePanelTest, AnInvisibleHandleIsFlatButKeepsItsCursorAndDrags) {
  panel->SetHandlePosition(hpBottom);
  const TColor face = ColorToRGB(clBtnFace);
  // The handle's rows are 80 + 113 = 193 to 198: 193 is its flat border and 194 the light edge of
  // its bevel. Seeing the bevel first gives the check for a flat handle its meaning.
  EXPECT_EQ(Ui().Pixel(150, 194), ColorToRGB(clBtnHighlight));
  panel->SetHandleVisible(false);
  EXPECT_EQ(handle->BevelInner(), bvNone);
  Ui().Process();
  for (int y = 193; y < 199; ++y) EXPECT_EQ(Ui().Pixel(150, y), face) << "row " << y;

  const TPoint press = OnHandle({50, 3});
  Ui().Move(press);
  EXPECT_EQ(Ui().Host().CurrentCursor(), crVSplit);
  Press(press);
  MoveHeld({press.X, 150});
  Release({press.X, 150});
  // The press at y 196 is 4 pixels above the panel's lower end at 200, and the drag keeps that
  // distance: released at 150, the panel ends at 154 and is 154 - 80 = 74 high.
  EXPECT_EQ(panel->BoundsRect(), Bounds(100, 80, 200, 150 + 4 - 80));
}

// Writing the value a property already has does nothing: nothing is marked for repainting.
TEST_F(SlidePanelTest, HandleSettingsActOnlyOnANewValue) {
  Ui();
  panel->SetHandlePosition(hpLeft);
  panel->SetHandleVisible(true);
  EXPECT_FALSE(form->Window()->HasDirtyRegion());

  panel->SetHandleVisible(false);
  EXPECT_TRUE(form->Window()->HasDirtyRegion());
  // Painting clears the region the first write marked; without it the next check could not tell
  // whether the second write had marked anything.
  Ui().Process();
  panel->SetHandleVisible(false);
  EXPECT_FALSE(form->Window()->HasDirtyRegion());

  // A new position takes effect at once, also while a drag is under way.
  Press(OnHandle({3, 3}));
  panel->SetHandlePosition(hpTop);
  EXPECT_EQ(handle->BoundsRect(), Bounds(1, 1, 198, 6));
  EXPECT_TRUE(form->Window()->HasDirtyRegion());
  // The left and the top handle both start at (1, 1) in the panel, so this is the point of the
  // press, (104, 84), even though the handle has changed edges: the drag ends without a move.
  Release(OnHandle({3, 3}));
}

TEST_F(SlidePanelTest, ALayoutDescriptionSetsThePropertiesThroughTheirWriters) {
  TForm& f = *new TForm(Application);
  ReadLayout(f, R"(
Form1: TForm {
  ClientWidth: 300
  ClientHeight: 200
  SlidePanel1: TSlidePanel {
    Top: 8
    Width: 300
    Height: 150
    HandlePosition: hpBottom
    SlideType: stLine
    MinSize: 20
    MaxSize: 120
    HandleVisible: false
  }
}
)",
             "test");
  auto* p = dynamic_cast<TSlidePanel*>(f.FindComponent("SlidePanel1"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->HandlePosition(), hpBottom);
  // The handle follows the size the description gives as well as the edge: 150 - 1 - 6 = 143 from
  // the top and 300 - 2 = 298 wide.
  EXPECT_EQ(p->HandlePanel()->BoundsRect(), Bounds(1, 143, 298, 6));
  EXPECT_EQ(p->HandlePanel()->Cursor(), crVSplit);
  EXPECT_EQ(p->SlideType(), stLine);
  EXPECT_EQ(p->MinSize(), 20);
  EXPECT_EQ(p->MaxSize(), 120);
  EXPECT_FALSE(p->HandleVisible());
  EXPECT_EQ(p->HandlePanel()->BevelInner(), bvNone);
}

// None of the five declares a default, so all are written; Version never is, and a
// description cannot set it.
TEST_F(SlidePanelTest, AllFiveWritablePropertiesAreStoredAndVersionIsNot) {
  form->SetName("Form1");
  panel->SetName("SlidePanel1");
  const std::string text = WriteLayout(*form);
  const size_t block = text.find("SlidePanel1: TSlidePanel {\n");
  ASSERT_NE(block, std::string::npos) << text;
  // Searching from the panel's own header keeps the form's properties, which come before it, out
  // of the checks below.
  const std::string tail = text.substr(block);
  const char* const stored[] = {"  HandlePosition: hpLeft\n", "  SlideType: stFull\n",
                                "  MinSize: 8\n", "  MaxSize: 0\n", "  HandleVisible: true\n"};
  // The header stands at offset 0 of the tail, so even the first property has to be found after
  // it.
  size_t last = 0;
  for (const char* line : stored) {
    const size_t at = tail.find(line);
    EXPECT_NE(at, std::string::npos) << line << "in\n" << text;
    if (at != std::string::npos) {
      EXPECT_GT(at, last) << line << "in the published order";
    }
    last = at;
  }
  EXPECT_EQ(tail.find("Version"), std::string::npos) << text;
  // "TSlidePanel" does not contain "TPanel", so a match could only come from a separately written
  // child such as the handle.
  EXPECT_EQ(tail.find("TPanel"), std::string::npos) << "the handle is not written";

  TForm& g = *new TForm(Application);
  EXPECT_THROW(ReadLayout(g, "Form2: TForm {\n  S: TSlidePanel { Version: \"2\" }\n}\n", "test"),
               EReadError);
}

}  // namespace
