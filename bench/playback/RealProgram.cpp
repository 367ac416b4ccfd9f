#include "bench/playback/RealProgram.h"

#include <sys/types.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench/playback/MainWindowInput.h"
#include "bench/playback/Measures.h"
#include "tests/support/Process.h"
#include "tests/support/SoundServer.h"
#include "tests/support/Wait.h"
#include "tests/support/XServer.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// The CPU time of all the process's threads so far, to the nanosecond: at rest, the
// scheduler's ticks would be too coarse.
double ProcessCpuSeconds(pid_t pid) {
  clockid_t clock{};
  timespec t{};
  if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &t) != 0)
    throw std::runtime_error("cannot read the program's CPU time");
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The times the program's threads have woken up so far: their context switches, given
// up and taken.
long ProcessWakeUps(pid_t pid) {
  long switches = 0;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream in(task.path() / "status");
    for (std::string line; std::getline(in, line);)
      if (line.find("ctxt_switches:") != std::string::npos)
        switches += std::stol(line.substr(line.find(':') + 1));
  }
  return switches;
}

// The real program on a virtual X server of its own, driven with xdotool as a user
// drives it.
class TProgramRun {
 public:
  TProgramRun(const std::string& program, const std::vector<std::string>& env) {
    const std::set<unsigned long> before = xvfb_.TopLevelWindows();
    std::vector<std::string> settings = xvfb_.ClientEnv();
    settings.insert(settings.end(), env.begin(), env.end());
    tonmira_ = std::make_unique<TProcess>(std::vector<std::string>{program},
                                          TProcessOptions{.Env = settings, .QuietStderr = true});
    if (!WaitUntil([&] { return xvfb_.NewWindowShows(before, 40, 20, true); }, 20000))
      throw std::runtime_error("the program's window did not show");
    window_ = xvfb_.NewWindowPlace(before);
  }
  ~TProgramRun() { tonmira_->Stop(); }

  pid_t Pid() const { return tonmira_->Pid(); }

  // Up with the cover, tick "play major scale"; then a double click on G starts its scale.
  void TickPlayMajor() { UncoverAndTickPlayMajor(xvfb_, window_); }
  void DoubleClickG() { ::DoubleClickG(xvfb_, window_); }

 private:
  TXServer xvfb_;
  std::unique_ptr<TProcess> tonmira_;
  TWindowGeometry window_;
};

// A scale file sounds for 4.5 s; at rest the program is watched for 10 s.
constexpr double kScaleSeconds = 4.5;
constexpr int kIdleSeconds = 10;

}  // namespace

TSoundingFigures WhileAScaleSounds(const std::string& program) {
  TProgramRun run(program, {"SDL_AUDIODRIVER=dummy"});
  run.TickPlayMajor();
  // The scale sounds for 4.5 seconds; four of them are measured.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  run.DoubleClickG();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const double cpuBefore = ProcessCpuSeconds(run.Pid());
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(4));
  TSoundingFigures figures;
  figures.CpuShare = (ProcessCpuSeconds(run.Pid()) - cpuBefore) / Seconds(Clock::now() - start);
  figures.RssMiB = StatusMiB(run.Pid(), "VmRSS");
  figures.PeakRssMiB = StatusMiB(run.Pid(), "VmHWM");
  return figures;
}

TRestFigures AtRestAfterAScale(const std::string& program) {
  TSoundServer pulse;
  TProgramRun run(program, pulse.ClientEnv());
  run.TickPlayMajor();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  run.DoubleClickG();
  const auto scaleEnd = Clock::now() + std::chrono::milliseconds(int(kScaleSeconds * 1000));
  TRestFigures figures;
  std::this_thread::sleep_until(scaleEnd);
  // What is not at rest ten seconds after the scale is measured as it is.
  while (Clock::now() < scaleEnd + std::chrono::seconds(10))
    if (pulse.PlaybackStreams() == 0) {
      figures.RestAfterS = Seconds(Clock::now() - scaleEnd);
      break;
    }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const double cpuBefore = ProcessCpuSeconds(run.Pid());
  const long wakeUpsBefore = ProcessWakeUps(run.Pid());
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(kIdleSeconds));
  const double seconds = Seconds(Clock::now() - start);
  figures.CpuShare = (ProcessCpuSeconds(run.Pid()) - cpuBefore) / seconds;
  figures.WakeUpsPerS = static_cast<double>(ProcessWakeUps(run.Pid()) - wakeUpsBefore) / seconds;
  return figures;
}
