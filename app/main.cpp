// Tonmira: reads the command line, starts the platform on the desktop, opens the main
// window and runs until it closes.
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/language.h"
#include "app/main_window.h"
#include "music/TranslatedMusic.h"
#include "platform/accessibility/AccessibilityBridge.h"
#include "platform/audio/Synthesizer.h"
#include "platform/classes/Exceptions.h"
#include "platform/classes/StartupTrace.h"
#include "platform/classes/Translation.h"
#include "platform/forms/Application.h"
#include "platform/graphics/FontEngine.h"
#include "platform/help/HelpViewer.h"
#include "platform/host/sdl/SdlHost.h"
#include "platform/host/sdl/TerminationSignals.h"

int main(int argc, char** argv) {
  StartupTrace::Mark("static objects made");
  CatchTerminationSignals();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  TCommandLine line = ParseCommandLine(args);
  const std::optional<std::string> languageProblem = ChooseLanguage(line.Language);
  // Read again, so that what the line says of itself is in the language just chosen.
  if (!Translation::Language().empty()) line = ParseCommandLine(args);
  switch (line.Action) {
    case TCommandLine::TAction::Help:
      std::cout << UsageText();
      return 0;
    case TCommandLine::TAction::Version:
      std::cout << "tonmira " TONMIRA_VERSION "\n";
      return 0;
    case TCommandLine::TAction::Fail:
      std::cerr << "tonmira: " << line.Error << "\n" << UsageText();
      return 2;
    case TCommandLine::TAction::Run:
      break;
  }
  if (languageProblem) std::cerr << "tonmira: " << *languageProblem << "\n";
  SetSoundFontPath(line.SoundFont);
  UseNoteNameSystem(line.NoteNames);

  std::optional<TSdlHost> host;
  try {
    TFontEngine::Instance().CheckFonts();
    StartupTrace::Mark("fonts checked");
    host.emplace(line.Scale);
  } catch (const Exception& error) {
    std::cerr << "tonmira: " << error.what() << "\n";
    return 1;
  }
  StartupTrace::Mark("display opened");
  InitPlatform(*host);
  InstallHelpViewer(*Application);
  TForm1* Form1 = nullptr;
  Application->CreateForm(Form1);
  StartupTrace::Mark("main window read");
  // The sound font loads once the window shows its first frame, which it would slow down,
  // and long before a user can have chosen a scale.
  Form1->Show();
  StartupTrace::Mark("main window shown");
  Application->ProcessMessages();
  StartSynthesizerLoading();
  // Screen readers meet the program once its window shows, and only when the desktop
  // asks for them.
  StartAccessibilityBridge({"Tonmira", TONMIRA_VERSION});
  Application->Run();
  StopAccessibilityBridge();
  DonePlatform();
  return 0;
}
