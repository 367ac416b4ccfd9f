/*
 * Each duty here is remembered in a flag or a map and carried out from FramePresented, which can
 * run for every frame of every window.
 */
#include "platform/host/sdl/FirstFrameDuties.h"

#include <SDL.h>

#include "platform/host/sdl/TerminationSignals.h"
#include "platform/host/sdl/WindowIcon.h"

void TFirstFrameDuties::AwaitIconSizes(THostWindow id, std::vector<TIconPicture> icons) {
  // A list of one holds no further sizes to send.
  if (icons.size() > 1) iconSizesDue_[id] = std::move(icons);
}

void TFirstFrameDuties::FramePresented(THostWindow id, SDL_Window* window, int scale) {
  if (arrowDue_) showArrow_();
  // Once a window shows, a termination signal closes the windows as the session's end
  // does.
  if (!signalsDelivered_) {
    // Set first, so that later frames skip the handover.
    signalsDelivered_ = true;
    DeliverTerminationSignals([] {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    });
  }
  if (const auto icons = iconSizesDue_.find(id); icons != iconSizesDue_.end()) {
    AddWindowIconSizes(window, icons->second, scale);
    // Later frames then find no entry.
    iconSizesDue_.erase(icons);
  }
}
