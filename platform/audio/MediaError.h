// The error the sequencer and synthesizer raise when a song cannot be played: no sound
// font, no sound output. Its message says what is wrong in words a user can act on.
#pragma once

#include "platform/classes/Exceptions.h"

class EMediaError : public Exception {
  using Exception::Exception;
};
