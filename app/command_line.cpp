#include "app/command_line.h"

namespace {

constexpr std::string_view kSoundFont = "--soundfont";

}  // namespace

TCommandLine ParseCommandLine(std::span<const std::string_view> args) {
  TCommandLine line;
  const auto fail = [&line](std::string error) {
    line.Action = TCommandLine::TAction::Fail;
    line.Error = std::move(error);
    return line;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      line.Action = TCommandLine::TAction::Help;
      return line;
    }
    if (arg == "--version") {
      line.Action = TCommandLine::TAction::Version;
      return line;
    }
    std::string_view file;
    if (arg == kSoundFont) {
      if (i + 1 == args.size()) return fail("--soundfont needs the name of a sound font file");
      file = args[++i];
    } else if (arg.starts_with(std::string(kSoundFont) + "=")) {
      file = arg.substr(kSoundFont.size() + 1);
    } else if (arg.starts_with("-")) {
      return fail("unknown option \"" + std::string(arg) + "\"");
    } else {
      return fail("unexpected argument \"" + std::string(arg) + "\"");
    }
    if (file.empty()) return fail("--soundfont needs the name of a sound font file");
    line.SoundFont = file;
  }
  return line;
}

std::string_view UsageText() {
  return "Usage: tonmira [--soundfont FILE]\n"
         "       tonmira --help | --version\n"
         "\n"
         "Tonmira shows the circle of fifths. Double-click a key to see its signature and\n"
         "scales; tick \"play major scale\" or \"play minor scale\" to hear the scale too.\n"
         "\n"
         "Options:\n"
         "  --soundfont FILE  play the scales with this General MIDI sound font (.sf2)\n"
         "                    instead of the system's default one\n"
         "  -h, --help        show this help and exit\n"
         "  --version         show the version and exit\n";
}
