// TTimer: raises OnTimer on the window thread once every Interval milliseconds while it
// is enabled, from the message loop, after the input that waits and before painting.
// The first comes one interval after it is enabled or its interval set; a loop that was
// busy past several intervals raises it once, and the next comes an interval after
// that. A timer that is not enabled, has no handler or has an interval of 0 raises none.
#pragma once

#include <cstdint>

#include "platform/classes/Component.h"
#include "platform/classes/Events.h"

class TTimer : public TComponent {
  TM_CLASS_INFO
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  uint32_t Interval() const { return interval_; }
  void SetInterval(uint32_t ms);

  TNotifyEvent OnTimer;

  // The timers that wait, for the message loop: how long until the first is due (-1
  // when none waits), and raising every one that is due at `now`.
  static int MsUntilNext(uint32_t now);
  static void RaiseDue(uint32_t now);

 private:
  bool Waits() const { return enabled_ && interval_ > 0; }
  void Restart();

  bool enabled_ = true;
  uint32_t interval_ = 1000;
  uint32_t due_ = 0;  // on the host's clock
};
