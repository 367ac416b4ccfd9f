#include "bench/playback/AtTheOutput.h"

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "bench/playback/BusyCores.h"
#include "bench/playback/MainWindowInput.h"
#include "bench/playback/Measures.h"
#include "bench/playback/OutputRecorder.h"
#include "bench/playback/PressListener.h"
#include "bench/playback/PrivateServers.h"
#include "tests/support/Process.h"
#include "tests/support/Wait.h"
#include "tests/support/XServer.h"

namespace {

// -60 dBFS: the quietest sample that counts as heard.
constexpr float kAudible = 0.001f;
// A dropout: exact silence for a third of a millisecond or more inside a scale.
constexpr int kDropoutFrames = 16;

// How the thread whose name starts with `prefix` of process `pid` is scheduled.
std::string Scheduling(pid_t pid, const std::string& prefix) {
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (!name.starts_with(prefix)) continue;
    std::ifstream stat(task.path() / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The fields after the name, which is in parentheses: nice is the 19th field of the
    // line, the real-time priority the 40th and the policy the 41st.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    const std::vector<std::string> fields{std::istream_iterator<std::string>(rest),
                                          std::istream_iterator<std::string>()};
    if (fields.size() < 39) return "unknown";
    const int policy = std::stoi(fields[38]);
    if (policy == 1 || policy == 2)
      return std::string(policy == 1 ? "SCHED_FIFO " : "SCHED_RR ") + fields[37];
    return "SCHED_OTHER nice " + fields[16];
  }
  return "no audio thread";
}

// One of the two programs on the shared X server, sound server and recorder.
class TPlayer {
 public:
  TPlayer(TXServer& x, const TPrivateServer& pulse, std::vector<std::string> argv,
          const std::vector<std::string>& extraEnv, bool tonmira)
      : x_(x), tonmira_(tonmira) {
    std::vector<std::string> env = x.ClientEnv();
    for (const std::string& s : pulse.ClientEnv()) env.push_back(s);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    const std::set<unsigned long> before = x.TopLevelWindows();
    process_ =
        std::make_unique<TProcess>(argv, TProcessOptions{.Env = env, .StderrToOutput = true});
    if (!WaitUntil([&] { return x.NewWindowShows(before, 40, 20, tonmira); }, 20000))
      throw std::runtime_error(argv[0] + " showed no window");
    place_ = x.NewWindowPlace(before);
    if (tonmira) UncoverAndTickPlayMajor(x, place_);
  }

  // A double click where the program plays: G's disc, or the bare window; `gapMs`
  // between its presses.
  void DoubleClick(int gapMs = 80) {
    if (tonmira_) return DoubleClickG(x_, place_, gapMs);
    x_.Xdotool({"mousemove", std::to_string(place_.Left + 80), std::to_string(place_.Top + 60),
                "click", "--repeat", "2", "--delay", std::to_string(gapMs), "1"});
  }
  pid_t Pid() const { return process_->Pid(); }
  // The lines it wrote so far that say the output ran dry.
  void Collect(std::vector<std::string>& said) {
    while (const auto line = process_->ReadLine(0))
      if (line->find("ran dry") != std::string::npos) said.push_back(*line);
  }

 private:
  TXServer& x_;
  bool tonmira_;
  std::unique_ptr<TProcess> process_;
  TWindowGeometry place_;
};

class TSession {
 public:
  TSession(std::unique_ptr<TPrivateServer> server, const std::string& program,
           const std::string& bare, double toneSeconds, const std::vector<std::string>& extraEnv)
      : pulse_(std::move(server)),
        recorder_(pulse_->Address(), TPrivateServer::kMonitor),
        presses_(x_.Name()),
        program_(x_, *pulse_, {program}, extraEnv, true),
        bare_(x_, *pulse_, {bare, std::to_string(toneSeconds)}, extraEnv, false) {}

  // From the second press of a double click on `player` to its first sound, in ms; waits
  // for the sound to end, and adds the dropouts heard in it to `dropouts`. `late` (0 to
  // 1) puts the second press up to 6 ms later, so that rounds meet the output's buffers
  // at every point of their cycle: a click that follows the sound of the last, as here,
  // otherwise comes at much the same point each time, and the wait for the next buffer
  // would differ between the programs by where their streams happen to stand.
  double ClickToSound(TPlayer& player, int& dropouts, double late = 0) {
    const size_t before = presses_.Presses().size();
    player.DoubleClick(80 + static_cast<int>(late * 6));
    const int64_t press = presses_.WaitForPresses(before + 2, 5000);
    if (press < 0) throw std::runtime_error("the X server took no double click");
    std::optional<int64_t> sound;
    if (!WaitUntil([&] { return (sound = recorder_.FirstAbove(press, kAudible)).has_value(); },
                   5000))
      throw std::runtime_error("no sound came after a double click");
    WaitForQuiet(press, 200);
    dropouts += recorder_.SilentRuns(press, NowNs(), kAudible, kDropoutFrames);
    return static_cast<double>(*sound - press) / 1e6;
  }
  // Waits until what sounded since `fromNs` has been quiet for `quietMs`.
  void WaitForQuiet(int64_t fromNs, int quietMs) {
    if (!WaitUntil([&] { return recorder_.SoundedThenQuiet(fromNs, kAudible, quietMs); }, 20000))
      throw std::runtime_error("the sound did not end");
  }
  // Waits until both programs' outputs rest: no stream left on the server.
  void WaitForRest() {
    if (!WaitUntil([&] { return pulse_->PlaybackStreams() == 0; }, 20000,
                   std::chrono::milliseconds(50)))
      throw std::runtime_error("an output did not rest");
  }
  // The dropouts of one scale on `player`.
  int Dropouts(TPlayer& player) {
    const int64_t from = NowNs();
    player.DoubleClick();
    WaitForQuiet(from, 300);
    return recorder_.SilentRuns(from, NowNs(), kAudible, kDropoutFrames);
  }

  std::unique_ptr<TPrivateServer> pulse_;
  TXServer x_;
  TOutputRecorder recorder_;
  TPressListener presses_;
  TPlayer program_, bare_;
};

}  // namespace

TAtTheOutput MeasureAtTheOutput(bool pipeWire, const std::string& program, const std::string& bare,
                                int rounds, int scales, const std::vector<std::string>& extraEnv) {
  const auto server = [&] { return pipeWire ? StartPipeWire() : StartPulseAudio(); };
  TAtTheOutput result;
  {
    // A short tone, so that the bare program's rounds take little time.
    TSession s(server(), program, bare, 0.3, extraEnv);
    for (int round = 0; round <= rounds; ++round)
      for (TPlayer* player : {&s.program_, &s.bare_}) {
        TClickToSound& figures = player == &s.program_ ? result.Program : result.Bare;
        s.WaitForRest();
        // The program says so as its output rests: a buffer grown after a dropout adds to
        // every round after it.
        s.program_.Collect(result.ProgramSaid);
        const bool grown = !result.ProgramSaid.empty();
        // The same spread for both programs, a buffer's cycle in six steps.
        int dropouts = 0;
        const double fromRest = s.ClickToSound(*player, dropouts, (round % 6) / 6.0);
        const double warm = s.ClickToSound(*player, dropouts, ((round + 3) % 6) / 6.0);
        // While the output is still awake after the sound.
        (player == &s.program_ ? result.ProgramScheduling : result.BareScheduling) =
            Scheduling(player->Pid(), "SDLAudio");
        // The first round warms the sound font and the server up.
        if (round == 0) continue;
        figures.FromRestMs.push_back(fromRest);
        figures.WarmMs.push_back(warm);
        figures.Dropouts += dropouts;
        if (grown && player == &s.program_) ++figures.RoundsAfterGrowth;
      }
    s.WaitForRest();
    s.program_.Collect(result.ProgramSaid);
    result.RecorderLostFrames += s.recorder_.LostFrames();
  }
  {
    // A tone as long as a scale, 4.5 s.
    TSession s(server(), program, bare, 4.5, extraEnv);
    int dropouts = 0;
    s.ClickToSound(s.program_, dropouts);
    s.ClickToSound(s.bare_, dropouts);
    const TBusyCores busy;
    result.BusyCores = busy.Cores();
    for (int scale = 0; scale < scales; ++scale) {
      result.ProgramDropouts += s.Dropouts(s.program_);
      result.BareDropouts += s.Dropouts(s.bare_);
    }
    result.Scales = scales;
    s.program_.Collect(result.ProgramSaid);
    result.RecorderLostFrames += s.recorder_.LostFrames();
  }
  return result;
}
