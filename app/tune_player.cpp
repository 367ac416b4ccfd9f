#include "app/tune_player.h"

#include <algorithm>

#include "platform/forms/Timer.h"
#include "platform/host/Host.h"

namespace {
// How soon to look again while the play has not reached the output's clock yet: its
// first buffer renders within a few milliseconds.
constexpr uint32_t kFirstBufferPollMs = 1;
}  // namespace

TTunePlayer::TTunePlayer(TComponent* owner) : timer_(new TTimer(owner)) {
  timer_->SetEnabled(false);
  timer_->OnTimer = [this](TObject*) { Follow(); };
}

TTunePlayer::~TTunePlayer() {
  // The timer goes with its owner; it must not call a player that is gone.
  timer_->OnTimer = nullptr;
  timer_->SetEnabled(false);
}

void TTunePlayer::Play(TTune tune) {
  Stop();
  tune_ = std::move(tune);
  sequencer_.Open(tune_.Song());
  sequencer_.Play();
  following_ = true;
  Follow();
}

void TTunePlayer::Stop() {
  sequencer_.Close();
  EndFollowing();
}

void TTunePlayer::EndFollowing() {
  following_ = false;
  timer_->SetEnabled(false);
  Light({});
}

void TTunePlayer::Light(const TTune::TSounding& sounding) {
  if (lit_ && *lit_ == sounding) return;
  lit_ = sounding;
  if (OnLights) OnLights(sounding);
}

void TTunePlayer::Follow() {
  if (!following_) return;
  if (!sequencer_.IsOpen()) return EndFollowing();  // another player took the output
  if (const std::optional<uint64_t> heard = sequencer_.HeardUs()) {
    Light(tune_.SoundingAt(*heard));
    uint64_t next = 0;
    if (!tune_.NextChange(*heard, next)) return EndFollowing();
    if (const std::optional<int64_t> at = sequencer_.LeavesOutputNs(next)) return WakeAt(*at);
    return EndFollowing();
  }
  Light({});
  const std::optional<int64_t> start = sequencer_.LeavesOutputNs(0);
  if (!start) {
    // Nothing of the play has rendered yet, or it was stopped; a play that has begun
    // soon has a place on the output's clock.
    if (!sequencer_.Playing()) return EndFollowing();
    timer_->SetInterval(kFirstBufferPollMs);
    timer_->SetEnabled(true);
    return;
  }
  // Not heard yet, or heard to its end.
  if (*start > Host().AudioClockNs()) return WakeAt(*start);
  EndFollowing();
}

// The timer counts whole milliseconds: it wakes in the millisecond the change leaves the
// output, never before it.
void TTunePlayer::WakeAt(int64_t audioClockNs) {
  const int64_t ns = audioClockNs - Host().AudioClockNs();
  const auto ms = static_cast<uint32_t>(std::max<int64_t>((ns + 999'999) / 1'000'000, 1));
  timer_->SetEnabled(false);
  timer_->SetInterval(ms);
  timer_->SetEnabled(true);
}
