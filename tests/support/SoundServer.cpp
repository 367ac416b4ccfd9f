#include "tests/support/SoundServer.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/support/Wait.h"

namespace {

// Every thread of a process under the real-time policy PulseAudio gives its own sink
// thread, where this process may set it. The server's main thread, which the server
// keeps under the normal scheduler, carries each buffer between a client and the sink
// when shared memory is off; with a busy loop on every core it loses its turn for longer
// than a client's buffer lasts, and every client drops out, however its own audio thread
// runs.
void RunRealtime(pid_t process) {
  sched_param param{};
  param.sched_priority = 5;
  std::error_code gone;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task", gone))
    sched_setscheduler(std::stoi(task.path().filename().string()), SCHED_RR, &param);
}

}  // namespace

TSoundServer::TSoundServer() : socket_((folder_.Path() / "native").string()) {
  const std::string home = folder_.Path().string();
  server_ = std::make_unique<TProcess>(
      std::vector<std::string>{"pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1",
                               "--use-pid-file=no", "--disable-shm=yes", "--log-level=error", "-L",
                               "module-null-sink sink_name=tonmira_test", "-L",
                               "module-native-protocol-unix auth-anonymous=1 socket=" + socket_},
      TProcessOptions{.Env = {"HOME=" + home, "XDG_RUNTIME_DIR=" + home, "XDG_CONFIG_HOME=" + home,
                              "PULSE_SERVER", "DBUS_SESSION_BUS_ADDRESS"},
                      .QuietStderr = true});
  const bool listens =
      WaitUntil([&] { return std::filesystem::exists(socket_) || server_->Wait(0); }, 10000,
                std::chrono::milliseconds(20));
  if (!listens || server_->Wait(0))
    throw std::runtime_error("the private PulseAudio server did not start");
  RunRealtime(server_->Pid());
}

std::vector<std::string> TSoundServer::ClientEnv() const {
  return {"PULSE_SERVER=unix:" + socket_, "SDL_AUDIODRIVER=pulseaudio"};
}

void TSoundServer::Kill() {
  server_->Kill();
}

int TSoundServer::PlaybackStreams() const {
  TProcess pactl({"pactl", "list", "short", "sink-inputs"},
                 {.Env = ClientEnv(), .QuietStderr = true});
  const std::string out = pactl.ReadAll(10000);
  return static_cast<int>(std::count(out.begin(), out.end(), '\n'));
}

void TSoundServer::StartRecording() {
  recording_ = folder_.Path() / "recording.raw";
  std::filesystem::remove(recording_);
  recorder_ = std::make_unique<TProcess>(
      std::vector<std::string>{
          "parec", "--device=tonmira_test.monitor", "--raw", "--format=float32le", "--channels=2",
          "--rate=" + std::to_string(kRecordingRate), "--latency-msec=20", recording_.string()},
      TProcessOptions{.Env = ClientEnv(), .QuietStderr = true});
  // A recorder that loses its turn loses sound, which would be heard as a note struck
  // again.
  RunRealtime(recorder_->Pid());
  // parec makes its file once it is connected, but the sink's monitor starts to deliver
  // only a while later (most of a second on a busy machine): sound played before that
  // would be missed.
  const bool delivers = WaitUntil([&] {
    std::error_code noFileYet;
    return (std::filesystem::file_size(recording_, noFileYet) > 0 && !noFileYet) ||
           recorder_->Wait(0);
  });
  if (!delivers || recorder_->Wait(0))
    throw std::runtime_error("the recorder got no sound from the private PulseAudio server");
}

std::vector<float> TSoundServer::Recorded() const {
  std::ifstream in(recording_, std::ios::binary);
  std::vector<float> frames;
  float sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) frames.push_back(sample);
  if (frames.size() % 2) frames.pop_back();
  return frames;
}

bool TSoundServer::WaitForRecording(const std::function<bool(const std::vector<float>&)>& holds,
                                    int timeoutMs) {
  return WaitUntil([&] { return holds(Recorded()); }, timeoutMs, std::chrono::milliseconds(50));
}

std::vector<float> TSoundServer::StopRecording() {
  if (!recorder_) return {};
  recorder_.reset();
  return Recorded();
}
