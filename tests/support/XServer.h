// TXServer: a virtual X server (Xvfb) for one test or benchmark, with the plumbing to look
// at it and drive it: find a window by title, take a screenshot, move and click the mouse
// and type through xdotool (real device input, as a user's), ask a window to close.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/classes/IconPicture.h"
#include "tests/support/Process.h"
#include "tests/support/Screenshot.h"

struct _XDisplay;

struct TWindowGeometry {
  int Left = 0, Top = 0;  // the window's inside, in screen coordinates
  int Width = 0, Height = 0;
};

class TXServer {
 public:
  static constexpr int kScreenWidth = 1024;
  static constexpr int kScreenHeight = 768;

  // Starts Xvfb with a screen of this size on a display number it finds free and
  // connects to it; throws std::runtime_error when it does not come up.
  explicit TXServer(int width = kScreenWidth, int height = kScreenHeight);
  ~TXServer();
  TXServer(const TXServer&) = delete;
  TXServer& operator=(const TXServer&) = delete;

  // ":N", and the environment setting that points a program at this server.
  const std::string& Name() const { return name_; }
  std::string DisplayEnv() const { return "DISPLAY=" + name_; }
  // The settings that point a program at this server and at no Wayland compositor.
  std::vector<std::string> ClientEnv() const { return {DisplayEnv(), "WAYLAND_DISPLAY"}; }

  // The shown window with exactly this title, once it appears; 0 when none came in time.
  unsigned long WaitForWindow(const std::string& title, int timeoutMs = 10000);
  // At least `count` shown windows with exactly this title, once they appear, in the order
  // of the window tree; none when fewer came in time.
  std::vector<unsigned long> WaitForWindows(const std::string& title, size_t count,
                                            int timeoutMs = 10000);
  TWindowGeometry Geometry(unsigned long window);
  // Waits until the window has the keyboard focus; false when it did not get it in time.
  bool WaitForFocus(unsigned long window, int timeoutMs = 10000);
  TScreenshot Screenshot();
  // One pixel of the screen, 0xRRGGBB: cheap enough to watch a spot for a change.
  uint32_t PixelAt(int x, int y);

  // The windows on the screen now, to tell a new one by.
  std::set<unsigned long> TopLevelWindows();
  // A shown window, not among `before`, at least width x height, whose top-left area of
  // that size shows the window face's grey and, when `text` is asked for, dark text on it:
  // a program's first frame, watched without the cost of a whole screenshot.
  bool NewWindowShows(const std::set<unsigned long>& before, int width, int height, bool text);
  // The place of the first shown window not among `before`; all zero when there is none.
  TWindowGeometry NewWindowPlace(const std::set<unsigned long>& before);

  void MoveMouse(int x, int y);
  // button: 1 left, 2 middle, 3 right.
  void Click(int x, int y, int button = 1);
  // Two clicks as a hand makes them, in one go: the second press follows the first
  // release after a tenth of a second or less, well within any double-click time.
  void DoubleClick(int x, int y);
  void ButtonDown(int button = 1);
  void ButtonUp(int button = 1);
  // Key names as xdotool takes them: "a", "alt+f", "Return", "F10".
  void Key(const std::string& keys);
  // Asks the window to close, as the close button of a window manager does.
  void RequestClose(unsigned long window);
  // Gives the window a new size, as a window manager does when it maximizes it.
  void Resize(unsigned long window, int width, int height);
  // Hides the window and shows it again, which loses what it showed.
  void Remap(unsigned long window);
  // Replaces the server's resource database (Xft.dpi and the like), as xrdb does.
  void SetResources(const std::string& resources);

  // What a window manager does and says. Waits until one manages the screen; false when
  // none did in time.
  bool WaitForWindowManager(int timeoutMs = 10000);
  // A plain window of the test's own, shown at this place, which takes the focus from the
  // program's windows when clicked.
  unsigned long OpenWindow(int left, int top, int width, int height);
  // Asks the window manager to maximize or restore the window, or to close it, as its
  // frame's buttons and the task bars do.
  void RequestMaximize(unsigned long window, bool maximize);
  void RequestCloseFromWindowManager(unsigned long window);
  // The names of the atoms in a property of the window, such as _NET_WM_STATE or
  // _NET_WM_ALLOWED_ACTIONS; none when it has no such property.
  std::vector<std::string> AtomNames(unsigned long window, const std::string& property);
  // A property of 32-bit values, such as _NET_FRAME_EXTENTS.
  std::vector<unsigned long> Cardinals(unsigned long window, const std::string& property);
  // The pictures of the window's icon (_NET_WM_ICON), in their order there; a picture
  // that is not square ends the list.
  std::vector<TIconPicture> Icons(unsigned long window);

  // Runs xdotool against this server, with one command or several chained ("mousemove",
  // "340", "200", "click", "1"), and returns its output; throws std::runtime_error when it
  // fails.
  std::string Xdotool(const std::vector<std::string>& args, int timeoutMs = 10000);

 private:
  std::unique_ptr<TProcess> server_;
  std::string name_;
  int width_ = 0, height_ = 0;
  _XDisplay* display_ = nullptr;
};
