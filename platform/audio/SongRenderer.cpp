#include "platform/audio/SongRenderer.h"

#include <algorithm>
#include <limits>

void TSongRenderer::SetSynthesizer(TSynthesizer* synthesizer) {
  if (synthesizer == synth_) return;
  // A song's frames count at its synthesizer's rate; a new one starts afresh.
  synth_ = synthesizer;
  playing_ = {};
  waiting_.reset();
  fadeLeft_ = 0;
}

uint64_t TSongRenderer::FrameOf(uint64_t timeUs) const {
  // In two parts, so that no time a song can hold overflows.
  const uint64_t rate = static_cast<uint64_t>(synth_->SampleRate());
  // Rounds to the nearest frame: 1,500,000 us at 44100 Hz gives 44100 + 22050 = 66150.
  return timeUs / 1000000 * rate + (timeUs % 1000000 * rate + 500000) / 1000000;
}

void TSongRenderer::Start(const TMidiSong* song, uint64_t play) {
  bufferFrame_ = 0;
  // What still sounds of the last song but is not heard any more (a released note's
  // tail) is cut, so that a new play does not wait for a fade nobody would hear.
  if (synth_ && (fadeLeft_ > 0 || (synth_->Sounding() && heard_))) {
    waiting_ = TPlay{song, play};
    FadeOut();
  } else {
    Begin({song, play});
  }
}

void TSongRenderer::Stop() {
  // Otherwise a fade already running would begin the waiting song at its end.
  waiting_.reset();
  FadeOut();
}

void TSongRenderer::Reset() {
  playing_ = {};
  waiting_.reset();
  fadeLeft_ = 0;
  if (synth_) synth_->Reset();
}

bool TSongRenderer::Quiet() const {
  return !playing_.Song && !waiting_ && fadeLeft_ == 0 && (!synth_ || !synth_->Sounding());
}

void TSongRenderer::FadeOut() {
  playing_ = {};
  // A running fade goes on from its present gain; restarting it would jump back to full volume.
  if (fadeLeft_ > 0 || !synth_ || !synth_->Sounding()) return;
  // At 44100 Hz this is 44100 / 200 = 220 frames.
  fadeFrames_ = std::max(1, synth_->SampleRate() / (1000000 / kFadeUs));
  fadeLeft_ = fadeFrames_;
}

void TSongRenderer::Begin(TPlay play) {
  playing_ = play;
  nextEvent_ = 0;
  frame_ = 0;
  endFrame_ = 0;
  if (!synth_) return;
  if (place_.Play == 0) place_ = {play.Number, -int64_t{bufferFrame_}, 0};
  // Nothing that the last song changed carries over into this one.
  synth_->Reset();
  const TMidiSong& song = *playing_.Song;
  const uint64_t lastUs = song.Events.empty() ? 0 : song.Events.back().TimeUs;
  endFrame_ = FrameOf(std::max(song.DurationUs, lastUs));
  if (place_.Play == play.Number) place_.EndFrame = endFrame_;
}

uint64_t TSongRenderer::PlayDue() {
  const std::vector<TMidiEvent>& events = playing_.Song->Events;
  for (; nextEvent_ < events.size(); ++nextEvent_) {
    const uint64_t due = FrameOf(events[nextEvent_].TimeUs);
    // Strictly later, so the result is at least 1 and Render's loop always advances.
    if (due > frame_) return due - frame_;
    synth_->Send(events[nextEvent_]);
  }
  if (frame_ < endFrame_) return endFrame_ - frame_;
  synth_->ReleaseAll();
  ended_ = playing_.Number;
  playing_ = {};
  return std::numeric_limits<uint64_t>::max();
}

void TSongRenderer::Fade(float* stereo, int frames) {
  for (int i = 0; i < frames; ++i) {
    const float gain = static_cast<float>(--fadeLeft_) / static_cast<float>(fadeFrames_);
    stereo[2 * i] *= gain;
    stereo[2 * i + 1] *= gain;
  }
  if (fadeLeft_ > 0) return;
  synth_->Silence();
  if (waiting_) {
    Begin(*waiting_);
    waiting_.reset();
  }
}

void TSongRenderer::Render(float* stereo, int frames) {
  place_ = {};
  if (!synth_) {
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    return;
  }
  if (playing_.Song) place_ = {playing_.Number, static_cast<int64_t>(frame_), endFrame_};
  for (int done = 0; done < frames;) {
    uint64_t n = static_cast<uint64_t>(frames - done);
    if (playing_.Song) n = std::min(n, PlayDue());
    if (fadeLeft_ > 0) n = std::min(n, static_cast<uint64_t>(fadeLeft_));
    const int count = static_cast<int>(n);
    float* out = stereo + 2 * done;
    synth_->Render(out, count);
    if (playing_.Song) frame_ += n;
    bufferFrame_ = done + count;
    if (fadeLeft_ > 0) Fade(out, count);
    done += count;
  }
  heard_ = std::any_of(stereo, stereo + 2 * frames,
                       [](float v) { return v > kInaudible || v < -kInaudible; });
}
