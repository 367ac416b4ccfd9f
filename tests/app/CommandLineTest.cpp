// The command line: what each form of argument list asks for, and what is wrong with
// the faulty ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

using TAction = TCommandLine::TAction;

struct TCase {
  // The views point at string literals in the tables, which outlive every use of them here.
  std::vector<std::string_view> Args;
  TAction Action;
  std::string SoundFont;
  std::string Error;
  // The default lets rows that give no scale leave it out, and it is also what the parser must
  // report for them and for a refused scale.
  int Scale = 0;
};

// Joins the list as it would be typed, for the failure trace. Nothing is quoted, so an empty
// argument shows merely as an extra space at its place.
std::string Shown(const std::vector<std::string_view>& args) {
  std::string text = "tonmira";
  for (std::string_view a : args) text += " " + std::string(a);
  return text;
}

// Covers the joined and the separate form of an option's value, repeated options, and what happens
// when several arguments compete.
TEST(CommandLineTest, EachArgumentListAsksForItsAction) {
  const std::string kScaleWanted = "--scale needs a whole number from 1 to 8";
  // Arguments are taken from left to right, and the first that asks for help or the version, or is
  // faulty, settles the result: "--help --bogus" is Help, "--bogus --help" is Fail. A repeated
  // --soundfont keeps the last value. The argument after an option is its value even if it begins
  // with a dash, so "--soundfont --help" names a file and "--scale -2" is a bad number, not an
  // unknown option. Names must match whole and in case, which is why "--scales=2" and "--Help" are
  // unknown. For --scale, 1 and 8 are still accepted, 0 and 9 no longer.
  const TCase cases[] = {
      {{}, TAction::Run, "", ""},
      {{"--soundfont", "/tmp/piano.sf2"}, TAction::Run, "/tmp/piano.sf2", ""},
      {{"--soundfont=/tmp/piano.sf2"}, TAction::Run, "/tmp/piano.sf2", ""},
      {{"--soundfont", "a.sf2", "--soundfont", "b.sf2"}, TAction::Run, "b.sf2", ""},
      {{"--soundfont", "--help"}, TAction::Run, "--help", ""},
      {{"--help"}, TAction::Help, "", ""},
      {{"-h"}, TAction::Help, "", ""},
      {{"--version"}, TAction::Version, "", ""},
      {{"--help", "--bogus"}, TAction::Help, "", ""},
      {{"--version", "--help"}, TAction::Version, "", ""},
      {{"--bogus"}, TAction::Fail, "", "unknown option \"--bogus\""},
      {{"--bogus", "--help"}, TAction::Fail, "", "unknown option \"--bogus\""},
      {{"-v"}, TAction::Fail, "", "unknown option \"-v\""},
      {{"--Help"}, TAction::Fail, "", "unknown option \"--Help\""},
      {{"--soundfonts=a.sf2"}, TAction::Fail, "", "unknown option \"--soundfonts=a.sf2\""},
      {{"gmaj.mid"}, TAction::Fail, "", "unexpected argument \"gmaj.mid\""},
      {{"--soundfont"}, TAction::Fail, "", "--soundfont needs the name of a sound font file"},
      {{"--soundfont="}, TAction::Fail, "", "--soundfont needs the name of a sound font file"},
      {{"--soundfont", ""}, TAction::Fail, "", "--soundfont needs the name of a sound font file"},
      {{"--scale", "2"}, TAction::Run, "", "", 2},
      {{"--scale=3", "--soundfont", "a.sf2"}, TAction::Run, "a.sf2", "", 3},
      {{"--scale", "1"}, TAction::Run, "", "", 1},
      {{"--scale", "8"}, TAction::Run, "", "", 8},
      {{"--scale", "9"}, TAction::Fail, "", kScaleWanted},
      {{"--scale", "0"}, TAction::Fail, "", kScaleWanted},
      {{"--scale", "1.5"}, TAction::Fail, "", kScaleWanted},
      {{"--scale", "-2"}, TAction::Fail, "", kScaleWanted},
      {{"--scale", "two"}, TAction::Fail, "", kScaleWanted},
      {{"--scale="}, TAction::Fail, "", kScaleWanted},
      {{"--scale"}, TAction::Fail, "", kScaleWanted},
      {{"--scales=2"}, TAction::Fail, "", "unknown option \"--scales=2\""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Shown(c.Args));
    const TCommandLine line = ParseCommandLine(c.Args);
    // All four fields are compared in every row, so a failing list must also leave the sound font
    // and scale unset, and a good one must leave no error text.
    EXPECT_EQ(line.Action, c.Action);
    EXPECT_EQ(line.SoundFont, c.SoundFont);
    EXPECT_EQ(line.Error, c.Error);
    EXPECT_EQ(line.Scale, c.Scale);
  }
}

TEST(CommandLineTest, UsageNamesEveryOption) {
  const std::string usage(UsageText());
  EXPECT_TRUE(usage.starts_with("Usage: tonmira")) << usage;
  // The search is for exact substrings, so FILE and N must follow their options after a single
  // space. The list is kept by hand; --language is matched with its whole entry in the next test.
  for (const char* option : {"--soundfont FILE", "--scale N", "--help", "-h", "--version"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(CommandLineTest, LanguageAndNoteNamesTakeOnlyTheirKnownValues) {
  // The same list of codes stands in the usage text matched at the end of this test, so a language
  // added or removed changes both.
  const std::string kLanguageWanted =
      "--language needs one of the languages de, en, es, fr, it, nl, pt_BR";
  const std::string kSystemWanted = "--note-names needs english, german or solfege";
  struct TChoiceCase {
    std::vector<std::string_view> Args;
    // An optional with a value means the option was given and accepted, as for "en"; nullopt means
    // it was absent or refused.
    std::optional<std::string> Language;
    std::optional<TNoteNameSystem> NoteNames;
    std::string Error;
  };
  // A locale name is reduced to a known language: "fr_CA.UTF-8" gives "fr", and "pt" gives
  // "pt_BR". A known code at the start is not enough, as "de/../../../tmp" is refused. Note names
  // are matched in case, so "German" fails where "german" passes, and FixedDo is reached by
  // "solfege", not by "fixed-do".
  const TChoiceCase cases[] = {
      {{}, std::nullopt, std::nullopt, ""},
      {{"--language", "de"}, "de", std::nullopt, ""},
      {{"--language=fr_CA.UTF-8"}, "fr", std::nullopt, ""},
      {{"--language", "pt"}, "pt_BR", std::nullopt, ""},
      {{"--language", "en"}, "", std::nullopt, ""},
      {{"--language", "C"}, "", std::nullopt, ""},
      {{"--language", "it", "--language", "nl"}, "nl", std::nullopt, ""},
      {{"--language", "sv"}, std::nullopt, std::nullopt, kLanguageWanted},
      {{"--language", "../../etc/passwd"}, std::nullopt, std::nullopt, kLanguageWanted},
      {{"--language", "de/../../../tmp"}, std::nullopt, std::nullopt, kLanguageWanted},
      {{"--language", ""}, std::nullopt, std::nullopt, kLanguageWanted},
      {{"--language"}, std::nullopt, std::nullopt, kLanguageWanted},
      {{"--note-names", "english"}, std::nullopt, TNoteNameSystem::English, ""},
      {{"--note-names=german"}, std::nullopt, TNoteNameSystem::German, ""},
      {{"--note-names", "solfege", "--language", "de"}, "de", TNoteNameSystem::FixedDo, ""},
      {{"--note-names", "German"}, std::nullopt, std::nullopt, kSystemWanted},
      {{"--note-names", "fixed-do"}, std::nullopt, std::nullopt, kSystemWanted},
      {{"--note-names", ""}, std::nullopt, std::nullopt, kSystemWanted},
      {{"--note-names"}, std::nullopt, std::nullopt, kSystemWanted},
  };
  for (const TChoiceCase& c : cases) {
    SCOPED_TRACE(Shown(c.Args));
    const TCommandLine line = ParseCommandLine(c.Args);
    // Rows carry no action of their own: one that expects an error must end in Fail, any other in
    // Run.
    EXPECT_EQ(line.Action, c.Error.empty() ? TAction::Run : TAction::Fail);
    EXPECT_EQ(line.Language, c.Language);
    EXPECT_EQ(line.NoteNames, c.NoteNames);
    EXPECT_EQ(line.Error, c.Error);
  }
  // Matches the entry to the letter, with its line breaks and the indent of the second line, so a
  // change to the layout of the usage text fails here too.
  EXPECT_NE(UsageText().find("--language CODE   show the texts in this language instead of the "
                             "desktop's:\n                    de, en, es, fr, it, nl, pt_BR\n"),
            std::string::npos)
      << UsageText();
}

}  // namespace
