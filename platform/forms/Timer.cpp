#include "platform/forms/Timer.h"

#include <algorithm>
#include <vector>

#include "platform/classes/ClassBuilder.h"
#include "platform/host/Host.h"

namespace {
// Every timer that exists, in the order they were made.
std::vector<TTimer*>& Timers() {
  static std::vector<TTimer*> timers;
  return timers;
}

// Signed, so that a time just past counts as due across the clock's wrap.
int32_t Until(uint32_t due, uint32_t now) {
  return static_cast<int32_t>(due - now);
}
}  // namespace

const TClassInfo& TTimer::StaticClass() {
  static const TClassInfo info = [] {
    TClassBuilder<TTimer> b("TTimer", &TComponent::StaticClass());
    b.Creatable()
        .Boolean("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
        .Integer("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000)
        .Event("OnTimer", &TTimer::OnTimer);
    return b.Build();
  }();
  return info;
}
const TClassRegistrar kTimerClass(&TTimer::StaticClass);

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  Timers().push_back(this);
  Restart();
}

TTimer::~TTimer() {
  std::erase(Timers(), this);
}

void TTimer::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Restart();
}

void TTimer::SetInterval(uint32_t ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Restart();
}

void TTimer::Restart() {
  due_ = Host().Ticks() + interval_;
}

int TTimer::MsUntilNext(uint32_t now) {
  int next = -1;
  for (const TTimer* t : Timers())
    if (t->Waits() && t->OnTimer) {
      const int ms = std::max(Until(t->due_, now), 0);
      if (next < 0 || ms < next) next = ms;
    }
  return next;
}

void TTimer::RaiseDue(uint32_t now) {
  // A handler may make, free, enable or disable timers: each due one is looked up again
  // before it is raised.
  const std::vector<TTimer*> timers = Timers();
  for (TTimer* t : timers) {
    if (std::find(Timers().begin(), Timers().end(), t) == Timers().end()) continue;
    if (!t->Waits() || !t->OnTimer || Until(t->due_, now) > 0) continue;
    t->due_ = now + t->interval_;
    t->OnTimer(t);
  }
}
