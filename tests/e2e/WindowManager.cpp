#include "tests/e2e/WindowManager.h"

#include <stdexcept>

TWindowManager::TWindowManager(TXServer& server, const std::string& name) {
  const std::string home = home_.Path().string();
  std::vector<std::string> argv{name};
  // Without a session manager to talk to, openbox would say so on every start.
  if (name == "openbox") argv.push_back("--sm-disable");
  process_ = std::make_unique<TProcess>(
      argv, TProcessOptions{.Env = {server.DisplayEnv(), "HOME=" + home,
                                    "XDG_CONFIG_HOME=" + home + "/.config"},
                            .QuietStderr = true});
  if (!server.WaitForWindowManager())
    throw std::runtime_error(name + " did not start on " + server.Name());
}
