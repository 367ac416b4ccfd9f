/*
 * Starts a sound server for a benchmark to play through and tells clients how to reach it through
 * environment settings. The PulseAudio variant hands everything to TSoundServer, while the
 * PipeWire one brings up a chain of processes in a temporary folder, waiting for a socket before
 * starting what connects to it. Its own pactl calls go through the same ClientEnv() settings that
 * clients get, and Address() is cut out of those settings too.
 */
#include "bench/playback/PrivateServers.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "tests/support/Process.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wait.h"

namespace {

int CountLines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class TPulseAudio final : public TPrivateServer {
 public:
  std::vector<std::string> ClientEnv() const override { return server_.ClientEnv(); }
  int PlaybackStreams() const override { return server_.PlaybackStreams(); }

 private:
  TSoundServer server_;
};

// PipeWire as a desktop runs it: the daemon, WirePlumber (which links a new stream to the
// default sink, and wants a session bus) and pipewire-pulse, in a runtime folder of their
// own.
class TPipeWire final : public TPrivateServer {
 public:
  TPipeWire() {
    // Checked before anything starts, so a missing program is reported by name and not as a socket
    // that never came.
    for (const char* program : {"pipewire", "wireplumber", "pipewire-pulse", "dbus-daemon"})
      if (!TProcess::Installed(program))
        throw std::runtime_error(std::string(program) + " is not installed");
    const std::string dir = folder_.Path().string();
    const std::string bus = "unix:path=" + dir + "/bus";
    const std::vector<std::string> env = {"HOME=" + dir,
                                          "XDG_RUNTIME_DIR=" + dir,
                                          "XDG_CONFIG_HOME=" + dir,
                                          "DBUS_SESSION_BUS_ADDRESS=" + bus,
                                          "PULSE_SERVER",
                                          "DISPLAY"};
    const auto start = [&](std::vector<std::string> argv) {
      processes_.push_back(
          std::make_unique<TProcess>(argv, TProcessOptions{.Env = env, .QuietStderr = true}));
    };
    // With --nofork the daemon stays the child process that TProcess holds, so it ends with the
    // others.
    start({"dbus-daemon", "--session", "--nofork", "--address=" + bus});
    if (!WaitUntil([&] { return std::filesystem::exists(dir + "/bus"); }))
      throw std::runtime_error("the private session bus did not start");
    start({"pipewire"});
    if (!WaitUntil([&] { return std::filesystem::exists(dir + "/pipewire-0"); }))
      throw std::runtime_error("PipeWire did not start");
    start({"wireplumber"});
    start({"pipewire-pulse"});
    // Set before the first Pactl call, which reaches the server through this path.
    socket_ = dir + "/pulse/native";
    if (!WaitUntil([&] { return std::filesystem::exists(socket_); }))
      throw std::runtime_error("pipewire-pulse did not start");
    Pactl({"load-module", "module-null-sink", "sink_name=tonmira_test"});
    // The output of load-module is not looked at: a sink that failed to load shows up here, as a
    // timeout.
    if (!WaitUntil([&] {
          return Pactl({"list", "short", "sinks"}).find("tonmira_test") != std::string::npos;
        }))
      throw std::runtime_error("PipeWire made no null sink");
    // Streams that name no sink then play into the one whose monitor is recorded.
    Pactl({"set-default-sink", "tonmira_test"});
  }
  ~TPipeWire() override {
    // The front end and the session manager first, the bus last.
    while (!processes_.empty()) processes_.pop_back();
  }

  std::vector<std::string> ClientEnv() const override {
    return {"PULSE_SERVER=unix:" + socket_, "SDL_AUDIODRIVER=pulseaudio"};
  }
  int PlaybackStreams() const override {
    // The short list has one line per stream, so no streams gives 0.
    return CountLines(Pactl({"list", "short", "sink-inputs"}));
  }

 private:
  std::string Pactl(std::vector<std::string> args) const {
    args.insert(args.begin(), "pactl");
    TProcess pactl(args, {.Env = ClientEnv(), .QuietStderr = true});
    return pactl.ReadAll(10000);
  }

  TTempFolder folder_;
  std::string socket_;
  // Declared after folder_, so destroyed before it: the folder outlives the processes even when
  // the constructor throws.
  std::vector<std::unique_ptr<TProcess>> processes_;
};

}  // namespace

std::string TPrivateServer::Address() const {
  // 13 is the length of "PULSE_SERVER=": "PULSE_SERVER=unix:/tmp/a/pulse/native" gives
  // "unix:/tmp/a/pulse/native". Without such a setting the address is empty.
  for (const std::string& s : ClientEnv())
    if (s.starts_with("PULSE_SERVER=")) return s.substr(13);
  return {};
}

std::unique_ptr<TPrivateServer> StartPulseAudio() {
  return std::make_unique<TPulseAudio>();
}

std::unique_ptr<TPrivateServer> StartPipeWire() {
  return std::make_unique<TPipeWire>();
}
