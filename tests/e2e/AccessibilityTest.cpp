// The real program as a screen reader meets it: on the virtual X server, with a private
// session bus and accessibility bus, a real accessibility client (pyatspi, which Orca
// reads the desktop with) walks the main window's tree, lifts the cover and chooses G
// through their actions and reads the three fields back as their text-changed events
// come, ticks "play major scale" through its action and G's scale is heard through a
// private PulseAudio server, reads the error box a missing scale file brings up, and
// reads the help viewer's page and follows a link. With the desktop's accessibility off,
// nothing of the bridge is loaded into the program.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/AccessibilityBus.h"
#include "tests/e2e/MainWindowE2e.h"
#include "tests/e2e/ProgramWithoutCMajor.h"
#include "tests/e2e/RecordedSound.h"
#include "tests/harness/Listening.h"
#include "tests/harness/PitchEstimate.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempFolder.h"

namespace {

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines that start with `prefix`.
std::vector<std::string> Starting(const std::vector<std::string>& lines,
                                  const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  return found;
}

// The shared libraries the process has mapped that belong to ATK or its bridge.
std::vector<std::string> BridgeLibraries(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::vector<std::string> found;
  for (std::string line; std::getline(maps, line);)
    for (const char* name : {"libatk-1.0", "libatk-bridge-2.0", "libatspi"})
      if (line.find(name) != std::string::npos &&
          std::find(found.begin(), found.end(), name) == found.end())
        found.push_back(name);
  return found;
}

class AccessibilityE2eTest : public MainWindowE2eTest {
 protected:
  void SetUp() override {
    if (!TAccessibilityBus::Installed() || !TSoundServer::Installed())
      GTEST_SKIP() << "needs dbus-daemon, at-spi2-core, python3-pyatspi and pulseaudio";
    MainWindowE2eTest::SetUp();
  }
};

TEST_F(AccessibilityE2eTest, AScreenReaderWalksWorksAndReadsTheWholeProgram) {
  const TAccessibilityBus bus(X().Name(), true);
  TSoundServer sound;
  const TProgramWithoutCMajor program;
  std::vector<std::string> env = bus.ClientEnv();
  for (const std::string& e : sound.ClientEnv()) env.push_back(e);
  Start(program.Path(), env, {}, program.Folder());
  if (HasFatalFailure()) return;

  // The tree: the frame, its menus, the fields and headings, the fifteen discs by their
  // keys, the two boxes and the cover; under the cover nothing shows.
  const std::vector<std::string> tree = bus.RunClient("tree");
  EXPECT_EQ(Starting(tree, "frame\tTonmira\t").size(), 1u);
  EXPECT_TRUE(Has(tree, "menu\tHelp\tenabled selectable sensitive showing visible"));
  EXPECT_TRUE(Has(tree, "menu item\tabout\tenabled selectable sensitive visible"));
  EXPECT_TRUE(Has(tree, "label\tkey signature\tenabled sensitive visible"));
  for (const char* key : {"C major", "G major", "F sharp major", "B flat major", "C flat major"})
    EXPECT_TRUE(Has(tree, std::string("push button\t") + key + "\tenabled sensitive visible"))
        << key << " is not a hidden push button";
  EXPECT_EQ(Starting(tree, "push button\t").size(), 15u);
  EXPECT_TRUE(Has(tree, "check box\tplay major scale\tcheckable enabled sensitive visible"));
  EXPECT_TRUE(Has(tree, "check box\tplay minor scale\tcheckable enabled sensitive visible"));
  const std::vector<std::string> cover =
      Starting(tree, "panel\tcover over the circle of keys: lift it to choose a key\t");
  ASSERT_EQ(cover.size(), 1u) << "the cover is not named by what it does";
  EXPECT_NE(cover[0].find(" showing visible"), std::string::npos) << cover[0];

  // The cover's action lifts it, which shows G; G's action fills the three fields, each
  // told by its text-changed event.
  const std::vector<std::string> chosen = bus.RunClient("choose-g");
  EXPECT_TRUE(Has(chosen, "cover action\tcollapse"));
  EXPECT_TRUE(Has(chosen, "G\tenabled focusable sensitive showing visible"));
  EXPECT_TRUE(Has(chosen, "inserted\t1# f"));
  EXPECT_TRUE(Has(chosen, "inserted\tG A B C D E F# G "));
  EXPECT_TRUE(Has(chosen, "inserted\tE F# G A B C D E "));
  EXPECT_TRUE(Has(chosen, "fields\t1# f\tG A B C D E F# G \tE F# G A B C D E "));
  EXPECT_TRUE(WaitForScreen([&](const TScreenshot& s) { return FieldsShow(s); }))
      << "the window does not show the texts the fields hold";

  // Ticked through its action, the box plays G's scale when G is chosen again, heard to
  // its end.
  sound.StartRecording();
  const std::vector<std::string> ticked = bus.RunClient("tick");
  EXPECT_EQ(Starting(ticked, "box\tcheckable checked ").size(), 1u);
  EXPECT_TRUE(sound.WaitForRecording([](const std::vector<float>& f) {
    return SoundedThenFellSilent(f, 500);
  })) << "no sound came, or it did not end";
  EXPECT_TRUE(SoundsScale(EstimateNotes(sound.StopRecording(), TSoundServer::kRecordingRate),
                          FindKeyRow("Panel2")->MajorScale));

  // C's scale file is missing: the error box is an alert whose text names the file.
  const std::vector<std::string> missing = bus.RunClient("missing");
  const std::vector<std::string> alert = Starting(missing, "alert\tError\t");
  ASSERT_EQ(alert.size(), 1u) << "no error box was read";
  EXPECT_NE(alert[0].find("cmaj.mid"), std::string::npos) << alert[0];
  EXPECT_TRUE(Has(missing, "closed"));

  // The help viewer: its page is a document with links; following one shows its topic.
  const std::vector<std::string> help = bus.RunClient("help");
  EXPECT_TRUE(Has(help, "viewer\tTonmira Help"));
  EXPECT_TRUE(Has(help, "page\tTonmira Help\tTonmira Help"));
  const std::vector<std::string> links = Starting(help, "link\t");
  ASSERT_FALSE(links.empty());
  // The first link, "keys that sound the same", leads to the topic of that title.
  const std::vector<std::string> followed = Starting(help, "followed\t");
  ASSERT_EQ(followed.size(), 1u);
  auto lower = [](std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  const std::string topic = links[0].substr(5);
  EXPECT_EQ(lower(followed[0]), lower("followed\t" + topic + "\t" + topic));

  X().RequestClose(window_);
  EXPECT_EQ(program_->Wait(10000), 0);
}

// On a German desktop a screen reader hears the program in German: the keys by their
// German names, the fields in German notes, the error box and the help in German, and the
// commands worked by their German names.
TEST_F(AccessibilityE2eTest, AScreenReaderHearsTheGermanProgramInGerman) {
  const TAccessibilityBus bus(X().Name(), true);
  TSoundServer sound;
  const TProgramWithoutCMajor program;
  std::vector<std::string> env = bus.ClientEnv();
  for (const std::string& e : sound.ClientEnv()) env.push_back(e);
  for (const char* e : {"LANG=de_DE.UTF-8", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.push_back(e);
  Start(program.Path(), env, {}, program.Folder());
  if (HasFatalFailure()) return;
  const std::vector<std::string> german = {
      "TONMIRA_NAME_G=G-Dur", "TONMIRA_NAME_C=C-Dur",
      "TONMIRA_NAME_COVER=Abdeckung über dem Quintenzirkel: heb sie an, um eine Tonart zu wählen",
      "TONMIRA_NAME_MAJOR_BOX=Dur vorspielen", "TONMIRA_NAME_HELP_COMMAND=Hilfe"};

  const std::vector<std::string> tree = bus.RunClient("tree", german);
  EXPECT_TRUE(Has(tree, "menu\tHilfe\tenabled selectable sensitive showing visible"));
  EXPECT_TRUE(Has(tree, "menu item\tÜber Tonmira\tenabled selectable sensitive visible"));
  EXPECT_TRUE(Has(tree, "label\tVorzeichen\tenabled sensitive visible"));
  for (const char* key : {"C-Dur", "G-Dur", "Fis-Dur", "B-Dur", "Ces-Dur"})
    EXPECT_EQ(Starting(tree, std::string("push button\t") + key + "\t").size(), 1u) << key;
  EXPECT_EQ(Starting(tree, "check box\tDur vorspielen\t").size(), 1u);

  const std::vector<std::string> chosen = bus.RunClient("choose-g", german);
  EXPECT_TRUE(Has(chosen, "cover action\tcollapse"));
  EXPECT_TRUE(Has(chosen, "cover action said\teinklappen"));
  EXPECT_TRUE(Has(chosen, "fields\t1# fis\tG A H C D E Fis G \tE Fis G A H C D E "));

  const std::vector<std::string> ticked = bus.RunClient("tick", german);
  EXPECT_EQ(Starting(ticked, "box\tcheckable checked ").size(), 1u);
  const std::vector<std::string> missing = bus.RunClient("missing", german);
  const std::vector<std::string> alert =
      Starting(missing, "alert\tFehler\tDie Datei cmaj.mid ist in keinem dieser Ordner zu finden");
  EXPECT_EQ(alert.size(), 1u) << "no German error box was read";

  const std::vector<std::string> help = bus.RunClient("help", german);
  EXPECT_TRUE(Has(help, "viewer\tTonmira-Hilfe"));
  EXPECT_FALSE(Starting(help, "followed\tGleich klingende Tonarten").empty());

  X().RequestClose(window_);
  EXPECT_EQ(program_->Wait(10000), 0);
}

// With the desktop's accessibility off, the program asks and loads nothing of ATK, its
// bridge or the client library; the bridge is loaded once the desktop says yes.
TEST_F(AccessibilityE2eTest, WithAccessibilityOffNothingOfTheBridgeIsLoaded) {
  for (const bool enabled : {false, true}) {
    const TAccessibilityBus bus(X().Name(), enabled);
    Start(TONMIRA_PROGRAM, bus.ClientEnv());
    if (HasFatalFailure()) return;
    // The program asks the desktop after its first frame and before it takes any input,
    // so once the drag has lifted the cover the answer is in.
    Uncover();
    ASSERT_TRUE(WaitForScreen([&](const TScreenshot& s) { return AllDiscsShow(s); }));
    const std::vector<std::string> loaded = BridgeLibraries(program_->Pid());
    if (enabled)
      EXPECT_EQ(loaded.size(), 3u) << "the bridge did not load with accessibility on";
    else
      EXPECT_TRUE(loaded.empty()) << "loaded with accessibility off: " << loaded.front();
    X().RequestClose(window_);
    EXPECT_EQ(program_->Wait(10000), 0);
  }
}

}  // namespace
