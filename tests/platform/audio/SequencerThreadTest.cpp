// The sequencer driven from the window thread while a real second thread renders, as a
// sound device's thread does: what the two share is what the thread sanitizer checks.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/audio/Sequencer.h"
#include "tests/platform/audio/AudioTest.h"
#include "tests/platform/audio/SongBuilder.h"
#include "tests/support/Wait.h"

namespace {

class SequencerThreadTest : public AudioTest {};

TEST_F(SequencerThreadTest, WindowThreadDrivesWhileAnAudioThreadRenders) {
  std::atomic<bool> done = false;
  std::thread audio([&] {
    while (!done) host().PullAudio(256);
  });
  TSequencer sequencer;
  bool lastFinished = false;
  // Every way the window thread changes what sounds, each while a song sounds: a stop,
  // a close, a play from the start, another song, a song that picks other instruments
  // (read beforehand), and the output lost.
  for (int round = 0; round < 36; ++round) {
    TMidiSong song = PianoNotes({60 + round % 12, 64 + round % 12}, 20000);
    if (round % 6 == 4) {
      song.Events.insert(song.Events.begin() + 1, {{0, 0xC0, static_cast<uint8_t>(round), 0},
                                                   {0, 0xC9, static_cast<uint8_t>(round), 0},
                                                   {0, 0x99, 38, 100}});
    }
    sequencer.Open(std::move(song));
    sequencer.Play();
    std::this_thread::sleep_for(std::chrono::microseconds(200 * (round % 4)));
    switch (round % 6) {
      case 0:
        sequencer.Stop();
        break;
      case 1:
        sequencer.Close();
        break;
      case 2:
        sequencer.Play();
        break;
      case 5:
        host().LoseAudio();
        break;
      default:
        break;
    }
    RunPostedTasks();
  }
  // The last song plays to its end; its notice comes through the window thread's queue.
  sequencer.OnFinished = [&](TSongEnd) { lastFinished = true; };
  sequencer.Open(PianoNotes({72}, 10000));
  sequencer.Play();
  const bool finished = WaitUntil(
      [&] {
        RunPostedTasks();
        return lastFinished;
      },
      20000, std::chrono::milliseconds(1));
  sequencer.Close();
  done = true;
  audio.join();
  EXPECT_TRUE(finished);
  EXPECT_FALSE(sequencer.Playing());
}

}  // namespace
