// What the help file says of starting the program, of where it finds its files and of
// each error box, quoted beside a check of it: the real program run from a terminal, the
// command line, the data-file look-up, and the boxes that bad files, a missing sound
// output and an unusable sound font give on the real main window.
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "music/TranslatedMusic.h"
#include "platform/audio/MediaFile.h"
#include "platform/audio/Synthesizer.h"
#include "platform/resources/DataFiles.h"
#include "tests/app/HelpStatements.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/TestLanguage.h"
#include "tests/harness/Listening.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using T = THelpStatementsTest;

// Every argument handed in below is a string literal, so the views stay valid however long the
// result keeps them.
TCommandLine Parse(std::vector<std::string_view> args) {
  return ParseCommandLine(args);
}

// Ticks "play major scale", double-clicks G and returns the one error box's text, or
// what went wrong instead.
std::string GsErrorBox(T& t) {
  // Call this once, on a window that has shown no box yet: a second click on the play box would
  // untick it, and the count of boxes covers all shown so far. The cover comes off first because
  // it hides both the play box and the discs. What went wrong comes back as text because
  // GoogleTest's ASSERT macros work only in functions that return void; the caller's comparison
  // then fails and prints it.
  t.Uncover();
  t.Ui().AnswerDialogs();
  t.Ui().Click(t.Major());
  t.DoubleClick(t.Row("Panel2"));
  // The key's signature and scales have to appear even though its sound fails.
  t.ExpectTexts(t.Row("Panel2"));
  if (t.Ui().Dialogs().size() != 1) return "no single box";
  if (t.Ui().Dialogs()[0].Title != "Error") return "a box titled " + t.Ui().Dialogs()[0].Title;
  return t.Ui().Dialogs()[0].Text;
}

// Reads from beside the running test program and not through the data-file look-up, so a file that
// a test puts in the current folder cannot take its place.
std::string ProgramsOwn(const std::string& name) {
  return FileText(fs::read_symlink("/proc/self/exe").parent_path() / name);
}

// The message of a data file looked for in empty folders.
std::string NowhereMessage(const std::string& name) {
  // The folders are passed in, so the look-up never comes to the current folder or the program's
  // own, where the real file would be found.
  const TTempFolder a, b;
  try {
    ReadDataFile(name, kMaxMidiFileSize, {a.Path(), b.Path()});
  } catch (const EDataFileError& error) {
    return error.Message();
  }
  // This matches no message that a caller expects, so a look-up that wrongly succeeds fails the
  // caller's check.
  return "found";
}

// F sharp, B flat and B as the program now names them.
std::string SampleNoteNames() {
  // The naming is fetched at each call, so the result follows the language or note-name system in
  // force at that moment. B flat and B are what tell the letter systems apart: "Bb B" in English,
  // "B H" in German, "Bes B" in Dutch.
  const TNoteNaming naming = ProgramNoteNaming();
  return naming.Written(TPitch{TLetter::F, kSharp, 4}) + " " +
         naming.Written(TPitch{TLetter::B, kFlat, 4}) + " " + naming.LetterName(TLetter::B);
}

// A row whose check leaves its parameter unnamed does not touch the window, but the fixture is the
// same for all rows. Each quote has to stay word for word as the help topic has it, since another
// test looks it up there.
const THelpStatement kStatements[] = {
    // --- Starting ----------------------------------------------------------------------
    {"TheSoundFontOption", "starting",
     "\"--soundfont FILE\" plays the scales with that General MIDI sound font, a \".sf2\" "
     "file, instead of the one the system provides.",
     [](T&) {
       EXPECT_EQ(Parse({"--soundfont", "piano.sf2"}).SoundFont, "piano.sf2");
       EXPECT_NE(UsageText().find("--soundfont FILE"), std::string_view::npos);
     }},
    {"TheScaleOption", "starting",
     "\"--scale N\" draws the windows N times their size, N being a whole number from 1 to 8, "
     "on an X11 screen.",
     [](T&) {
       EXPECT_EQ(Parse({"--scale", "1"}).Scale, 1);
       EXPECT_EQ(Parse({"--scale", "8"}).Scale, 8);
       // The values are the whole numbers just outside the range, a fraction and a word. Each has
       // to fail the parse, not be rounded or brought into range.
       for (const char* wrong : {"0", "9", "1.5", "two"})
         EXPECT_EQ(Parse({"--scale", wrong}).Action, TCommandLine::TAction::Fail) << wrong;
     }},
    {"TheLanguageOption", "starting",
     "\"--language CODE\" shows the texts in that language: de (German), en (English), es "
     "(Spanish), fr (French), it (Italian), nl (Dutch) or pt_BR (Brazilian Portuguese).",
     [](T&) {
       const struct {
         const char* Code;
         const char* Usage;
       } languages[] = {{"de", "Aufruf: "}, {"en", "Usage: "}, {"es", "Uso: "},
                        {"fr", "Usage : "}, {"it", "Uso: "},   {"nl", "Gebruik: "},
                        {"pt_BR", "Uso: "}};
       for (const auto& language : languages) {
         // The whole program is run, with LANG=C around it, so a usage in another language can
         // come only from the option. French differs from English by the space before its colon.
         const TRun run = RunProgram({"LANG=C"}, {"--language", language.Code, "--help"});
         EXPECT_TRUE(run.Output.starts_with(language.Usage)) << language.Code << ": " << run.Output;
       }
     }},
    {"TheDesktopsLanguage", "starting",
     "Without it, Tonmira speaks the language of the desktop, as its LANGUAGE, LC_ALL, "
     "LC_MESSAGES or LANG setting names it, and English where it has no translation.",
     [](T&) {
       // The rows set one variable against another. With LANG=C.UTF-8 and LANGUAGE=fr the usage is
       // French; LC_MESSAGES=nl_NL.UTF-8 wins over a German LANG, and so does LC_ALL=it_IT.UTF-8.
       // Swedish, which has no translation, ends in the English "Usage: ".
       const struct {
         std::vector<std::string> Env;
         const char* Usage;
       } desktops[] = {
           {{"LANG=de_DE.UTF-8", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}, "Aufruf: "},
           {{"LANG=C.UTF-8", "LC_ALL", "LC_MESSAGES", "LANGUAGE=fr"}, "Usage : "},
           {{"LANG=de_DE.UTF-8", "LC_ALL", "LC_MESSAGES=nl_NL.UTF-8", "LANGUAGE"}, "Gebruik: "},
           {{"LANG=de_DE.UTF-8", "LC_ALL=it_IT.UTF-8", "LANGUAGE"}, "Uso: "},
           {{"LANG=sv_SE.UTF-8", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}, "Usage: "},
       };
       for (const auto& desktop : desktops) {
         const TRun run = RunProgram(desktop.Env, {"--help"});
         EXPECT_TRUE(run.Output.starts_with(desktop.Usage)) << desktop.Env[0] << ": " << run.Output;
       }
     }},
    {"TheNoteNamesOption", "starting",
     "\"--note-names english|german|solfege\" names the notes C D E F G A B, C D E F G A H "
     "(with Fis for F sharp and B for B flat) or Do Re Mi Fa Sol La Si, whatever the "
     "language.",
     [](T&) {
       const struct {
         const char* Value;
         const char* Names;
       } systems[] = {{"english", "F# Bb B"}, {"german", "Fis B H"}, {"solfege", "Fa# Sib Si"}};
       // Italian names its notes with syllables by itself, so "F# Bb B" and "Fis B H" can appear
       // here only if the option overrides the language.
       const TTestLanguage italian("it");
       ASSERT_TRUE(italian.Found());
       for (const auto& system : systems) {
         UseNoteNameSystem(Parse({"--note-names", system.Value}).NoteNames);
         EXPECT_EQ(SampleNoteNames(), system.Names) << system.Value;
       }
     }},
    {"TheLanguagesOwnNoteNames", "starting",
     "Without it, the notes are named as the language names them: German and Dutch with their "
     "letters, French, Italian, Spanish and Portuguese with the syllables.",
     [](T&) {
       const struct {
         const char* Language;
         const char* Names;
       } languages[] = {{"de", "Fis B H"},    {"nl", "Fis Bes B"},  {"fr", "Fa# Sib Si"},
                        {"it", "Fa# Sib Si"}, {"es", "Fa# Sib Si"}, {"pt_BR", "Fá# Sib Si"}};
       for (const auto& language : languages) {
         // Made anew on each turn, so one language is given up before the next is taken; the names
         // have to be read while it lives.
         const TTestLanguage in(language.Language);
         ASSERT_TRUE(in.Found());
         EXPECT_EQ(SampleNoteNames(), language.Names) << language.Language;
       }
     }},
    {"HelpAndVersion", "starting",
     "\"--help\" (or \"-h\") prints a short usage and ends; \"--version\" prints the version "
     "and ends.",
     [](T&) {
       for (const char* option : {"--help", "-h"}) {
         const TRun run = RunProgram({}, {option});
         EXPECT_EQ(run.Status, 0) << option;
         // The output is compared whole, so the usage has to be all that the program prints.
         EXPECT_EQ(run.Output, UsageText()) << option;
       }
       const TRun run = RunProgram({}, {"--version"});
       EXPECT_EQ(run.Status, 0);
       // The version macro has to be a string literal, because it is joined to its neighbours when
       // compiled.
       EXPECT_EQ(run.Output, "tonmira " TONMIRA_VERSION "\n");
     }},
    {"AValueAfterAnEqualsSign", "starting",
     "An option's value may also follow an equals sign: \"--scale=2\".",
     [](T&) {
       // Both spellings have to give the same result: "--scale=2" is split at the equals sign into
       // the option and its value.
       EXPECT_EQ(Parse({"--scale=2"}).Scale, 2);
       EXPECT_EQ(Parse({"--soundfont=piano.sf2"}).SoundFont, "piano.sf2");
     }},
    {"AMistakenOption", "starting",
     "\"tonmira: unknown option \"--scal\"\" or \"tonmira: --scale needs a whole number from 1 "
     "to 8\", followed by the usage.",
     [](T&) {
       const struct {
         std::vector<std::string> Args;
         const char* Message;
       } cases[] = {
           {{"--scal"}, "tonmira: unknown option \"--scal\""},
           {{"--scale", "9"}, "tonmira: --scale needs a whole number from 1 to 8"},
       };
       for (const auto& c : cases) {
         const TRun run = RunProgram({}, c.Args);
         // The message, one line break and the usage have to be the entire output. The usage is
         // turned into a string because a string and a view cannot be added.
         EXPECT_EQ(run.Output, std::string(c.Message) + "\n" + std::string(UsageText()));
         // Status 2 marks a mistaken command line; a program that cannot start for want of a
         // display or a font ends with 1, and help and version end with 0.
         EXPECT_EQ(run.Status, 2) << c.Message;
       }
     }},
    {"NoDisplay", "starting",
     "With no display to show its window on, it names the display it could not reach.",
     [](T&) {
       // The program must find no Wayland screen either, or it could open its window there and no
       // message would come. The X11 display number is far above those in use, so nothing answers
       // on it.
       const TRun run = RunProgram({"WAYLAND_DISPLAY", "DISPLAY=:65000"});
       EXPECT_NE(run.Message.find("\":65000\""), std::string::npos) << run.Message;
       EXPECT_EQ(run.Status, 1);
     }},
    {"NoFont", "starting",
     "With no font to draw its text with, it names the package to install: "
     "fonts-liberation2.",
     [](T&) {
       // A fontconfig configuration that knows no font folder finds no font.
       const TTempFolder folder;
       const std::string none =
           folder.Write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
       // The variable makes fontconfig read this file in place of the system's configuration. The
       // folder has to live until the program has ended, since the program reads the file as it
       // runs.
       const TRun run = RunProgram({"FONTCONFIG_FILE=" + none});
       EXPECT_NE(run.Message.find("fonts-liberation2"), std::string::npos) << run.Message;
       EXPECT_EQ(run.Status, 1);
     }},

    // --- Where the files are -----------------------------------------------------------
    {"TheFolders", "files",
     "the folder \"share/tonmira\" beside the \"bin\" folder that holds the program",
     [](T&) {
       const TTempFolder tree, current;
       fs::create_directories(tree.Path() / "bin");
       fs::create_directories(tree.Path() / "share/tonmira");
       // The folders and their order are checked on a made-up tree, in which the program file
       // itself is never created. The expected list stands in parentheses because the macro would
       // take the commas in its braces as separate arguments.
       EXPECT_EQ(DataFolders(current.Path(), tree.Path() / "bin/tonmira"),
                 (std::vector<fs::path>{current.Path(), tree.Path() / "bin",
                                        tree.Path() / "share/tonmira"}));
       // This has to be made before the next line, because the look-up without arguments starts
       // with the folder that is current when it is called.
       const TCurrentFolder elsewhere;
       const std::vector<fs::path> running = DataFolders();
       // Stops the test before the indexing below could run past the end; further folders may
       // follow the first two.
       ASSERT_GE(running.size(), 2u);
       EXPECT_EQ(running[0], elsewhere.Folder().Path()) << "the current folder first";
       EXPECT_EQ(running[1], ProgramFile().parent_path()) << "then the program's";
     }},
    {"AnyLetterCaseTheCurrentFolderFirst", "files",
     "Capital and small letters in the names do not matter: \"GMAJ.MID\" will do for "
     "\"gmaj.mid\". The first folder that holds the name is the one used, so a file in the "
     "current folder takes the place of Tonmira's own.",
     [](T& t) {
       const TCurrentFolder current;
       // An empty file proves which one was used, as Tonmira's own would play and give no box. The
       // message keeps the name that was asked for, in small letters, not the spelling on the
       // disc.
       current.Folder().Write("GMAJ.MID", "");
       EXPECT_EQ(GsErrorBox(t), "gmaj.mid is not a MIDI file: it is empty");
     }},

    // --- The error boxes ---------------------------------------------------------------
    {"AScaleFileNowhere", "errors", "\"Cannot find the file gmaj.mid in\", then a list of folders",
     [](T&) {
       EXPECT_TRUE(NowhereMessage("gmaj.mid").starts_with("Cannot find the file gmaj.mid in /"));
     }},
    {"AScaleFileNotAScale", "errors",
     "\"gmaj.mid is damaged\", \"gmaj.mid is not a MIDI file\" or \"gmaj.mid cannot be "
     "played\", each followed by the reason",
     [](T& t) {
       // The length is given because the text holds zero bytes; without it the string would end
       // after "MThd". It counts 4 bytes of name, 4 of length and 3 fields of 2, which makes 14.
       const std::string header("MThd\0\0\0\6\0\3\0\1\0\x60", 14);  // of format 3
       // One file for each wording: a real scale cut at 10 bytes, inside its 14-byte header, is
       // damaged; plain text is no MIDI file; and a sound header of a format beyond the standard's
       // 0 to 2 cannot be played.
       const struct {
         std::string Bytes;
         std::string Start;
       } cases[] = {
           {ProgramsOwn("gmaj.mid").substr(0, 10), "gmaj.mid is damaged: "},
           {"G A B C D E F# G\n", "gmaj.mid is not a MIDI file: "},
           {header, "gmaj.mid cannot be played: "},
       };
       const TCurrentFolder current;
       t.Uncover();
       t.Ui().AnswerDialogs();
       // Ticked once, outside the loop, because another click would untick it and the next
       // double-click would play nothing.
       t.Ui().Click(t.Major());
       for (const auto& c : cases) {
         current.Folder().Write("gmaj.mid", c.Bytes);
         t.DoubleClick(t.Row("Panel2"));
         // The boxes pile up over the turns, so the last one is this turn's. The three expected
         // beginnings differ, so a box left from the turn before cannot pass for a new one.
         ASSERT_FALSE(t.Ui().Dialogs().empty());
         EXPECT_TRUE(t.Ui().Dialogs().back().Text.starts_with(c.Start))
             << t.Ui().Dialogs().back().Text;
       }
     }},
    {"AFolderOfItsName", "errors", "A folder's path and \"is a folder, not a file\"",
     [](T& t) {
       const TCurrentFolder current;
       // The look-up has to stop at the folder that bears the name and report it, not go on to the
       // real scale beside the program.
       fs::create_directory(current.Folder().Path() / "gmaj.mid");
       EXPECT_EQ(GsErrorBox(t),
                 (current.Folder().Path() / "gmaj.mid").string() + " is a folder, not a file");
     }},
    {"AFileItCannotRead", "errors",
     "\"Cannot read the file\", then the path and the reason, such as \"permission denied\"",
     [](T& t) {
       // It says it is an ordinary file and cannot be read from its start.
       const TCurrentFolder current;
       // Reading this file from its start means reading memory at address 0, where nothing is
       // mapped, so the read fails with an input/output error. That holds for root too, whom a
       // missing read permission would not stop.
       fs::create_symlink("/proc/self/mem", current.Folder().Path() / "gmaj.mid");
       EXPECT_EQ(GsErrorBox(t), "Cannot read the file " +
                                    (current.Folder().Path() / "gmaj.mid").string() +
                                    ": input/output error");
     }},
    {"ASoundFontThatCannotBeUsed", "errors",
     "\"The sound font\", its path, then \"cannot be used\": the file given with "
     "\"--soundfont\" is missing or is no sound font.",
     [](T& t) {
       const TTempFolder folder;
       const std::string path = (folder.Path() / "none.sf2").string();
       // The path has to be set before the loading starts, or the loading would not use it. The
       // file is never written, so this is the case of a missing sound font.
       SetSoundFontPath(path);
       StartSynthesizerLoading();
       const std::string box = GsErrorBox(t);
       // The sound font is the process's; the next test gets the system's again.
       SetSoundFontPath("");
       EXPECT_TRUE(box.starts_with("The sound font " + path + " cannot be used")) << box;
     }},
    {"NoSoundOutput", "errors",
     "\"The MIDI sequencer cannot play: cannot open the sound output\": Tonmira found no "
     "sound device to play on. Check that the computer's sound works, with speakers or "
     "headphones on, then double-click the key again.",
     [](T& t) {
       // The text given here comes back in the box, after the words "The MIDI sequencer cannot
       // play: ".
       t.host().FailAudioOpen("cannot open the sound output: no audio device is available");
       EXPECT_TRUE(GsErrorBox(t).starts_with(
           "The MIDI sequencer cannot play: cannot open the sound output"));
       t.host().FailAudioOpen("");
       // The play box is still ticked from the call above, so the double-click alone starts the
       // scale. The count of 1 in the next check is the earlier box, not a new one.
       t.DoubleClick(t.Row("Panel2"));
       EXPECT_EQ(t.Ui().Dialogs().size(), 1u) << "no box once the sound works";
       EXPECT_EQ(t.Player().Mode(), mpPlaying);
     }},
    {"TheOutputGoneWhileAScaleSounds", "errors",
     "If the sound output goes away while a scale sounds, as when headphones are unplugged, "
     "the scale stops and no box shows; the next double-click plays on the output there is "
     "then.",
     [](T& t) {
       t.Uncover();
       t.Ui().AnswerDialogs();
       t.Ui().Click(t.Major());
       t.DoubleClick(t.Row("Panel2"));
       // Without a scale under way, the silence checked below would prove nothing about the loss
       // of the output.
       ASSERT_EQ(t.Player().Mode(), mpPlaying);
       t.host().LoseAudio();
       TListener ear(t.host());
       EXPECT_TRUE(Silent(ear.Listen(500)));
       EXPECT_TRUE(t.Ui().Dialogs().empty());
       // The play box is still ticked, so D's major scale starts. The listener has to hear it as
       // well, since a player that only reports the file name would not show that the new output
       // is in use.
       t.DoubleClick(t.Row("Panel3"));
       EXPECT_TRUE(t.Ui().Dialogs().empty());
       EXPECT_EQ(t.Player().FileName(), "dmaj.mid");
       EXPECT_FALSE(Silent(ear.Listen(700)));
     }},
    {"TheHelpFileNowhere", "errors",
     "\"Cannot find the file tonmira.HLP in\", then a list of folders",
     [](T&) {
       // The size limit that the helper passes plays no part, because no file is found to be
       // measured.
       EXPECT_TRUE(NowhereMessage(std::string(kHelpFile))
                       .starts_with("Cannot find the file tonmira.HLP in /"));
     }},
    {"AHelpFileItCannotShow", "errors",
     "\"Cannot show the help file\", its path, and the reason, often with the line of the "
     "file it stumbled on",
     [](T& t) {
       const TCurrentFolder current;
       const std::string file =
           current.Folder().Write("TONMIRA.HLP", "@topic contents Help\nSee [this](missing).\n");
       t.Ui().AnswerDialogs();
       t.Ui().ChooseMenu("Help", "Help");
       ASSERT_EQ(t.Ui().Dialogs().size(), 1u);
       EXPECT_EQ(t.Ui().Dialogs()[0].Text,
                 "Cannot show the help file \"" + file +
                     "\": line 2: the link target \"missing\" is not a topic of the file");
     }},
};

// GoogleTest makes each row's name part of the test's name, so names may hold only letters, digits
// and underscores, and no two rows may share one.
INSTANTIATE_TEST_SUITE_P(Files, THelpStatementsTest, ::testing::ValuesIn(kStatements),
                         [](const auto& statement) { return std::string(statement.param.Name); });

}  // namespace
