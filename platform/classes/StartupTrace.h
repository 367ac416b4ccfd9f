// A record of one start of the program: the moment each phase of the start-up ends, from
// the first code that runs once the dynamic loader is done to the first frame presented.
// It is kept only when the environment names a file in TONMIRA_STARTUP_TRACE, and written
// there once the first frame is out, so recording never delays what it records.
//
// Each line of the file is "<ns> <phase>": CLOCK_MONOTONIC in nanoseconds, which the
// process that started the program can compare with the moment it started it.
#pragma once

namespace StartupTrace {

// Marks the end of a phase; `phase` must outlive the program (a string literal). Costs a
// clock read when recording, and a test of one flag otherwise.
void Mark(const char* phase);
// Marks the last phase and writes the record; later marks are not kept.
void Finish(const char* phase);

}  // namespace StartupTrace
