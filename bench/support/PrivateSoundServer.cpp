/*
 * Runs a PulseAudio server as a child process in a temporary folder and counts the streams playing
 * to it. The constructor returns once the server's socket exists in that folder, and ClientEnv
 * names the same socket to client programs. Streams runs pactl with those settings too.
 */
#include "bench/support/PrivateSoundServer.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

TPrivateSoundServer::TPrivateSoundServer() {
  std::string folder = (std::filesystem::temp_directory_path() / "tonmira-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a folder for PulseAudio");
  folder_ = folder;
  const std::string socket = folder_ + "/native";
  // The empty settings take any inherited server and bus addresses out of the environment, and -n
  // skips the default startup script, leaving the two -L modules to load.
  server_ = std::make_unique<TChild>(
      std::vector<std::string>{"pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1",
                               "--use-pid-file=no", "--disable-shm=yes", "--log-level=error", "-L",
                               "module-null-sink sink_name=tonmira_bench", "-L",
                               "module-native-protocol-unix auth-anonymous=1 socket=" + socket},
      "",
      std::vector<std::string>{"HOME=" + folder_, "XDG_RUNTIME_DIR=" + folder_,
                               "XDG_CONFIG_HOME=" + folder_,
                               "PULSE_SERVER=", "DBUS_SESSION_BUS_ADDRESS="});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(socket)) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("the private PulseAudio server did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

TPrivateSoundServer::~TPrivateSoundServer() {
  // The server has to be gone before its folder is removed, or it could still write there.
  server_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::vector<std::string> TPrivateSoundServer::ClientEnv() const {
  return {"PULSE_SERVER=unix:" + folder_ + "/native", "SDL_AUDIODRIVER=pulseaudio"};
}

int TPrivateSoundServer::Streams() {
  TChild pactl({"pactl", "list", "short", "sink-inputs"}, "", ClientEnv());
  // pactl prints one line for each stream, so the lines are counted.
  int streams = 0;
  while (!pactl.ReadLine(5000).empty()) ++streams;
  return streams;
}
