// The sequencer driven from the window thread while a real second thread renders, as a
// sound device's thread does: what the two share is what the thread sanitizer checks.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/audio/Sequencer.h"
#include "tests/platform/audio/AudioTest.h"
#include "tests/platform/audio/SongBuilder.h"

namespace {

class SequencerThreadTest : public AudioTest {};

TEST_F(SequencerThreadTest, WindowThreadDrivesWhileAnAudioThreadRenders) {
  std::atomic<bool> done = false;
  std::thread audio([&] {
    while (!done) host().PullAudio(256);
  });
  TSequencer sequencer;
  bool lastFinished = false;
  for (int round = 0; round < 30; ++round) {
    sequencer.Open(PianoNotes({60 + round % 12, 64 + round % 12}, 20000));
    sequencer.Play();
    std::this_thread::sleep_for(std::chrono::microseconds(200 * (round % 4)));
    switch (round % 4) {
      case 0:
        sequencer.Stop();
        break;
      case 1:
        sequencer.Close();
        break;
      case 2:
        sequencer.Play();
        break;
      default:
        break;
    }
    RunPostedTasks();
  }
  // The last song plays to its end; its notice comes through the window thread's queue.
  sequencer.OnFinished = [&] { lastFinished = true; };
  sequencer.Open(PianoNotes({72}, 10000));
  sequencer.Play();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!lastFinished && std::chrono::steady_clock::now() < deadline) {
    RunPostedTasks();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  sequencer.Close();
  done = true;
  audio.join();
  EXPECT_TRUE(lastFinished);
  EXPECT_FALSE(sequencer.Playing());
}

}  // namespace
