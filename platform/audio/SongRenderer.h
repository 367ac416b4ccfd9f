// TSongRenderer: the audio thread's half of the sequencer. While it renders, it sends a
// song's events to the synthesizer at the sample frames their times fall on, splitting
// the buffer there (FluidSynth then sounds them from its next 64-frame step), so timing
// never depends on when the window thread runs. A stop, or
// a new song over a sounding one, fades the sound out over a few milliseconds and then
// silences every voice, so that no note clicks off or hangs on. Used by one thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/audio/MidiSong.h"
#include "platform/audio/Synthesizer.h"

class TSongRenderer {
 public:
  // The fade that ends a stopped song: short enough not to delay the next song, long
  // enough that cutting a full-scale note does not click.
  static constexpr int kFadeUs = 5000;

  // The synthesizer to render from now on, which ends what played on another; none
  // renders silence.
  void SetSynthesizer(std::shared_ptr<TSynthesizer> synthesizer);
  // Plays `song` from its beginning, at once when nothing sounds, else after the fade.
  // `onEnd` is called while rendering, once the song's end has passed and every note
  // has been released.
  void Start(std::shared_ptr<const TMidiSong> song, std::function<void()> onEnd);
  // Ends the song, if one plays or waits to, and fades out what sounds.
  void Stop();
  // Ends everything at once, for an output where none of it was heard.
  void Reset();
  void Render(float* stereo, int frames);

 private:
  struct TPlay {
    std::shared_ptr<const TMidiSong> Song;
    std::function<void()> OnEnd;
  };

  uint64_t FrameOf(uint64_t timeUs) const;
  void Begin(TPlay play);
  void FadeOut();
  // Sends every event due at the current frame, and ends the song at its end; returns
  // the frames until the next one is due.
  uint64_t PlayDue();
  // Scales a rendered stretch down along the fade; silences the synthesizer at its end.
  void Fade(float* stereo, int frames);

  std::shared_ptr<TSynthesizer> synth_;
  TPlay playing_;
  size_t nextEvent_ = 0;
  uint64_t frame_ = 0;  // from the start of the song playing
  uint64_t endFrame_ = 0;
  std::optional<TPlay> waiting_;  // starts when the fade is over
  int fadeFrames_ = 0;
  int fadeLeft_ = 0;  // 0 when no fade runs
};
