// X protocol errors. Xlib's default handler ends the process on any error, and SDL
// passes the errors it does not expect on to it; a request about a window that has just
// been destroyed (a race when a window closes) must not end the program.
#pragma once

// Installs our handler; SDL, started afterwards, passes unexpected errors on to it.
void InstallX11ErrorHandler();
