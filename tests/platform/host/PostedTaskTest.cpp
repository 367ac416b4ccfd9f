// Tasks posted from other threads run on the window thread when the application handles
// its messages, in the order they were posted.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/classes/Exceptions.h"
#include "tests/harness/Harness.h"

namespace {

class PostedTaskTest : public PlatformTest {};

TEST_F(PostedTaskTest, TasksFromAnotherThreadRunInOrderOnTheWindowThread) {
  const std::thread::id windowThread = std::this_thread::get_id();
  std::vector<int> ran;
  bool onWindowThread = true;
  std::thread poster([&] {
    for (int i = 0; i < 50; ++i)
      host().PostToWindowThread([&, i] {
        ran.push_back(i);
        onWindowThread = onWindowThread && std::this_thread::get_id() == windowThread;
      });
  });
  poster.join();
  EXPECT_TRUE(ran.empty()) << "a task ran before the loop handled messages";
  Application->ProcessMessages();
  ASSERT_EQ(ran.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(ran[i], i);
  EXPECT_TRUE(onWindowThread);
}

TEST_F(PostedTaskTest, LoopThatWouldWaitRunsTheTask) {
  bool ran = false;
  host().PostToWindowThread([&] { ran = true; });
  // No input is queued and no idle handler is set: only the task can end the wait.
  Application->HandleMessage();
  EXPECT_TRUE(ran);
}

TEST_F(PostedTaskTest, FailingTaskShowsItsErrorAndTheNextStillRuns) {
  auto* form = new TForm(Application);
  TUi ui(host(), *form);
  ui.AnswerDialogs();
  bool secondRan = false;
  host().PostToWindowThread([] { throw EMCIDeviceError("the song could not go on"); });
  host().PostToWindowThread([&] { secondRan = true; });
  ui.Process();
  ASSERT_EQ(ui.Dialogs().size(), 1u);
  EXPECT_EQ(ui.Dialogs()[0].Text, "the song could not go on");
  EXPECT_TRUE(secondRan);
}

}  // namespace
