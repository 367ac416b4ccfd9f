/*
 * Turns points of the window's client area into screen positions, adding the menu bar's height,
 * and plays them through xdotool. Each gesture is gathered into one argument list and sent in a
 * single call, so xdotool itself spaces the presses of a double click.
 */
#include "bench/playback/MainWindowInput.h"

#include <string>
#include <vector>

#include "app/key_table.h"
#include "platform/forms/Menus.h"

namespace {

// An xdotool move to a point given in screen x and the client area's y.
std::vector<std::string> MoveTo(const TWindowGeometry& window, int x, int clientY) {
  return {"mousemove", std::to_string(x), std::to_string(window.Top + kMenuBarHeight + clientY)};
}

}  // namespace

void UncoverAndTickPlayMajor(TXServer& x, const TWindowGeometry& window) {
  const int midX = window.Left + 569 / 2;
  std::vector<std::string> drag = MoveTo(window, midX, 389);
  drag.insert(drag.end(), {"mousedown", "1"});
  // Steps of 16 up from the press at 389: 373, 357 and so on to 21, the last above 12, with the
  // button held throughout.
  for (int y = 373; y > 12; y -= 16) {
    const std::vector<std::string> move = MoveTo(window, midX, y);
    drag.insert(drag.end(), move.begin(), move.end());
  }
  drag.insert(drag.end(), {"mouseup", "1"});
  x.Xdotool(drag);
  std::vector<std::string> tick = MoveTo(window, window.Left + 390, 256);
  tick.insert(tick.end(), {"click", "1"});
  x.Xdotool(tick);
}

void DoubleClickG(TXServer& x, const TWindowGeometry& window, int gapMs) {
  const TKeyRow& g = *FindKeyRow("Panel2");
  std::vector<std::string> click = MoveTo(window, window.Left + g.Left + 16, g.Top + 16);
  click.insert(click.end(), {"click", "--repeat", "2", "--delay", std::to_string(gapMs), "1"});
  x.Xdotool(click);
}
