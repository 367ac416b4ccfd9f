// Whether the desktop wants programs to talk to screen readers, asked as GTK and Qt ask
// it: not when NO_AT_BRIDGE is 1 or GTK_A11Y is "none"; otherwise when the session
// bus's accessibility bus (org.a11y.Bus) says IsEnabled or ScreenReaderEnabled in its
// org.a11y.Status properties. With no session bus, or none that knows of accessibility,
// the answer is no. The bus is reached through libdbus, opened at run time; the program
// has it loaded already for the window system and the sound server.
#pragma once

bool DesktopWantsAccessibility();
