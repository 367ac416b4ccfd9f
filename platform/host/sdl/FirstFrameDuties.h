// What the SDL host leaves until a window has presented its first frame, which none of it
// need hold back: giving the windows the arrow cursor (loading it from the cursor theme
// takes a few milliseconds), handing the termination signals over to the message loop
// (which starts a thread), and sending the icon's other sizes (some 350 kB on X11).
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/classes/IconPicture.h"
#include "platform/host/Host.h"

struct SDL_Window;

class TFirstFrameDuties {
 public:
  // `showArrow` gives every window the arrow cursor.
  explicit TFirstFrameDuties(std::function<void()> showArrow) : showArrow_(std::move(showArrow)) {}

  // A window without a cursor of its own shows the X server's cross, so a new window
  // waits for the arrow unless a cursor was set before.
  void AwaitArrow() { arrowDue_ = true; }
  // A cursor was set: the arrow is no longer due.
  void CursorSet() { arrowDue_ = false; }
  // The window shows one icon size so far; the others follow its first frame.
  void AwaitIconSizes(THostWindow id, std::vector<TIconPicture> icons);
  void WindowDestroyed(THostWindow id) { iconSizesDue_.erase(id); }

  // The window presented a frame: what waited for it is done now.
  void FramePresented(THostWindow id, SDL_Window* window, int scale);

 private:
  std::function<void()> showArrow_;
  bool arrowDue_ = false;
  bool signalsDelivered_ = false;
  std::map<THostWindow, std::vector<TIconPicture>> iconSizesDue_;
};
