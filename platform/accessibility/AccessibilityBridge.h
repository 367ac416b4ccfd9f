// The program's objects on the desktop's accessibility bus (AT-SPI), through ATK and its
// bridge, as GTK and Chromium put theirs there. Started once the first frame shows and
// only when the desktop wants it (DesktopStatus.h): until then, and for good when it
// does not, nothing of ATK, GLib's loop or the bridge is loaded and the platform's
// reports of changes go nowhere. Requests from readers are answered on the window
// thread (GlibPump.h); actions run there as input would.
#pragma once

#include <string>

// What the program calls itself to readers: the application's name, and the toolkit's
// (the platform's) name and version.
struct TAccessibleProgram {
  std::string Name;
  std::string Version;
};

// Asks the desktop and starts the bridge if it wants one. A failure to load the
// libraries is told on standard error once; the program carries on without.
void StartAccessibilityBridge(const TAccessibleProgram& program);
// Takes the program off the bus; before the platform's windows go.
void StopAccessibilityBridge();
bool AccessibilityBridgeRunning();
