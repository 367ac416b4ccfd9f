// The program's command line: a sound font to play the scales with, the scale to draw the
// windows at, the language of the texts and the system of note names, or a request for
// the usage or the version.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "music/NoteNaming.h"

struct TCommandLine {
  enum class TAction { Run, Help, Version, Fail };
  TAction Action = TAction::Run;
  std::string SoundFont;  // --soundfont FILE; empty for the system's General MIDI font
  int Scale = 0;          // --scale N; 0 for the desktop's scale factor
  // --language CODE: one of the program's languages, or "" for English; none for the
  // desktop's language.
  std::optional<std::string> Language;
  // --note-names english|german|solfege; none for the language's own.
  std::optional<TNoteNameSystem> NoteNames;
  std::string Error;  // what is wrong with the command line, for Fail
};

// Reads the arguments after the program's name, left to right: --help and --version act
// where they stand, and the first fault ends the reading. The faults are told in the
// language chosen at the time, so the program reads the line once for --language,
// chooses the language, and reads it again.
TCommandLine ParseCommandLine(std::span<const std::string_view> args);

// The short usage that --help prints, and an unknown option prints on standard error.
std::string UsageText();
