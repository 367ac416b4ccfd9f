// TWindowManager: a real window manager (openbox, IceWM) on a test's virtual X server,
// started with its own default settings: the user's settings folder is an empty one.
#pragma once

#include <memory>
#include <string>

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XServer.h"

class TWindowManager {
 public:
  // Starts the window manager named (its program's name) and waits until it manages the
  // screen; throws std::runtime_error when it does not come up.
  TWindowManager(TXServer& server, const std::string& name);

 private:
  TTempFolder home_;
  std::unique_ptr<TProcess> process_;
};
