// TSongRenderer: the audio thread's half of the sequencer. While it renders, it sends a
// song's events to the synthesizer at the sample frames their times fall on, splitting
// the buffer there (FluidSynth then sounds them from its next 64-frame step), so timing
// never depends on when the window thread runs. Each song starts from the synthesizer's
// power-on state. A stop, or a new song over a sounding one, fades the sound out over a
// few milliseconds and then silences every voice, so that no note clicks off or hangs on.
// Used by one thread at a time, which holds the synthesizer while it calls anything but
// SetSynthesizer; it allocates nothing and calls nothing that can wait.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/audio/MidiSong.h"
#include "platform/audio/Synthesizer.h"

class TSongRenderer {
 public:
  // The play that sounded in the last buffer rendered and where its song stood then.
  struct TPlace {
    uint64_t Play = 0;  // 0 when none sounded
    // The song's frame at the buffer's first frame; negative when it began inside it.
    int64_t FrameAtStart = 0;
    uint64_t EndFrame = 0;  // the song's end
  };

  // The fade that ends a stopped song: short enough not to delay the next song, long
  // enough that cutting a full-scale note does not click.
  static constexpr int kFadeUs = 5000;

  // The synthesizer to render from now on; what played on another is forgotten, and
  // none renders silence.
  void SetSynthesizer(TSynthesizer* synthesizer);
  TSynthesizer* Synthesizer() const { return synth_; }
  // A sound below this level (-60 dBFS) is not heard: it ends without a fade.
  static constexpr float kInaudible = 0.001f;

  // Plays `song` from its beginning, at once when nothing is heard, else after the fade.
  // `play` names this play for TakeEnded. The song must stay until the renderer has
  // been told of another or stopped.
  void Start(const TMidiSong* song, uint64_t play);
  // Ends the song, if one plays or waits to, and fades out what sounds.
  void Stop();
  // Ends everything at once and puts the synthesizer back to its power-on state, for an
  // output where none of it was heard, or once all is quiet.
  void Reset();
  void Render(float* stereo, int frames);
  // The play whose song ended, every note released, since the last call; 0 for none.
  uint64_t TakeEnded() { return std::exchange(ended_, 0); }
  // Whether nothing plays, waits to, fades or sounds.
  bool Quiet() const;
  const TPlace& LastPlace() const { return place_; }

 private:
  struct TPlay {
    const TMidiSong* Song = nullptr;
    uint64_t Number = 0;
  };

  uint64_t FrameOf(uint64_t timeUs) const;
  void Begin(TPlay play);
  void FadeOut();
  // Sends every event due at the current frame, and ends the song at its end; returns
  // the frames until the next one is due.
  uint64_t PlayDue();
  // Scales a rendered stretch down along the fade; silences the synthesizer at its end.
  void Fade(float* stereo, int frames);

  TSynthesizer* synth_ = nullptr;
  TPlay playing_;
  size_t nextEvent_ = 0;
  uint64_t frame_ = 0;  // from the start of the song playing
  uint64_t endFrame_ = 0;
  std::optional<TPlay> waiting_;  // starts when the fade is over
  int fadeFrames_ = 0;
  int fadeLeft_ = 0;    // 0 when no fade runs
  bool heard_ = false;  // whether the last buffer rendered reached kInaudible
  uint64_t ended_ = 0;
  TPlace place_;
  int bufferFrame_ = 0;  // of the buffer rendering, where the current stretch ends
};
