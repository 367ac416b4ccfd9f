// The real main window worked with xdotool as a user works it, for the playback
// benchmark's runs of the real program: `window` is where its drawable area lies.
#pragma once

#include "tests/support/XServer.h"

// Drags the cover up off the circle and ticks "play major scale".
void UncoverAndTickPlayMajor(TXServer& x, const TWindowGeometry& window);
// A double click on G's disc, as a hand makes it: one xdotool call, `gapMs` between.
void DoubleClickG(TXServer& x, const TWindowGeometry& window, int gapMs = 80);
