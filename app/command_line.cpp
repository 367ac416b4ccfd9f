/*
 * Turns the arguments into a TCommandLine, or into the text of the first fault, and builds the
 * usage text. ParseCommandLine offers an argument to TakeValue for one option after another until
 * one claims it, then checks the value; what no option claims is a fault. The parser keeps nothing
 * between calls, so the same arguments can be read again after the language has changed.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include "app/language.h"
#include "platform/classes/LanguageChoice.h"
#include "platform/classes/Translation.h"
#include "platform/host/DisplayScale.h"

namespace {

constexpr std::string_view kSoundFont = "--soundfont";
constexpr std::string_view kScale = "--scale";
constexpr std::string_view kLanguage = "--language";
constexpr std::string_view kNoteNames = "--note-names";

// The values of --note-names, as the usage names them.
constexpr std::array<std::pair<std::string_view, TNoteNameSystem>, 3> kNoteNameValues{{
    {"english", TNoteNameSystem::English},
    {"german", TNoteNameSystem::German},
    {"solfege", TNoteNameSystem::FixedDo},
}};

// The option's value: the next argument, or what follows "=" in this one. False when
// the option is not this one; `missing` when it is but has no value.
bool TakeValue(std::span<const std::string_view> args, size_t& i, std::string_view option,
               std::string_view& value, bool& missing) {
  const std::string_view arg = args[i];
  if (arg == option) {
    // The next argument is taken whatever it looks like: "--soundfont --scale" makes "--scale" the
    // file name. Moving i on keeps the caller's loop from reading the value as an argument of its
    // own.
    missing = i + 1 == args.size();
    if (!missing) value = args[++i];
    return true;
  }
  // The size test must come first, so that the character after the option exists; the "=" test
  // keeps "--scales" from passing as --scale. "--scale=" gives an empty value, not a missing one.
  if (arg.size() > option.size() && arg.starts_with(option) && arg[option.size()] == '=') {
    value = arg.substr(option.size() + 1);
    missing = false;
    return true;
  }
  return false;
}

// A whole number from 1 to kMaxScale, or 0.
int ScaleOf(std::string_view text) {
  int scale = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
  // Digits followed by something else are no error to from_chars: "2x" gives 2 with end before the
  // x, so only the comparison of the ends refuses it.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return scale >= 1 && scale <= kMaxScale ? scale : 0;
}

// "de, en, es, fr, it, nl, pt_BR": the codes --language takes, English among them.
std::string LanguageList() {
  // A copy, since the shared list has no "en" and must not gain one. Both calls return the same
  // static vector, so the iterators belong together.
  std::vector<std::string_view> codes(ProgramLanguages().begin(), ProgramLanguages().end());
  codes.push_back("en");
  std::sort(codes.begin(), codes.end());
  std::string list;
  for (const std::string_view code : codes) list += (list.empty() ? "" : ", ") + std::string(code);
  return list;
}

}  // namespace

TCommandLine ParseCommandLine(std::span<const std::string_view> args) {
  TCommandLine line;
  // Returns the line with what was read before the fault, so a --language that came earlier is
  // still there for main to choose before the second reading.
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
    std::string_view value;
    bool missing = false;
    if (TakeValue(args, i, kSoundFont, value, missing)) {
      if (missing || value.empty())
        return fail(_("--soundfont needs the name of a sound font file"));
      line.SoundFont = value;
    } else if (TakeValue(args, i, kScale, value, missing)) {
      // In a fresh TCommandLine 0 means the desktop's factor, but here it marks a bad value, so a
      // typed "--scale 0" fails too.
      line.Scale = missing ? 0 : ScaleOf(value);
      if (line.Scale == 0)
        return fail(FormatText(_("--scale needs a whole number from 1 to {most}"),
                               {{"most", std::to_string(kMaxScale)}}));
    } else if (TakeValue(args, i, kLanguage, value, missing)) {
      line.Language = missing ? std::nullopt : MatchLanguage(value, ProgramLanguages());
      if (!line.Language)
        return fail(FormatText(_("--language needs one of the languages {languages}"),
                               {{"languages", LanguageList()}}));
    } else if (TakeValue(args, i, kNoteNames, value, missing)) {
      // The match is exact, so "German" is refused.
      const auto known = std::find_if(kNoteNameValues.begin(), kNoteNameValues.end(),
                                      [&](const auto& entry) { return entry.first == value; });
      if (missing || known == kNoteNameValues.end())
        return fail(_("--note-names needs english, german or solfege"));
      line.NoteNames = known->second;
    } else if (arg.starts_with("-")) {
      return fail(FormatText(_("unknown option \"{option}\""), {{"option", arg}}));
    } else {
      return fail(FormatText(_("unexpected argument \"{argument}\""), {{"argument", arg}}));
    }
  }
  // A repeated option has kept its last value; with no arguments the defaults stand and the action
  // is Run.
  return line;
}

// The scale range is written out in the translated text, so a change of kMaxScale needs new
// wording here and in the catalogues.
std::string UsageText() {
  // Translators: keep the options and the words english, german and solfege as they are,
  // and every line within 80 columns.
  return FormatText(
      _("Usage: tonmira [--soundfont FILE] [--scale N]\n"
        "               [--language CODE] [--note-names english|german|solfege]\n"
        "       tonmira --help | --version\n"
        "\n"
        "Tonmira shows the circle of fifths. Double-click a key to see its signature and\n"
        "scales; tick \"play major scale\" or \"play minor scale\" to hear the scale too.\n"
        "\n"
        "Options:\n"
        "  --soundfont FILE  play the scales with this General MIDI sound font (.sf2)\n"
        "                    instead of the system's default one\n"
        "  --scale N         draw the windows N times their size (1 to 8) on an X11\n"
        "                    screen, instead of the factor the desktop gives\n"
        "  --language CODE   show the texts in this language instead of the desktop's:\n"
        "                    {languages}\n"
        "  --note-names english|german|solfege\n"
        "                    name the notes C D E F G A B, C D E F G A H or\n"
        "                    Do Re Mi Fa Sol La Si instead of as the language does\n"
        "  -h, --help        show this help and exit\n"
        "  --version         show the version and exit\n"),
      {{"languages", LanguageList()}});
}
