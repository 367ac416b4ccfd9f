// TSoundOutput: the process's one sound, played through the host's output. The window
// thread loads a song and the synthesizer into it and asks it to play or stop; the
// audio thread renders. They share no lock: requests go to the audio thread through a
// wait-free hand-over of plain values; songs and synthesizers stay in storage that the
// window thread owns and frees once the audio thread has been told of something newer;
// the end of a song and the wish to rest come back through atomics and the host's
// wait-free notice. After a short while with nothing sounding, the output rests.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/HandOver.h"
#include "platform/audio/MidiSong.h"
#include "platform/audio/SongRenderer.h"
#include "platform/audio/Synthesizer.h"
#include "platform/host/Host.h"

// How a song that played came to its end.
enum class TSongEnd : uint8_t {
  Played,      // its end passed and every note was released
  OutputLost,  // the sound output went away (a device unplugged, the sound server ended)
};

// Who loaded the song that plays, told on the window thread when it ends.
class TSongListener {
 public:
  // Play number `play` (TSoundOutput::Play's) came to its end.
  virtual void SongEnded(uint64_t play, TSongEnd how) = 0;

 protected:
  ~TSongListener() = default;
};

class TSoundOutput final : public TAudioSource {
 public:
  // Nothing sounding for this long lets the output rest.
  static constexpr int kRestAfterMs = 1500;

  static TSoundOutput& Instance();

  // --- The window thread -------------------------------------------------------------
  // Opens the host's output for the sound when it is not open; throws EHostError.
  TAudioFormat Attach(THost& host);
  // Makes `song` the one to play on `synthesizer`, with the instruments it picks read
  // beforehand (after the fade of what sounds, when there are new ones to read);
  // `listener` hears of its end until the next Load or Unload.
  void Load(std::shared_ptr<TSynthesizer> synthesizer, std::shared_ptr<const TMidiSong> song,
            TSongListener& listener);
  // Plays the loaded song from its start, waking a resting output, and returns the
  // play's number (never 0); throws EHostError when the output cannot wake.
  uint64_t Play();
  void Stop();
  // Stops and lets go of the loaded song; its listener hears no more.
  void Unload();
  // Who loaded the song, until it is unloaded; none when nothing is loaded.
  TSongListener* Listener() const { return listener_; }
  // The song time, in microseconds from its start, of play `play` whose sound leaves the
  // output at `clockNs` on the host's audio clock, the output's delay counted; none when
  // nothing of the play has been rendered yet, or that moment lies before its start or
  // past its end.
  std::optional<uint64_t> HeardUs(uint64_t play, int64_t clockNs);
  // When the moment `songUs` of play `play` leaves the output, on the host's audio clock;
  // none before the play has been rendered.
  std::optional<int64_t> LeavesOutputNs(uint64_t play, uint64_t songUs);

  // --- TAudioSource ------------------------------------------------------------------
  void Render(float* out, int frames) override;
  void AudioOpened() override;
  void AudioNotice() override;
  void AudioLost() override;
  void AudioEnding() override;

 private:
  // What the window thread asks the audio thread for: plain values only.
  struct TRequest {
    uint64_t Version = 1;  // counts every request
    TSynthesizer* Synth = nullptr;
    const TMidiSong* Song = nullptr;
    uint64_t Play = 0;  // a new number, while Playing, starts the song from its start
    bool Playing = false;
    uint64_t Stops = 0;  // a new count stops it
  };
  // Where a play stood in a buffer rendered at `ClockNs` on the host's audio clock.
  struct TRendered {
    TSongRenderer::TPlace Place;
    int64_t ClockNs = 0;
  };
  // Something the audio thread may use until it has taken request `Version`.
  struct TRetired {
    std::shared_ptr<const void> Thing;
    uint64_t Version;
  };

  TSoundOutput() = default;
  // Hands the request on, with the synthesizer and song it names.
  void Publish(std::shared_ptr<TSynthesizer> synthesizer, std::shared_ptr<const TMidiSong> song);
  // The last buffer rendered with play `play` in it, if any.
  const TRendered* RenderedWith(uint64_t play);
  // Frees what the audio thread no longer uses; everything retired when none runs.
  void Reclaim(bool all);
  // Takes the audio thread's part while no audio thread runs.
  void TakeOverAudio();
  // Waits, a few milliseconds at most, until the audio thread is quiet after the
  // latest request.
  void WaitForQuiet();
  void Follow(const TRequest& request);

  // Window thread.
  THost* host_ = nullptr;
  TSongListener* listener_ = nullptr;
  bool attached_ = false;
  bool resting_ = false;
  TRequest request_;
  std::shared_ptr<TSynthesizer> synth_;  // loaded
  std::shared_ptr<const TMidiSong> song_;
  std::shared_ptr<TSynthesizer> requestedSynth_;  // named by request_
  std::shared_ptr<const TMidiSong> requestedSong_;
  std::vector<TRetired> retired_;
  TRendered rendered_;  // the last buffer with a play in it that the window thread heard of
  uint64_t plays_ = 0;
  TAudioFormat format_;

  // Between the two.
  THandOver<TRequest> handOver_;
  THandOver<TRendered> renderedHandOver_;  // from the audio thread
  std::atomic<uint64_t> taken_ = 1;        // the last request version the audio thread took
  std::atomic<uint64_t> ended_ = 0;        // the play that ended, not yet told
  std::atomic<uint64_t> quietSince_ = 0;   // quiet after this request version; 0 sounding
  std::atomic<uint64_t> restWanted_ = 0;   // quiet long enough after this version

  // The audio thread.
  TRequest seen_;
  TRequest waiting_;  // taken while the window thread held the synthesizer
  bool followDue_ = false;
  TSongRenderer renderer_;
  bool quiet_ = true;
  uint64_t quietFrames_ = 0;
};
