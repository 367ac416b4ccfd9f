// Whether the desktop wants programs to talk to screen readers, asked as GTK and Qt ask
// it: not when NO_AT_BRIDGE is 1 or GTK_A11Y is "none"; otherwise when the session
// bus's accessibility bus (org.a11y.Bus) says IsEnabled or ScreenReaderEnabled in its
// org.a11y.Status properties. With no session bus, or none that knows of accessibility,
// the answer is no. The bus is reached through libdbus, opened at run time; the program
// has it loaded already for the window system and the sound server.
#pragma once

#include <functional>
#include <memory>

// Calls `turnedOn` at once when the desktop wants accessibility now; otherwise watches
// org.a11y.Status for IsEnabled or ScreenReaderEnabled turning on (a screen reader
// started after the program) and then calls it once, on the window thread. A helper
// thread waits on the session bus's connection without a time-out, so an idle program
// is not woken. Null when it called at once, when the environment forbids it, and when
// there is no session bus to watch.
class TDesktopStatusWatch {
 public:
  virtual ~TDesktopStatusWatch() = default;
};
std::unique_ptr<TDesktopStatusWatch> WatchDesktopStatus(std::function<void()> turnedOn);
