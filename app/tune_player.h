// TTunePlayer: plays tunes on the sound engine's sequencer, one at a time, and tells
// which of the tune's notes are heard now, in time with the speaker: each time the notes
// that leave the output change, OnLights gets the new ones, the output's own delay
// counted. It wakes for each change by a timer set to the moment that change leaves the
// output, and tells nothing lit once the tune has been heard to its end, is stopped, or
// another player takes the sound output.
#pragma once

#include <functional>
#include <optional>

#include "app/tune.h"
#include "platform/audio/Sequencer.h"

class TTimer;
class TComponent;

class TTunePlayer {
 public:
  // The timer belongs to `owner`, the window that shows the lights.
  explicit TTunePlayer(TComponent* owner);
  ~TTunePlayer();
  TTunePlayer(const TTunePlayer&) = delete;
  TTunePlayer& operator=(const TTunePlayer&) = delete;

  // Stops what plays and plays `tune` from its start. Throws EMediaError, with nothing
  // playing, when there is no sound font or no sound output.
  void Play(TTune tune);
  // Ends the sound at once and puts out the lights.
  void Stop();
  // From Play until the tune has been heard to its end, or until Stop or another
  // player takes the output.
  bool Following() const { return following_; }

  std::function<void(const TTune::TSounding&)> OnLights;

  // Follows the output: tells the notes heard now and sets the timer for the next change.
  void Follow();

 private:
  void Light(const TTune::TSounding& sounding);
  void WakeAt(int64_t audioClockNs);
  void EndFollowing();

  TSequencer sequencer_;
  TTimer* timer_ = nullptr;
  TTune tune_{kScaleTempo};
  bool following_ = false;
  std::optional<TTune::TSounding> lit_;
};
