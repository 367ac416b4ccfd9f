/*
 * Runs a private PulseAudio server in a temporary folder for programs under test to play to. The
 * constructor returns once the server's socket exists, ClientEnv directs a program to that socket,
 * and Kill takes the server away while clients may still be playing.
 */
#include "tests/e2e/SoundServer.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

// Members are initialised in declaration order, so the class must declare folder_ before socket_.
TSoundServer::TSoundServer() : socket_((folder_.Path() / "native").string()) {
  const std::string home = folder_.Path().string();
  // With -n the default startup script is not loaded, leaving just the null sink and the socket
  // named here.
  server_ = std::make_unique<TProcess>(
      std::vector<std::string>{"pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1",
                               "--use-pid-file=no", "--disable-shm=yes", "--log-level=error", "-L",
                               "module-null-sink sink_name=tonmira_test", "-L",
                               "module-native-protocol-unix auth-anonymous=1 socket=" + socket_},
      TProcessOptions{.Env = {"HOME=" + home, "XDG_RUNTIME_DIR=" + home, "XDG_CONFIG_HOME=" + home,
                              "PULSE_SERVER", "DBUS_SESSION_BUS_ADDRESS"},
                      .QuietStderr = true});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(socket_)) {
    // Polls every 20 ms for up to 10 seconds, but gives up at once if the server process has
    // already ended.
    if (std::chrono::steady_clock::now() > deadline || server_->Wait(0))
      throw std::runtime_error("the private PulseAudio server did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::vector<std::string> TSoundServer::ClientEnv() const {
  return {"PULSE_SERVER=unix:" + socket_, "SDL_AUDIODRIVER=pulseaudio"};
}

void TSoundServer::Kill() {
  server_->Kill();
}
