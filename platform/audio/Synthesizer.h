// The process's one General MIDI synthesizer and the sound font it plays with. Loading a
// sound font takes tens of milliseconds, so it starts in the background when the program
// starts and stays loaded from one song to the next. FluidSynth does the work; its types
// stay inside the source file.
//
// The sound font: the one given to SetSoundFontPath alone when one is given (a user who
// names a file wants to hear that one, or to be told why not); otherwise the first of
// Debian's General MIDI fonts that loads: the system's chosen one (the default-GM.sf2
// alternative), FluidR3, TimGM6mb.
#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/MidiSong.h"

// --- The process's synthesizer; these three are called on the window thread. ---------
// The sound font to load instead of the system's (the command line's --soundfont FILE);
// an empty path goes back to the system's. The next load uses it.
void SetSoundFontPath(std::string path);
// Starts loading the synthesizer on a thread of its own, so that the first song need
// not wait for it.
void StartSynthesizerLoading();

class TSynthesizer;
// The process's synthesizer, rendering at `sampleRate`: waits for the background
// loading, or loads it now when none was started, failed or runs at another rate.
// Throws EMediaError naming the sound fonts tried and what to install.
std::shared_ptr<TSynthesizer> LoadedSynthesizer(int sampleRate);

// A synthesizer with its sound font loaded, rendering at one sample rate. Made on one
// thread, then used by the one thread that renders, which holds it (TryHold) for each
// buffer; the window thread holds it only to load the instruments a song needs.
//
// Only the instruments a song picks are read from the sound font, and reading them is no
// work for the audio thread: before a song plays, PinInstrumentsOf reads those it may
// pick and keeps them until DropSongInstruments. The standard piano and drum kit, which
// every channel starts with, stay for good.
class TSynthesizer {
 public:
  // Four times FluidSynth's quiet default of 0.2. With FluidR3 a scale at velocity 80
  // peaks near -18 dBFS, a note at full velocity near -10 and a three-note chord at
  // full velocity near -3: loud enough, and nothing a song of ours plays clips.
  static constexpr double kGain = 0.8;

  ~TSynthesizer();
  TSynthesizer(const TSynthesizer&) = delete;
  TSynthesizer& operator=(const TSynthesizer&) = delete;

  int SampleRate() const { return sampleRate_; }
  const std::string& SoundFont() const { return soundFont_; }

  // --- The window thread ------------------------------------------------------------
  // Whether every instrument the song may pick is read already.
  bool HasInstrumentsOf(const TMidiSong& song) const;
  // Reads and keeps the instruments the song may pick, holding the synthesizer.
  void PinInstrumentsOf(const TMidiSong& song);
  // Lets go of the instruments songs picked, holding the synthesizer; call it only when
  // no channel has one of them (after Reset) and no voice sounds.
  void DropSongInstruments();

  // --- The thread that renders -------------------------------------------------------
  // Takes the synthesizer for the calls below without waiting; false when the window
  // thread has it. Release gives it back.
  bool TryHold() { return use_.try_lock(); }
  void Release() { use_.unlock(); }
  // A channel message (status 0x80..0xEF); data bytes are taken modulo 128.
  void Send(const TMidiEvent& event);
  // The General MIDI power-on state on every channel, as in a fresh process: piano (the
  // standard drum kit on channel 10), every controller reset, pitch bend centred with a
  // range of two semitones, registered and non-registered parameters and tuning cleared,
  // and no voice sounding.
  void Reset();
  // Lets go of every note and pedal on every channel: the notes die away as released
  // notes do.
  void ReleaseAll();
  // Every voice stops at once: the next frame rendered is silent.
  void Silence();
  // Whether any voice sounds, released ones included.
  bool Sounding() const;
  // Fills `frames` interleaved stereo frames. FluidSynth computes 64 frames at a time,
  // so a message sounds from the first such step at or after the frame it was sent at.
  void Render(float* stereo, int frames);

 private:
  struct TFluid;
  TSynthesizer(std::unique_ptr<TFluid> fluid, int sampleRate, std::string soundFont);
  friend std::shared_ptr<TSynthesizer> LoadSynthesizer(const std::string& soundFontPath,
                                                       int sampleRate);

  std::unique_ptr<TFluid> fluid_;
  int sampleRate_;
  std::string soundFont_;
  std::mutex use_;
  std::set<int> songInstruments_;  // pinned for songs, as bank << 7 | program
  // Where rendering stands in FluidSynth's step, whose frames it computes ahead.
  int phase_ = 0;
  std::vector<float> scrap_;  // room for the frames of one step
  // FluidSynth counts the voices it stopped until it next computes a step.
  bool silenced_ = false;
};

// Loads a synthesizer now, on the calling thread; what LoadedSynthesizer uses.
std::shared_ptr<TSynthesizer> LoadSynthesizer(const std::string& soundFontPath, int sampleRate);
