// A screen-reader user from start to finish, with Orca itself: on the virtual X server
// and private session and accessibility buses, Orca (speaking through speech-dispatcher's
// silent dummy module) runs before the program or starts after it, and every step is
// worked with the real keyboard and waits, with a bound, for what Orca says in its debug
// log. The whole of what it said is printed, step by step, for a reader of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "tests/e2e/AccessibilityBus.h"
#include "tests/e2e/MainWindowE2e.h"
#include "tests/e2e/ProgramWithoutCMajor.h"
#include "tests/e2e/ScreenReader.h"

namespace {

constexpr const char* kCover = "cover over the circle of keys: lift it to choose a key";
constexpr const char* kLifted = "cover lifted off the circle of keys: lower it to hide them";
constexpr const char* kChosenG =
    "G major: one sharp, F sharp. Major scale: G, A, B, C, D, E, F sharp, G. Relative minor, "
    "E minor: E, F sharp, G, A, B, C, D, E.";
constexpr const char* kChosenD =
    "D major: two sharps, F sharp, C sharp. Major scale: D, E, F sharp, G, A, B, C sharp, D. "
    "Relative minor, B minor: B, C sharp, D, E, F sharp, G, A, B.";

class ScreenReaderE2eTest : public MainWindowE2eTest {
 protected:
  void SetUp() override {
    if (!TAccessibilityBus::Installed() || !TScreenReader::Installed())
      GTEST_SKIP() << "needs at-spi2-core, orca and speech-dispatcher";
    MainWindowE2eTest::SetUp();
    bus_ = std::make_unique<TAccessibilityBus>(X().Name(), false);
  }
  void TearDown() override {
    if (window_) X().RequestClose(window_);
    if (program_) {
      EXPECT_EQ(program_->Wait(10000), 0);
    }
    orca_.reset();
    bus_.reset();
    MainWindowE2eTest::TearDown();
  }

  void StartOrca() { orca_ = std::make_unique<TScreenReader>(*bus_); }
  // `settings` ("NAME=value") go to the program alone, such as its language.
  void StartProgram(const std::vector<std::string>& settings = {}) {
    std::vector<std::string> env = bus_->ClientEnv();
    env.insert(env.end(), settings.begin(), settings.end());
    Start(program_files_.Path(), env, {}, program_files_.Folder());
  }

  // Does `what` (keys pressed, or nothing) and waits until Orca has said every one of
  // `expected`, in order; records the step and all it said. Fails, with what it did say,
  // when that does not come within the bound.
  std::vector<std::string> Step(const std::string& what, const std::vector<std::string>& keys,
                                const std::vector<std::string>& expected) {
    for (const std::string& k : keys) X().Key(k);
    std::vector<std::string> said;
    const bool heard = orca_->WaitToSay(
        [&](const std::vector<std::string>& s) { return Contains(s, expected); }, said);
    std::cout << "[orca] " << what << ": " << Transcript(said) << std::endl;
    EXPECT_TRUE(heard) << what << ": expected " << Transcript(expected) << ", heard "
                       << Transcript(said) << "\nOrca's log ends:\n"
                       << orca_->LogTail();
    return said;
  }

  // Enter on the cover lifts it; the step waits for the circle to show and for Orca to
  // say the cover's new name.
  void LiftCover() {
    X().Key("Return");
    ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return AllDiscsShow(s); }))
        << "Enter did not lift the cover";
    Step("Enter lifts the cover", {}, {kLifted});
  }

  // Whether `said` holds `expected` in order, others between them allowed; an expected
  // utterance ending in "*" is its beginning.
  static bool Contains(const std::vector<std::string>& said,
                       const std::vector<std::string>& expected) {
    auto at = said.begin();
    for (const std::string& e : expected) {
      at = std::find_if(at, said.end(), [&e](const std::string& s) {
        return e.ends_with('*') ? s.starts_with(e.substr(0, e.size() - 1)) : s == e;
      });
      if (at == said.end()) return false;
      ++at;
    }
    return true;
  }

  std::unique_ptr<TAccessibilityBus> bus_;
  std::unique_ptr<TScreenReader> orca_;
  TProgramWithoutCMajor program_files_;
};

TEST_F(ScreenReaderE2eTest, OrcaRunningFirstHearsEveryStep) {
  StartOrca();
  StartProgram();
  if (HasFatalFailure()) return;
  Step("opening", {}, {"Tonmira frame.", std::string(kCover) + " panel."});
  LiftCover();
  Step("Shift+Tab to the circle", {"shift+Tab"}, {"C major push button."});
  Step("Right to G", {"Right"}, {"G major push button."});
  const std::vector<std::string> chosen = Step("Enter chooses G", {"Return"}, {kChosenG});
  const std::vector<std::string> next =
      Step("Tab to the cover", {"Tab"}, {std::string(kLifted) + " panel."});
  EXPECT_EQ(std::count(chosen.begin(), chosen.end(), kChosenG) +
                std::count(next.begin(), next.end(), kChosenG),
            1)
      << "the result was said more than once";
  Step("Tab to the first play box", {"Tab"}, {"play major scale check box not checked."});
  Step("Space ticks it", {"space"}, {"checked"});
  Step("back to the circle", {"shift+Tab", "shift+Tab"}, {"G major push button."});
  Step("Left to C", {"Left"}, {"C major push button."});
  Step("Orca's where am I (keys reach Orca through the program)", {"KP_Enter"},
       {"C major push button."});
  Step("Enter chooses C, whose scale is missing", {"Return"},
       {"alert Error.", "Cannot find the file cmaj.mid in *"});
  Step("Enter closes the box", {"Return"}, {"Tonmira frame.", "C major push button."});
  Step("Help, Help from the menu", {"F10", "Right", "Right", "Down", "Down", "Return"},
       {"Tonmira Help frame.", "Tonmira Help*"});
  Step("Tab to the first link", {"Tab"}, {"keys that sound the same link."});
  Step("Enter follows it: the new page is read", {"Return"},
       {"Keys that sound the same\nOn a piano, F sharp and G flat*"});
  Step("Down reads the next line", {"Down"},
       {"On a piano, F sharp and G flat are played on the same black"});
  Step("Right reads a character", {"Right"}, {"n"});
  Step("Ctrl+Right reads the word it passes", {"ctrl+Right"}, {"On"});
  Step("say all reads to the end", {"KP_Add"}, {"Next: worked examples."});
}

// Started after the program, Orca finds it; a double click is heard, and the staff and
// keyboard window is worked by keys.
TEST_F(ScreenReaderE2eTest, OrcaStartedAfterTheProgramFindsIt) {
  StartProgram();
  if (HasFatalFailure()) return;
  StartOrca();
  Step("Orca starts", {}, {"Tonmira frame.", std::string(kCover) + " panel."});
  LiftCover();
  Step("Shift+Tab to the circle", {"shift+Tab"}, {"C major push button."});
  const TKeyRow& d = *FindKeyRow("Panel3");
  DoubleClick(d.Left + 16, d.Top + 16);
  // Only the result is awaited, not the disc's name: on a mouse press Orca takes the
  // focused object under the pointer as its focus without a word, so it names the disc
  // only when it handles the press before the program has moved the focus to it.
  const std::vector<std::string> chosen = Step("a double click on D", {}, {kChosenD});
  const std::vector<std::string> next =
      Step("Tab to the cover", {"Tab"}, {std::string(kLifted) + " panel."});
  EXPECT_EQ(std::count(chosen.begin(), chosen.end(), kChosenD) +
                std::count(next.begin(), next.end(), kChosenD),
            1)
      << "the result was said more than once";
  Step("View, Staff and keyboard", {"F10", "Right", "Down", "Return"},
       {"Tonmira: D major frame.", "Scale panel.", "Major."});
  Step("Shift+Tab to the keyboard picture", {"shift+Tab"},
       {"Piano keyboard image.",
        "Piano keyboard of two octaves. The D major scale is marked on it: D, E, F sharp, G, A, "
        "B, C sharp, D. The key note, D, is set apart."});
  Step("Shift+Tab to the staff", {"shift+Tab"},
       {"Staff image.",
        "Treble and bass clef. Key signature: two sharps, F sharp, C sharp. D major scale: D, E, "
        "F sharp, G, A, B, C sharp, D."});
  Step("Shift+Tab to the tempo", {"shift+Tab"}, {"Tempo horizontal slider 120 beats a minute."});
  Step("Right speeds it up", {"Right"}, {"121 beats a minute"});
  Step("Left slows it again", {"Left"}, {"120 beats a minute"});
  Step("Shift+Tab to Stop", {"shift+Tab"}, {"Stop push button."});
  Step("Shift+Tab to Play", {"shift+Tab"}, {"Play push button."});
  Step("Shift+Tab to the triads", {"shift+Tab"},
       {"C sharp diminished triad on degree 7 push button."});
}

// On a German desktop Orca (in its own English) says the program's German names: the
// cover, the keys, and the chosen key with its signature and scales in German notes.
TEST_F(ScreenReaderE2eTest, OrcaHearsTheGermanProgramInGerman) {
  StartOrca();
  StartProgram({"LANG=de_DE.UTF-8", "LANGUAGE", "LC_ALL", "LC_MESSAGES"});
  if (HasFatalFailure()) return;
  Step("opening", {},
       {"Tonmira frame.",
        "Abdeckung über dem Quintenzirkel: heb sie an, um eine Tonart zu wählen panel."});
  Step("Enter lifts the cover", {"Return"},
       {"Abdeckung vom Quintenzirkel abgehoben: senk sie, um ihn wieder zu verdecken"});
  Step("Shift+Tab to the circle", {"shift+Tab"}, {"C-Dur push button."});
  Step("Right to G", {"Right"}, {"G-Dur push button."});
  Step("Enter chooses G", {"Return"},
       {"G-Dur: ein Kreuz, Fis. Dur-Tonleiter: G, A, H, C, D, E, Fis, G. Paralleltonart, "
        "e-Moll: E, Fis, G, A, H, C, D, E."});
}

}  // namespace
