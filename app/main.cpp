// Tonmira: starts the platform on the desktop, opens the main window and runs until it
// closes.
#include <iostream>
#include <optional>

#include "app/main_window.h"
#include "platform/classes/Exceptions.h"
#include "platform/forms/Application.h"
#include "platform/graphics/FontEngine.h"
#include "platform/host/sdl/SdlHost.h"

int main() {
  std::optional<TSdlHost> host;
  try {
    TFontEngine::Instance().CheckFonts();
    host.emplace();
  } catch (const Exception& error) {
    std::cerr << "tonmira: " << error.what() << "\n";
    return 1;
  }
  InitPlatform(*host);
  TForm1* Form1 = nullptr;
  Application->CreateForm(Form1);
  Application->Run();
  DonePlatform();
  return 0;
}
