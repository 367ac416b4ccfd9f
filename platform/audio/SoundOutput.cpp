#include "platform/audio/SoundOutput.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/classes/Exceptions.h"

namespace {

// How long a wait for quiet may take: the fade, and the buffers on their way.
constexpr auto kQuietWait = std::chrono::milliseconds(50);

}  // namespace

TSoundOutput& TSoundOutput::Instance() {
  static TSoundOutput output;
  return output;
}

// --- The window thread ---------------------------------------------------------------

TAudioFormat TSoundOutput::Attach(THost& host) {
  if (&host != host_) {
    // The last host's output went with it.
    host_ = &host;
    attached_ = false;
  }
  format_ = host.OpenAudio(*this);
  attached_ = true;
  return format_;
}

void TSoundOutput::Load(std::shared_ptr<TSynthesizer> synthesizer,
                        std::shared_ptr<const TMidiSong> song, TSongListener& listener) {
  if (!synthesizer->HasInstrumentsOf(*song)) {
    // The audio thread cannot render while its synthesizer reads instruments: what
    // fades out first reaches silence.
    WaitForQuiet();
    synthesizer->PinInstrumentsOf(*song);
  }
  synth_ = std::move(synthesizer);
  song_ = std::move(song);
  listener_ = &listener;
}

uint64_t TSoundOutput::Play() {
  request_.Play = ++plays_;
  request_.Playing = true;
  Publish(synth_, song_);
  if (resting_) {
    try {
      host_->WakeAudio();
    } catch (const EHostError&) {
      attached_ = resting_ = false;
      throw;
    }
    resting_ = false;
  }
  return request_.Play;
}

void TSoundOutput::Stop() {
  request_.Playing = false;
  ++request_.Stops;
  Publish(synth_, song_);
}

void TSoundOutput::Unload() {
  listener_ = nullptr;
  song_.reset();
  Stop();
}

const TSoundOutput::TRendered* TSoundOutput::RenderedWith(uint64_t play) {
  TRendered newest;
  if (renderedHandOver_.Take(newest)) rendered_ = newest;
  return play && rendered_.Place.Play == play ? &rendered_ : nullptr;
}

std::optional<uint64_t> TSoundOutput::HeardUs(uint64_t play, int64_t clockNs) {
  const TRendered* rendered = RenderedWith(play);
  if (!rendered || format_.SampleRate <= 0) return std::nullopt;
  const int64_t rate = format_.SampleRate;
  const int64_t sinceNs = clockNs - rendered->ClockNs - host_->AudioDelayNs();
  // Whole seconds apart, so that a long wait does not overflow.
  const int64_t frame = rendered->Place.FrameAtStart + sinceNs / 1000000000 * rate +
                        sinceNs % 1000000000 * rate / 1000000000;
  if (frame < 0 || static_cast<uint64_t>(frame) >= rendered->Place.EndFrame) return std::nullopt;
  return static_cast<uint64_t>(frame / rate * 1000000 + frame % rate * 1000000 / rate);
}

std::optional<int64_t> TSoundOutput::LeavesOutputNs(uint64_t play, uint64_t songUs) {
  const TRendered* rendered = RenderedWith(play);
  if (!rendered || format_.SampleRate <= 0) return std::nullopt;
  const int64_t rate = format_.SampleRate;
  const int64_t start = rendered->Place.FrameAtStart;
  const int64_t startNs = start / rate * 1000000000 + start % rate * 1000000000 / rate;
  return rendered->ClockNs + host_->AudioDelayNs() + static_cast<int64_t>(songUs) * 1000 - startNs;
}

void TSoundOutput::Publish(std::shared_ptr<TSynthesizer> synthesizer,
                           std::shared_ptr<const TMidiSong> song) {
  ++request_.Version;
  if (song != requestedSong_ && requestedSong_)
    retired_.push_back({std::move(requestedSong_), request_.Version});
  if (synthesizer != requestedSynth_ && requestedSynth_)
    retired_.push_back({std::move(requestedSynth_), request_.Version});
  request_.Song = song.get();
  request_.Synth = synthesizer.get();
  requestedSong_ = std::move(song);
  requestedSynth_ = std::move(synthesizer);
  handOver_.Publish(request_);
  Reclaim(false);
}

void TSoundOutput::Reclaim(bool all) {
  const uint64_t taken = taken_.load(std::memory_order_acquire);
  std::erase_if(retired_, [&](const TRetired& r) { return all || r.Version <= taken; });
}

void TSoundOutput::WaitForQuiet() {
  if (!attached_ || resting_) return;
  const auto giveUp = std::chrono::steady_clock::now() + kQuietWait;
  while (quietSince_.load(std::memory_order_acquire) < request_.Version &&
         std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void TSoundOutput::TakeOverAudio() {
  TRequest request;
  if (handOver_.Take(request)) seen_ = request;
  followDue_ = false;
  taken_.store(seen_.Version, std::memory_order_release);
  renderer_.SetSynthesizer(seen_.Synth);
  if (TSynthesizer* synth = renderer_.Synthesizer(); synth && synth->TryHold()) {
    renderer_.Reset();
    synth->Release();
  }
  quiet_ = true;
  quietFrames_ = 0;
  ended_ = 0;
  restWanted_ = 0;
  quietSince_ = seen_.Version;
  Reclaim(true);
}

void TSoundOutput::AudioOpened() {
  // No audio thread renders for this source yet.
  TakeOverAudio();
  resting_ = false;
}

void TSoundOutput::AudioNotice() {
  Reclaim(false);
  if (const uint64_t ended = ended_.exchange(0, std::memory_order_acquire); ended && listener_)
    listener_->SongEnded(ended, TSongEnd::Played);
  // Only when nothing was asked for since the audio thread found itself quiet. The host
  // may have woken the output meanwhile, at a press, without a word to the source.
  if (restWanted_.exchange(0, std::memory_order_acquire) != request_.Version || !attached_) return;
  host_->RestAudio();
  resting_ = true;
  // A new request, so that a woken output counts its quiet afresh.
  Publish(synth_, song_);
  // Every channel has its power-on instrument again and nothing sounds.
  if (synth_) synth_->DropSongInstruments();
}

void TSoundOutput::AudioLost() {
  attached_ = resting_ = false;
  TakeOverAudio();
  if (listener_) listener_->SongEnded(request_.Play, TSongEnd::OutputLost);
}

void TSoundOutput::AudioEnding() {
  if (!attached_ || resting_) return;
  Stop();
  WaitForQuiet();
}

// --- The audio thread ----------------------------------------------------------------

void TSoundOutput::Follow(const TRequest& r) {
  renderer_.SetSynthesizer(r.Synth);
  if (r.Playing && r.Play != seen_.Play)
    renderer_.Start(r.Song, r.Play);
  else if (r.Stops != seen_.Stops)
    renderer_.Stop();
  seen_ = r;
  quietFrames_ = 0;
  taken_.store(r.Version, std::memory_order_release);
}

void TSoundOutput::Render(float* out, int frames) {
  const int64_t clockNs = host_->AudioClockNs();
  TRequest request;
  if (handOver_.Take(request)) {
    waiting_ = request;
    followDue_ = true;
  }
  TSynthesizer* synth = followDue_ ? waiting_.Synth : renderer_.Synthesizer();
  if (!synth || !synth->TryHold()) {
    // No synthesizer, or the window thread reads instruments into it: silence, and the
    // request waits for the next buffer.
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    return;
  }
  if (followDue_) {
    Follow(waiting_);
    followDue_ = false;
  }
  renderer_.Render(out, frames);
  if (renderer_.LastPlace().Play) renderedHandOver_.Publish({renderer_.LastPlace(), clockNs});
  const uint64_t ended = renderer_.TakeEnded();
  const bool quiet = renderer_.Quiet();
  // Once all is quiet, nothing of the last song stays in the synthesizer's channels.
  if (quiet && !quiet_) renderer_.Reset();
  synth->Release();

  const uint64_t before = quietFrames_;
  quietFrames_ = quiet ? quietFrames_ + static_cast<uint64_t>(frames) : 0;
  quiet_ = quiet;
  quietSince_.store(quiet ? seen_.Version : 0, std::memory_order_release);
  const uint64_t restFrames = static_cast<uint64_t>(synth->SampleRate()) * kRestAfterMs / 1000;
  const bool restDue = before < restFrames && quietFrames_ >= restFrames;
  if (restDue) restWanted_.store(seen_.Version, std::memory_order_release);
  if (ended) ended_.store(ended, std::memory_order_release);
  if (ended || restDue) host_->NotifyFromAudio();
}
