// The slider: its range and position from code and from layout descriptions, moved by
// the keys, by a drag of the thumb, by clicks on the channel and by a screen reader,
// OnChange only for the user's changes; its channel, thumb and ticks at 1x and 2x, the
// focus frame only while keys are in use.
#include "platform/controls/TrackBar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/accessibility/AccessibleView.h"
#include "platform/layout/LayoutReader.h"
#include "tests/platform/controls/ControlTest.h"

namespace {

using ::testing::ElementsAre;

// Sets up a slider from 40 to 208 at 120, with pages of 10 and a tick every 8 values. The expected
// numbers in the tests follow from these.
class TrackBarTest : public ScaledControlTest {
 protected:
  void SetUp() override {
    ScaledControlTest::SetUp();
    tempo = new TTrackBar(form);
    tempo->SetParent(form);
    tempo->SetBounds(10, 10, 200, 33);
    // The order matters: a Min above Max carries Max along, and a position is held to the range in
    // force when it is set. So Max comes first and the position after both ends.
    tempo->SetMax(208);
    tempo->SetMin(40);
    tempo->SetPosition(120);
    tempo->SetPageSize(10);
    tempo->SetFrequency(8);
    // Records the position as the handler sees it, so the new value must be in place before
    // OnChange is raised.
    tempo->OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, tempo);
      changes.push_back(tempo->Position());
    };
  }

  // Asks for the thumb's rectangle at each call, so the point follows the thumb when the position
  // changes.
  TPoint ThumbMiddle() {
    const TRect t = tempo->ThumbRect();
    return Ui().At(*tempo, {(t.Left + t.Right) / 2, (t.Top + t.Bottom) / 2});
  }
  TColor At(int x, int y) { return Ui().Pixel(*tempo, x, y); }
  // The slider for member pointers: GCC's sanitizers misread `tempo->*member` inside a
  // loop of a test body and report a read past the owner's list of components.
  TTrackBar& Tempo() { return *tempo; }

  TTrackBar* tempo = nullptr;
  std::vector<int> changes;  // Position at each OnChange
};

TEST_P(TrackBarTest, CodeKeepsTheRangeInOrderAndThePositionInsideItAndRaisesNothing) {
  EXPECT_EQ(tempo->Min(), 40);
  EXPECT_EQ(tempo->Max(), 208);
  EXPECT_EQ(tempo->Position(), 120);
  // Each row starts from the state the one before left. Max = 20 with Min at 40 pulls Min and the
  // position down to 20; Min = 60 then pushes Max and the position up to 60.
  struct {
    const char* Write;
    void (TTrackBar::*Set)(int);
    int Value;
    int Min, Max, Position;
  } const writes[] = {
      {"Position past Max", &TTrackBar::SetPosition, 500, 40, 208, 208},
      {"Position below Min", &TTrackBar::SetPosition, -3, 40, 208, 40},
      {"Max below the position", &TTrackBar::SetMax, 100, 40, 100, 40},
      {"Position", &TTrackBar::SetPosition, 90, 40, 100, 90},
      {"Max below Min carries Min", &TTrackBar::SetMax, 20, 20, 20, 20},
      {"Min above Max carries Max", &TTrackBar::SetMin, 60, 60, 60, 60},
      {"Max again", &TTrackBar::SetMax, 208, 60, 208, 60},
  };
  for (const auto& w : writes) {
    (Tempo().*w.Set)(w.Value);
    EXPECT_EQ(tempo->Min(), w.Min) << w.Write;
    EXPECT_EQ(tempo->Max(), w.Max) << w.Write;
    EXPECT_EQ(tempo->Position(), w.Position) << w.Write;
  }
  // Both sizes have a floor of 1. A line of 0 would make the arrows do nothing, and a page of -4
  // would turn the page keys round.
  tempo->SetLineSize(0);
  tempo->SetPageSize(-4);
  EXPECT_EQ(tempo->LineSize(), 1);
  EXPECT_EQ(tempo->PageSize(), 1);
  Ui().Process();
  EXPECT_TRUE(changes.empty()) << "only the user raises OnChange";
}

// The whole range of int: no step past its ends wraps, and the ticks stay apart.
TEST_P(TrackBarTest, TheWidestRangeStepsAndPaintsSoundly) {
  tempo->SetMin(std::numeric_limits<int>::min());
  tempo->SetMax(std::numeric_limits<int>::max());
  tempo->SetFrequency(1);
  // With a page this large, adding it to nearly any positive position, or taking it from a
  // negative one, would overflow an int unless the step is limited first.
  tempo->SetPageSize(std::numeric_limits<int>::max());
  tempo->SetFocus();
  // End reaches the maximum, where Right and Page Up must stay; Home reaches the minimum, where
  // Left and Page Down must stay. Six keys thus make just two changes.
  for (uint16_t key : {vkEnd, vkRight, vkPrior, vkHome, vkLeft, vkNext}) Ui().Key(key);
  EXPECT_THAT(changes,
              ElementsAre(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()));
  // A row just below the thumb, which crosses the ticks.
  const int tickRow = tempo->ThumbRect().Bottom + 3;
  int ticks = 0, touching = 0;
  // Stops one column early because each tick is compared with its right-hand neighbour. With a
  // tick asked for at every value there are far more than there are pixels, so they must be
  // thinned out to stay apart.
  for (int x = 0; x + 1 < tempo->Width(); ++x) {
    const bool here = At(x, tickRow) == ColorToRGB(clBtnText);
    ticks += here;
    touching += here && At(x + 1, tickRow) == ColorToRGB(clBtnText);
  }
  EXPECT_GT(ticks, 10);
  EXPECT_EQ(touching, 0);
}

TEST_P(TrackBarTest, KeysStepByLinePageAndToTheEnds) {
  Ui();
  elsewhere->SetFocus();
  Ui().Tab();
  ASSERT_TRUE(tempo->Focused()) << "Tab comes to the slider";
  // Each row goes on from the one before, starting at 120. Right, Up and Page Up raise the value;
  // Left, Down and Page Down lower it. Home and End are followed by keys that push past the end
  // and must leave it there.
  struct {
    uint16_t Key;
    int Position;
  } const steps[] = {{vkRight, 121}, {vkUp, 122},   {vkLeft, 121},  {vkDown, 120},
                     {vkPrior, 130}, {vkNext, 120}, {vkHome, 40},   {vkLeft, 40},
                     {vkNext, 40},   {vkEnd, 208},  {vkRight, 208}, {vkPrior, 208}};
  for (const auto& s : steps) {
    Ui().Key(s.Key);
    EXPECT_EQ(tempo->Position(), s.Position) << "key " << s.Key;
  }
  EXPECT_THAT(changes, ElementsAre(121, 122, 121, 120, 130, 120, 40, 208))
      << "a key at the end changes nothing and tells nothing";
  tempo->SetLineSize(4);
  Ui().Key(vkLeft);
  EXPECT_EQ(tempo->Position(), 204);
  Ui().Tab();
  EXPECT_FALSE(tempo->Focused()) << "Tab leaves it";
}

TEST_P(TrackBarTest, TheThumbFollowsADragToThePointerAndStaysInTheRange) {
  const TPoint start = ThumbMiddle();
  Ui().Move(start);
  Ui().Press(start);
  // The first move is 30 to the left of the slider and takes the position to Min, so the climb is
  // measured from there.
  int last = tempo->Min();
  const int left = Ui().At(*tempo, {0, 0}).X;
  for (int x = left - 30; x < left + tempo->Width() + 30; ++x) {
    // The pointer runs 7 below where it was pressed: only its horizontal place counts in a drag.
    Ui().Move({x, start.Y + 7}, {ssLeft});
    const int p = tempo->Position();
    EXPECT_GE(p, last) << "moving right never lowers it, at " << x;
    last = p;
    const TRect t = tempo->ThumbRect();
    const int middle = Ui().At(*tempo, {(t.Left + t.Right) / 2, 0}).X;
    // At either end the thumb stops while the pointer goes on, so the two are compared only in
    // between. There the position is a whole number, and the thumb may be a pixel off.
    if (p > tempo->Min() && p < tempo->Max()) {
      EXPECT_LE(std::abs(middle - x), 1) << "the thumb's middle stays under the pointer";
    }
  }
  Ui().Release({left + tempo->Width() + 30, start.Y});
  EXPECT_EQ(tempo->Position(), 208) << "held while the pointer ran past the end";
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.front(), 40) << "dragged past the start first";
  EXPECT_EQ(changes.back(), 208);
  // Many moves give the value already set, and those must raise no OnChange.
  for (size_t i = 1; i < changes.size(); ++i) EXPECT_NE(changes[i], changes[i - 1]);
  EXPECT_TRUE(tempo->Focused()) << "a press gives it the focus";

  // Moves after the release drag nothing, nor do moves without the button after a press
  // whose release went elsewhere.
  const size_t told = changes.size();
  Ui().Move({left + 20, start.Y});
  EXPECT_EQ(tempo->Position(), 208);
  Ui().Press(ThumbMiddle());
  // This move has no ssLeft, so it ends the drag that the press began. The next one has the button
  // down again but must not take the drag up, and the position stays at 208.
  Ui().Move({left + 20, start.Y});
  Ui().Move({left + 40, start.Y}, {ssLeft});
  EXPECT_EQ(tempo->Position(), 208);
  EXPECT_EQ(changes.size(), told);
}

TEST_P(TrackBarTest, AClickOnTheChannelMovesAPageTowardsThePointerAndNoFurther) {
  const int y = tempo->ChannelRect().Top + 1;
  const TRect thumb = tempo->ThumbRect();
  // Far to the left of the thumb, so a whole page is taken: 120 - 10 = 110. The click at the other
  // end brings it back to 120.
  Ui().Click(Ui().At(*tempo, {5, y}));
  EXPECT_EQ(tempo->Position(), 110);
  Ui().Click(Ui().At(*tempo, {tempo->Width() - 5, y}));
  EXPECT_EQ(tempo->Position(), 120);
  // Just right of the thumb, fewer than a page of values away: there and no further.
  const TRect t = tempo->ThumbRect();
  // The same position gives the same rectangle, so the point just right of it is measured from the
  // thumb as it stands.
  EXPECT_EQ(t, thumb);
  Ui().Click(Ui().At(*tempo, {t.Right + 2, y}));
  EXPECT_GT(tempo->Position(), 120);
  EXPECT_LT(tempo->Position(), 130);
  const int x = (tempo->ThumbRect().Left + tempo->ThumbRect().Right) / 2;
  EXPECT_LE(std::abs(x - (t.Right + 2)), 1) << "the thumb's middle is where the click was";
  // A click on the thumb itself moves nothing.
  const int before = tempo->Position();
  Ui().Click(ThumbMiddle());
  EXPECT_EQ(tempo->Position(), before);
  // Two whole pages and the short step; the click on the thumb adds none.
  EXPECT_EQ(changes.size(), 3u);
  tempo->SetEnabled(false);
  Ui().Click(Ui().At(*tempo, {5, y}));
  EXPECT_EQ(tempo->Position(), before) << "a disabled slider takes no clicks";
}

TEST_P(TrackBarTest, ARaisedThumbOnASunkenChannelOverTicksInWholeSquares) {
  const TRect t = tempo->ThumbRect();
  const TRect ch = tempo->ChannelRect();
  // The thumb is light at the top left and dark at the bottom right; the channel has the reverse,
  // which makes it look sunken. Right and Bottom lie just outside a rectangle, hence the - 1.
  EXPECT_EQ(At(t.Left, t.Top), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(At(t.Right - 1, t.Bottom - 1), ColorToRGB(clWindowFrame));
  EXPECT_EQ(At(t.Left + 3, t.Top + 3), ColorToRGB(clBtnFace));
  EXPECT_EQ(At(ch.Left + 2, ch.Top), ColorToRGB(clBtnShadow));
  EXPECT_EQ(At(ch.Left + 2, ch.Top + 1), ColorToRGB(clWindowFrame));
  EXPECT_EQ(At(ch.Left + 2, ch.Bottom - 1), ColorToRGB(clBtnHighlight));
  // Ticks below the thumb at every eighth value from Min, and at Max.
  const int tickRow = t.Bottom + 3;
  // 120 is 40 + 10 * 8 and 208 is 40 + 21 * 8, so with this range Max falls on a regular tick. 44
  // lies halfway between two ticks.
  for (int v : {40, 48, 120, 200, 208}) {
    EXPECT_EQ(At(tempo->ValueX(v), tickRow), ColorToRGB(clBtnText)) << v;
  }
  EXPECT_EQ(At(tempo->ValueX(44), tickRow), ColorToRGB(clBtnFace)) << "none between";
  EXPECT_EQ(FinerPixels(*tempo, tempo->ClientRect()), 0) << "nothing blurred or finer";

  // Moved, the thumb leaves the channel behind it; disabled, its face is a checker.
  tempo->SetPosition(40);
  tempo->SetEnabled(false);
  Ui().Process();
  // t is still the rectangle from before the move, so this reads the channel where the thumb used
  // to be.
  EXPECT_EQ(At(t.Left + 3, ch.Top), ColorToRGB(clBtnShadow));
  const TRect moved = tempo->ThumbRect();
  // Neighbours in a checker differ. Which of the two is the light one depends on where the pattern
  // starts, so either will do.
  const TColor a = At(moved.Left + 3, moved.Top + 3), b = At(moved.Left + 4, moved.Top + 3);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a == ColorToRGB(clBtnHighlight) || b == ColorToRGB(clBtnHighlight));
}

TEST_P(TrackBarTest, TheFocusFrameRunsRoundItOnlyWhileKeysAreInUse) {
  Ui().Click(ThumbMiddle());
  ASSERT_TRUE(tempo->Focused());
  const std::vector<TColor> byMouse = Capture(*tempo);
  Ui().Key(vkShift);
  EXPECT_EQ(Capture(*tempo), byMouse);
  // One step right and one back return the position to 120, so the thumb is where it was and only
  // the focus frame can differ.
  Ui().Key(vkRight);
  Ui().Key(vkLeft);
  EXPECT_TRUE(HasFocusFrame(*tempo, Capture(*tempo), byMouse, tempo->ClientRect()));
}

// Records what the bridge would be told.
class TValueLog : public TAccessibilityListener {
 public:
  // Registers itself for its own lifetime, and the destructor clears the listener so that no
  // change is reported to an object that is gone.
  TValueLog() { SetAccessibilityListener(this); }
  ~TValueLog() override { SetAccessibilityListener(nullptr); }
  void Changed(TObject&, TAccessibleChange change) override {
    // Adds 1 for a change of value and 0 for any other kind.
    values += change == TAccessibleChange::Value;
  }
  int values = 0;
};

TEST_P(TrackBarTest, AScreenReaderReadsAndSetsTheValueAsTheKeysWould) {
  Ui();
  EXPECT_EQ(AccessibleView::Role(*tempo), TAccessibleRole::Slider);
  EXPECT_TRUE(AccessibleView::States(*tempo) & asHorizontal);
  EXPECT_TRUE(AccessibleView::States(*tempo) & asFocusable);
  std::optional<TAccessibleValue> value = AccessibleView::Value(*tempo);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->Minimum, 40);
  EXPECT_EQ(value->Maximum, 208);
  EXPECT_EQ(value->Current, 120);
  EXPECT_EQ(value->Step, 1);
  EXPECT_EQ(value->Text, "") << "the number itself is read";
  // Supplies the words for a position; the number itself is still reported in Current.
  tempo->SpokenValue = [](int p) { return std::to_string(p) + " beats a minute"; };
  EXPECT_EQ(AccessibleView::Value(*tempo)->Text, "120 beats a minute");

  TValueLog log;
  // A reader may offer a fraction, but the position is an int: 60.4 becomes 60.
  ASSERT_TRUE(AccessibleView::CanSetValue(*tempo, 60.4));
  AccessibleView::SetValue(*tempo, 60.4);
  EXPECT_EQ(tempo->Position(), 60);
  EXPECT_THAT(changes, ElementsAre(60)) << "the reader's change is the user's";
  EXPECT_EQ(AccessibleView::Value(*tempo)->Text, "60 beats a minute");
  // 300 is past Max and is refused, where SetPosition() would have cut it to 208.
  EXPECT_FALSE(AccessibleView::CanSetValue(*tempo, 300));
  // Every change of the position is told, also one made in code or by a new range.
  tempo->SetPosition(70);
  // Pulls the position from 70 to 65, the third change after 60 and 70. The count is only a lower
  // bound, so further reports do no harm.
  tempo->SetMax(65);
  EXPECT_GE(log.values, 3);
  EXPECT_EQ(AccessibleView::Value(*tempo)->Current, 65);
  tempo->SetEnabled(false);
  // 50 is inside the range, now 40 to 65, so it is refused only because the slider is disabled.
  EXPECT_FALSE(AccessibleView::CanSetValue(*tempo, 50));
}

INSTANTIATE_TEST_SUITE_P(Scales, TrackBarTest, ::testing::Values(1, 2), ScaleName);

// Takes ControlTest's default scale, so these cases run once, at 1x.
class TrackBarLayoutTest : public ControlTest {};

TEST_F(TrackBarLayoutTest, ADescriptionMaySetThePositionBeforeTheRange) {
  form->SetName("Form1");
  // Position stands before Min and Max. Held at once to the range the slider has before those are
  // read, 120 could be lost, so it must still come out once the whole description is in.
  ReadLayout(*form, R"(Form1: TForm {
  Tempo: TTrackBar {
    Width: 200
    Position: 120
    Min: 40
    Max: 208
    PageSize: 10
    Frequency: 8
    LineSize: 1
  }
})",
             "test");
  auto* read = dynamic_cast<TTrackBar*>(form->FindComponent("Tempo"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Min(), 40);
  EXPECT_EQ(read->Max(), 208);
  EXPECT_EQ(read->Position(), 120);
  EXPECT_EQ(read->PageSize(), 10);
  EXPECT_EQ(read->Frequency(), 8);
  // The description says nothing of TabStop, so this is the slider's own default.
  EXPECT_TRUE(read->TabStop());
}

}  // namespace
