#include "platform/audio/Sequencer.h"

#include <mutex>
#include <optional>

#include "platform/audio/MediaError.h"
#include "platform/audio/SongRenderer.h"
#include "platform/audio/Synthesizer.h"
#include "platform/host/Host.h"

namespace {

// What the window thread asks the audio thread to play.
struct TRequest {
  std::shared_ptr<TSynthesizer> Synth;
  std::shared_ptr<const TMidiSong> Song;
  uint64_t Plays = 0;   // a new count starts the song from its start
  uint64_t Stops = 0;   // a new count stops it
  uint64_t Resets = 0;  // a new count silences everything at once
  bool Playing = false;
  std::function<void()> OnFinished;  // posted to the window thread at the song's end
};

// The process's one sound output. The window thread changes the request; the audio
// thread looks at it at the start of each buffer and plays it through its renderer.
class TSoundOutput {
 public:
  static TSoundOutput& Instance() {
    static TSoundOutput output;
    return output;
  }

  // Opens the host's output to render through this one; throws EHostError.
  TAudioFormat Attach(THost& host) {
    // The host keeps the render function while its output is open and drops it when
    // that closes, is lost or goes with its host: then what was left sounding went
    // unheard with it, and nothing of it may sound on the next output.
    std::shared_ptr<const bool> open = open_.lock();
    if (!open) {
      Change([](TRequest& r) { ++r.Resets; });
      open = std::make_shared<const bool>(true);
    }
    const TAudioFormat format =
        host.OpenAudio([this, &host, open](float* out, int frames) { Render(host, out, frames); });
    open_ = open;
    return format;
  }

  template <class F>
  void Change(F&& change) {
    const std::lock_guard lock(requestMutex_);
    change(request_);
    ++version_;
  }

  // The sequencer that has a song open; window thread only.
  TSequencer* User = nullptr;

 private:
  void Render(THost& host, float* out, int frames) {
    // Only audio threads take this lock: it keeps the renderer to one of them at a time
    // whichever host calls.
    const std::lock_guard rendering(renderMutex_);
    std::optional<TRequest> changed;
    {
      const std::lock_guard lock(requestMutex_);
      if (version_ != seenVersion_) changed = request_;
      seenVersion_ = version_;
    }
    if (changed) Follow(host, *changed);
    renderer_.Render(out, frames);
  }

  void Follow(THost& host, TRequest& r) {
    if (r.Resets != seenResets_) renderer_.Reset();
    seenResets_ = r.Resets;
    renderer_.SetSynthesizer(std::move(r.Synth));
    if (r.Plays != seenPlays_ && r.Playing)
      renderer_.Start(std::move(r.Song), [&host, notice = std::move(r.OnFinished)] {
        if (notice) host.PostToWindowThread(notice);
      });
    else if (r.Stops != seenStops_)
      renderer_.Stop();
    seenPlays_ = r.Plays;
    seenStops_ = r.Stops;
  }

  std::mutex requestMutex_;
  TRequest request_;
  uint64_t version_ = 0;
  std::weak_ptr<const bool> open_;  // alive while the host keeps our render function

  std::mutex renderMutex_;
  uint64_t seenVersion_ = 0;
  uint64_t seenPlays_ = 0;
  uint64_t seenStops_ = 0;
  uint64_t seenResets_ = 0;
  TSongRenderer renderer_;
};

}  // namespace

TSequencer::TSequencer() : self_(std::make_shared<TSequencer*>(this)) {}

TSequencer::~TSequencer() {
  Close();
  *self_ = nullptr;
}

void TSequencer::Open(TMidiSong song) {
  Close();
  TSoundOutput& output = TSoundOutput::Instance();
  if (output.User)
    throw EMediaError("The MIDI sequencer is in use by another player; close that one first.");
  THost& host = Host();
  TAudioFormat format;
  try {
    format = output.Attach(host);
  } catch (const EHostError& e) {
    throw EMediaError("The MIDI sequencer cannot play: " + e.Message());
  }
  std::shared_ptr<TSynthesizer> synth = LoadedSynthesizer(format.SampleRate);
  auto shared = std::make_shared<const TMidiSong>(std::move(song));
  output.Change([&](TRequest& r) {
    r.Synth = std::move(synth);
    r.Song = std::move(shared);
    r.Playing = false;
  });
  output.User = this;
  open_ = true;
}

void TSequencer::Play() {
  if (!open_) throw EMediaError("No MIDI song is open.");
  playing_ = true;
  const uint64_t play = ++plays_;
  std::function<void()> notice = [self = self_, play] {
    if (*self) (*self)->Finished(play);
  };
  TSoundOutput::Instance().Change([&](TRequest& r) {
    ++r.Plays;
    r.Playing = true;
    r.OnFinished = std::move(notice);
  });
}

void TSequencer::Stop() {
  if (!open_) return;
  playing_ = false;
  TSoundOutput::Instance().Change([](TRequest& r) {
    ++r.Stops;
    r.Playing = false;
  });
}

void TSequencer::Close() {
  if (!open_) return;
  Stop();
  TSoundOutput& output = TSoundOutput::Instance();
  output.Change([](TRequest& r) {
    r.Song = nullptr;
    r.OnFinished = nullptr;
  });
  output.User = nullptr;
  open_ = false;
}

void TSequencer::Finished(uint64_t play) {
  if (!playing_ || play != plays_) return;
  playing_ = false;
  if (OnFinished) OnFinished();
}
