/*
 * Runs a virtual X server as a child process and works with it by two routes. One Xlib connection,
 * held for the object's life, looks at windows, pixels and properties and sends requests; mouse
 * and key input goes through a separate xdotool process for each command. Both routes need the
 * display name, so the constructor reads the number from Xvfb before it connects. Window ids can
 * go stale whenever a program closes a window, so X errors are ignored and lookups go by return
 * values. The waiting methods poll the server through WaitUntil.
 */
#include "tests/support/XServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

#include "tests/support/Wait.h"

namespace {

// The window face's grey, which every window of the program shows.
constexpr uint32_t kFaceGrey = 0xC0C0C0;

// Xlib's default handler ends the program on any error, such as a window that closed
// while it was looked at; a failed request is reported by its return value instead.
int IgnoreXError(Display*, XErrorEvent*) {
  // Xlib ignores the value; returning at all is what lets the program go on.
  return 0;
}

}  // namespace

// When a step throws, the destructor does not run, but server_ is still destroyed as a member.
// Connecting comes last, so no open connection is left behind.
TXServer::TXServer(int width, int height) : width_(width), height_(height) {
  // Xvfb picks a free display itself and writes its number once it accepts connections,
  // so parallel tests never race for a number.
  server_ = std::make_unique<TProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0",
                               std::to_string(width) + "x" + std::to_string(height) + "x24",
                               "-nolisten", "tcp"},
      TProcessOptions{.QuietStderr = true});
  const std::optional<std::string> number = server_->ReadLine(20000);
  // An empty line would make the name ":", which is no display.
  if (!number || number->empty()) throw std::runtime_error("Xvfb did not start");
  name_ = ":" + *number;
  // The handler holds for the whole process, not for this connection alone.
  XSetErrorHandler(IgnoreXError);
  display_ = XOpenDisplay(name_.c_str());
  if (!display_) throw std::runtime_error("cannot connect to Xvfb on " + name_);
}

// The body runs before server_ is destroyed, so the connection is closed first: Xlib ends the
// program when it finds the server at the other end gone.
TXServer::~TXServer() {
  if (display_) XCloseDisplay(display_);
}

std::string TXServer::Xdotool(const std::vector<std::string>& args, int timeoutMs) {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  TProcess tool(argv, {.Env = ClientEnv()});
  std::string out = tool.ReadAll(timeoutMs);
  // Any status but 0 throws, and the message carries the whole command, as in "failed: xdotool
  // click 1 ".
  if (tool.Wait(0) != 0) {
    std::string command;
    for (const std::string& a : argv) command += a + ' ';
    throw std::runtime_error("failed: " + command);
  }
  return out;
}

namespace {

// The shown windows with this title at and below `window`: window managers put the
// program's windows into frames of their own.
void FindShown(Display* display, Window window, const std::string& title,
               std::vector<unsigned long>& found) {
  XWindowAttributes attributes{};
  // A window is viewable only when all its ancestors are mapped too, so nothing below a hidden one
  // needs a look.
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
    return;
  char* name = nullptr;
  // A window without a name, or with another one, does not end the search: its children are looked
  // at either way.
  if (XFetchName(display, window, &name) && name) {
    if (title == name) found.push_back(window);
    XFree(name);
  }
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
  // A parent comes before its children, and XQueryTree lists siblings from the bottom of the stack
  // to the top, which gives the order of the result.
  for (unsigned i = 0; i < count; ++i) FindShown(display, children[i], title, found);
  if (children) XFree(children);
}

}  // namespace

unsigned long TXServer::WaitForWindow(const std::string& title, int timeoutMs) {
  const std::vector<unsigned long> shown = WaitForWindows(title, 1, timeoutMs);
  // No window has the id 0, so it is free to mean none.
  return shown.empty() ? 0 : shown.front();
}

// Looked for through the test's own connection, whose errors are ignored: a window that
// closes while it is looked at (as a window manager's own windows do) would end xdotool's
// search.
std::vector<unsigned long> TXServer::WaitForWindows(const std::string& title, size_t count,
                                                    int timeoutMs) {
  std::vector<unsigned long> shown;
  const bool came = WaitUntil(
      [&] {
        // Each try starts afresh; matches kept from the last one would be counted twice or may
        // have closed since.
        shown.clear();
        FindShown(display_, DefaultRootWindow(display_), title, shown);
        return shown.size() >= count;
      },
      timeoutMs);
  // A last try that found too few leaves them in `shown`, and they are not handed out.
  return came ? shown : std::vector<unsigned long>{};
}

TWindowGeometry TXServer::Geometry(unsigned long window) {
  Window root = 0, child = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  // XGetGeometry gives a place relative to the parent, which may be a window manager's frame, so
  // the second call overwrites x and y with screen coordinates. A borderless window at (1, 20) in
  // a borderless frame at (100, 100) comes out at (101, 120).
  if (!XGetGeometry(display_, window, &root, &x, &y, &width, &height, &border, &depth) ||
      !XTranslateCoordinates(display_, window, root, 0, 0, &x, &y, &child))
    throw std::runtime_error("no window " + std::to_string(window));
  return {x, y, static_cast<int>(width), static_cast<int>(height)};
}

bool TXServer::WaitForFocus(unsigned long window, int timeoutMs) {
  return WaitUntil(
      [&] {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display_, &focus, &revert);
        // Only this very window counts, not a child of it or a frame around it that holds the
        // focus.
        return focus == window;
      },
      timeoutMs);
}

TScreenshot TXServer::Screenshot() {
  const Window root = DefaultRootWindow(display_);
  XImage* image = XGetImage(display_, root, 0, 0, width_, height_, AllPlanes, ZPixmap);
  if (!image) throw std::runtime_error("cannot read the screen of " + name_);
  TScreenshot shot{width_, height_, {}};
  // Rows follow each other from the top, so pixel (x, y) is entry y * width_ + x: on a screen 1024
  // wide, (10, 2) is entry 2058.
  shot.Pixels.reserve(static_cast<size_t>(width_) * height_);
  // The 24-bit TrueColor visual that Xvfb was started with: 0xRRGGBB in each pixel.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      shot.Pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
  XDestroyImage(image);
  return shot;
}

uint32_t TXServer::PixelAt(int x, int y) {
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
  // A point off the screen ends up here too, as the server refuses the request.
  if (!image) throw std::runtime_error("cannot read the screen of " + name_);
  const auto rgb = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFFu;
  XDestroyImage(image);
  return rgb;
}

// These are the root's direct children: under a window manager that frames windows, the frames
// rather than the program's own windows. Unmapped ones are among them, so the methods that look
// for a new window check map_state.
std::set<unsigned long> TXServer::TopLevelWindows() {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  std::set<unsigned long> windows;
  if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
    windows.insert(children, children + count);
    XFree(children);
  }
  return windows;
}

bool TXServer::NewWindowShows(const std::set<unsigned long>& before, int width, int height,
                              bool text) {
  for (const Window w : TopLevelWindows()) {
    XWindowAttributes a;
    // Windows that are too small are passed over before XGetImage, which fails for an area
    // reaching beyond the window.
    if (before.count(w) || !XGetWindowAttributes(display_, w, &a) || a.map_state != IsViewable ||
        a.width < width || a.height < height)
      continue;
    XImage* image = XGetImage(display_, w, 0, 0, width, height, AllPlanes, ZPixmap);
    // The window may have closed since, or lie partly off the screen; another new one may still
    // do.
    if (!image) continue;
    bool face = false, dark = false;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const uint32_t rgb = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
        face = face || rgb == kFaceGrey;
        // Dark means that the top two bits of red, green and blue are clear, so each is below 64:
        // 0x3F3F3F counts, 0x404040 does not. The mask is independent of kFaceGrey, though the
        // number is the same.
        dark = dark || (rgb & 0xC0C0C0) == 0;
      }
    XDestroyImage(image);
    // Both colours must be found in the same window; they do not add up across several.
    if (face && (dark || !text)) return true;
  }
  return false;
}

// The set is sorted by id, so the first window is the one with the lowest id, not the topmost or
// the newest.
TWindowGeometry TXServer::NewWindowPlace(const std::set<unsigned long>& before) {
  for (const Window w : TopLevelWindows()) {
    XWindowAttributes a;
    if (before.count(w) || !XGetWindowAttributes(display_, w, &a) || a.map_state != IsViewable)
      continue;
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give the outer corner of the border; translating the window's origin gives
    // the inside.
    XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
  }
  return {};
}

void TXServer::MoveMouse(int x, int y) {
  Window root = 0, child = 0;
  int px = 0, py = 0, wx = 0, wy = 0;
  unsigned mask = 0;
  // xdotool's --sync waits for a motion that never comes when the pointer is there already.
  if (XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &px, &py, &wx, &wy,
                    &mask) &&
      px == x && py == y)
    return;
  Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)});
}

// The click carries no place of its own and lands where the pointer is, so the move has to be
// finished first; --sync sees to that.
void TXServer::Click(int x, int y, int button) {
  MoveMouse(x, y);
  Xdotool({"click", std::to_string(button)});
}

void TXServer::DoubleClick(int x, int y) {
  MoveMouse(x, y);
  // One xdotool run makes both clicks, as starting a second process between them would add an
  // unknown delay.
  Xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
}

// The button stays down after xdotool has ended, so MoveMouse calls before ButtonUp make a drag.
void TXServer::ButtonDown(int button) {
  Xdotool({"mousedown", std::to_string(button)});
}

void TXServer::ButtonUp(int button) {
  Xdotool({"mouseup", std::to_string(button)});
}

// No window is named, so the keys go to whichever has the focus; WaitForFocus tells when that is
// the right one.
void TXServer::Key(const std::string& keys) {
  Xdotool({"key", keys});
}

void TXServer::RequestClose(unsigned long window) {
  // The event goes straight to the window: with an empty event mask the server hands it to the
  // client that created the window.
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  if (!XSendEvent(display_, window, False, NoEventMask, &e))
    throw std::runtime_error("cannot ask window " + std::to_string(window) + " to close");
  // Without the flush the event could stay in Xlib's buffer for as long as the test makes no other
  // call on this connection.
  XFlush(display_);
}

void TXServer::Resize(unsigned long window, int width, int height) {
  XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  // The server has handled the request after this, but the program may not have drawn itself at
  // the new size yet.
  XSync(display_, False);
}

void TXServer::Remap(unsigned long window) {
  XUnmapWindow(display_, window);
  XSync(display_, False);
  // Mapping the window again brings Expose events, upon which the program has to draw itself
  // afresh.
  XMapWindow(display_, window);
  XSync(display_, False);
}

// Xlib reads this property when a connection is opened, so it is best set before the program under
// test starts.
void TXServer::SetResources(const std::string& resources) {
  XChangeProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                  static_cast<int>(resources.size()));
  XSync(display_, False);
}

// A window manager names itself first and lists the windows it manages only once it has
// started up: openbox drops a window that asks to be shown before that.
bool TXServer::WaitForWindowManager(int timeoutMs) {
  const Window root = DefaultRootWindow(display_);
  const auto has = [&](const char* property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Zero length is asked for, as the type alone tells whether the property is there: None means
    // it is not.
    XGetWindowProperty(display_, root, XInternAtom(display_, property, False), 0, 0, False,
                       AnyPropertyType, &type, &format, &count, &after, &data);
    if (data) XFree(data);
    return type != None;
  };
  return WaitUntil([&] { return has("_NET_SUPPORTING_WM_CHECK") && has("_NET_CLIENT_LIST"); },
                   timeoutMs);
}

unsigned long TXServer::OpenWindow(int left, int top, int width, int height) {
  const Window window =
      XCreateSimpleWindow(display_, DefaultRootWindow(display_), left, top,
                          static_cast<unsigned>(width), static_cast<unsigned>(height), 0, 0, 0);
  // The place is the user's choice, so window managers keep it.
  XSizeHints hints{};
  hints.flags = USPosition;
  hints.x = left;
  hints.y = top;
  // The hints go on before the window is mapped, because a window manager reads them when it
  // places the window.
  XSetWMNormalHints(display_, window, &hints);
  XStoreName(display_, window, "other window");
  XMapWindow(display_, window);
  // A window manager shows it once it has framed it: a click before that finds nothing.
  const bool shown = WaitUntil([&] {
    XWindowAttributes attributes{};
    return !XGetWindowAttributes(display_, window, &attributes) ||
           attributes.map_state == IsViewable;
  });
  if (!shown) throw std::runtime_error("the window manager did not show a window");
  // The window lasts until display_ is closed, when the server destroys it with the connection.
  return window;
}

namespace {

// The event is sent to the root window, where a window manager listens with these masks; `window`
// only names the one it is about. `data` may hold up to five values, the room in a 32-bit client
// message, and those left out stay zero.
void SendToWindowManager(Display* display, Window window, const char* message,
                         std::initializer_list<long> data) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(display, message, False);
  e.xclient.format = 32;
  int i = 0;
  for (const long d : data) e.xclient.data.l[i++] = d;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XSync(display, False);
}

}  // namespace

// The window manager acts on this in its own time; AtomNames with _NET_WM_STATE shows when it has.
void TXServer::RequestMaximize(unsigned long window, bool maximize) {
  // _NET_WM_STATE: remove 0, add 1; two states at once; the request comes from a pager.
  SendToWindowManager(
      display_, window, "_NET_WM_STATE",
      {maximize ? 1 : 0,
       static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
       static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_HORZ", False)), 2});
}

void TXServer::RequestCloseFromWindowManager(unsigned long window) {
  // The values are the time and, as in RequestMaximize, 2 for a pager. Unlike with RequestClose,
  // the window manager gets the message and deals with the window.
  SendToWindowManager(display_, window, "_NET_CLOSE_WINDOW", {CurrentTime, 2});
}

std::vector<unsigned long> TXServer::Cardinals(unsigned long window, const std::string& property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  // Any type is taken, so AtomNames can read lists of atoms through this as well. The length
  // counts 32-bit units, so up to 16,777,216 values are read.
  if (XGetWindowProperty(display_, window, XInternAtom(display_, property.c_str(), False), 0,
                         1 << 24, False, AnyPropertyType, &type, &format, &count, &after,
                         &data) == Success &&
      data && format == 32) {
    // Xlib hands 32-bit values over in longs.
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    values.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return values;
}

std::vector<std::string> TXServer::AtomNames(unsigned long window, const std::string& property) {
  std::vector<std::string> names;
  for (const unsigned long atom : Cardinals(window, property)) {
    char* name = XGetAtomName(display_, atom);
    // An atom the server does not know has no name and is left out.
    if (!name) continue;
    names.emplace_back(name);
    XFree(name);
  }
  return names;
}

std::vector<TIconPicture> TXServer::Icons(unsigned long window) {
  const std::vector<unsigned long> data = Cardinals(window, "_NET_WM_ICON");
  std::vector<TIconPicture> icons;
  // Each picture is its width, its height and then its pixels row by row, with the next one right
  // behind. For a 2 x 2 and a 1 x 1 picture, nine values, the pixels are at 2 to 5 and at 8, and
  // the second size starts at 6.
  for (size_t at = 0; at + 2 <= data.size();) {
    const unsigned long width = data[at], height = data[at + 1];
    at += 2;
    // The pixel count is checked against what is left, so a picture cut short ends the list before
    // anything is read past the end.
    if (width != height || width == 0 || data.size() - at < width * height) break;
    TIconPicture icon{static_cast<int>(width), {}};
    for (unsigned long i = 0; i < width * height; ++i)
      icon.Pixels.push_back(static_cast<TPixel>(data[at + i]));
    at += width * height;
    icons.push_back(std::move(icon));
  }
  return icons;
}
