// The timer on the virtual clock: raised once an interval from the message loop, never
// twice for a loop that was late, not at all while it cannot be; a loop with nothing
// to do waits exactly until the next one; a handler may free a timer or fail.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/forms/Timer.h"
#include "tests/harness/Harness.h"

namespace {

class TimerTest : public PlatformTest {
 protected:
  TTimer& MakeTimer(uint32_t interval, int& count) {
    auto* timer = new TTimer(Application);
    timer->SetInterval(interval);
    timer->OnTimer = [&count](TObject*) { ++count; };
    return *timer;
  }
  void Pass(uint32_t ms) {
    host().Advance(ms);
    Application->ProcessMessages();
  }
};

TEST_F(TimerTest, ItIsRaisedOnceAnIntervalAndOnceForALoopThatCameLate) {
  int count = 0;
  MakeTimer(50, count);
  const struct {
    uint32_t Pass;
    int Count;
  } steps[] = {{49, 0}, {1, 1}, {30, 1}, {20, 2}, {500, 3}, {49, 3}, {1, 4}};
  uint32_t passed = 0;
  for (const auto& step : steps) {
    Pass(step.Pass);
    passed += step.Pass;
    EXPECT_EQ(count, step.Count) << "after " << passed << " ms";
  }
}

TEST_F(TimerTest, ADisabledTimerOneWithoutIntervalOrHandlerIsNotRaised) {
  int count = 0;
  TTimer& timer = MakeTimer(20, count);
  timer.SetEnabled(false);
  Pass(100);
  EXPECT_EQ(count, 0) << "disabled";
  timer.SetEnabled(true);
  Pass(19);
  EXPECT_EQ(count, 0) << "an interval after it is enabled again, not at once";
  Pass(1);
  EXPECT_EQ(count, 1);
  timer.SetInterval(0);
  Pass(100);
  EXPECT_EQ(count, 1) << "interval 0";
  timer.SetInterval(20);
  timer.OnTimer = nullptr;
  Pass(100);
  EXPECT_EQ(count, 1) << "no handler";
  EXPECT_EQ(TTimer::MsUntilNext(host().Ticks()), -1) << "nothing waits";
}

TEST_F(TimerTest, ALoopWithNothingToDoWaitsUntilTheNextTimerExactly) {
  int fast = 0, slow = 0;
  MakeTimer(70, slow);
  MakeTimer(30, fast);
  const uint32_t start = host().Ticks();
  // Each step of the loop with no input either waits for the next timer or raises it.
  for (int i = 0; i < 4; ++i) Application->HandleMessage();
  EXPECT_EQ(host().Ticks() - start, 60u);
  EXPECT_EQ(fast, 2);
  EXPECT_EQ(slow, 0);
  Application->HandleMessage();
  Application->HandleMessage();
  EXPECT_EQ(host().Ticks() - start, 70u);
  EXPECT_EQ(slow, 1);
}

TEST_F(TimerTest, AHandlerMayFreeATimerAndAFailingOneIsShownAndTheLoopGoesOn) {
  int first = 0, second = 0;
  TTimer& a = MakeTimer(10, first);
  TTimer* b = &MakeTimer(10, second);
  a.OnTimer = [&](TObject*) {
    ++first;
    delete b;
    b = nullptr;
  };
  Pass(10);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0) << "freed before its turn";

  TForm* form = new TForm(Application);
  form->Show();
  TUi ui(host(), *form);
  ui.AnswerDialogs();
  a.OnTimer = [](TObject*) { throw std::runtime_error("the timer broke"); };
  Pass(10);
  ASSERT_EQ(ui.Dialogs().size(), 1u);
  EXPECT_EQ(ui.Dialogs()[0].Text, "the timer broke");
  Pass(10);
  EXPECT_EQ(ui.Dialogs().size(), 2u) << "raised again an interval later";
}

}  // namespace
