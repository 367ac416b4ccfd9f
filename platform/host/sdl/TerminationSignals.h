// SIGTERM and SIGINT (the session ending, Ctrl+C) end the program at any moment, also
// while it waits for a display that does not answer. Until someone takes them over they
// end it at once with status 0: before the first frame nothing can have sounded, and
// there is nothing to save. The SDL host takes them over once its windows show.
#pragma once

#include <functional>

// Puts the handlers in place; again is harmless.
void CatchTerminationSignals();

// From now on each termination signal calls `deliver`, on a thread of the handlers' own
// that the first call starts; an empty one ends the program at once again.
void DeliverTerminationSignals(std::function<void()> deliver);
