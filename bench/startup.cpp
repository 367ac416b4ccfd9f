// Start-up to the first presented frame of the main window.
//
//   HeadlessFirstFrame   in process: the platform on the headless host, the main window
//                        read from its layout resource and painted once (a benchmark)
//   then, under Xvfb     the real program and a bare SDL window that presents one frame,
//                        each started forty times as a new process on one virtual X
//                        server, in turn, timed from the start of the process
//
// Both times end when the new window's first frame shows on the X server (the bare
// window's fill, the program's menu bar text), watched every half millisecond. The goal:
// the program's median at most 1.1 times the bare window's. The program is also started
// as often in German, in the same turns, from a locale the system has not generated as on
// a fresh Debian: its median within 1 ms of the English one.
//
// Each start of the program also keeps its record of the start-up's phases
// (TONMIRA_STARTUP_TRACE), and the median of each phase is printed beside the bare
// window's total, so that a slower start shows where its time went.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/forms/Application.h"
#include "platform/host/HeadlessHost.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wait.h"
#include "tests/support/XServer.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void HeadlessFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    THeadlessHost host;
    InitPlatform(host);
    TForm1* Form1 = nullptr;
    Application->CreateForm(Form1);
    Form1->Show();
    const THostWindow window = Form1->Window()->HostWindow();
    while (host.Find(window)->PresentCount == 0) Application->ProcessMessages();
    state.PauseTiming();
    DonePlatform();
    state.ResumeTiming();
  }
}
BENCHMARK(HeadlessFirstFrame)->Unit(benchmark::kMillisecond);

TXServer& Xvfb() {
  static TXServer display;
  return display;
}

// The menu bar's first title, "File", at the window's top-left: only a painted frame
// shows it. Before that the new window shows black, then a plain face colour.
constexpr int kTitleWidth = 40, kTitleHeight = 20;
constexpr int kTimeoutMs = 10000;
constexpr auto kWatchEvery = std::chrono::microseconds(500);

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

// The program's phases in the order of its first start, each with its time in every start.
struct TPhases {
  std::vector<std::string> Order;
  std::map<std::string, std::vector<double>> Ms;

  void Add(const std::string& phase, double ms) {
    auto [it, added] = Ms.try_emplace(phase);
    if (added) Order.push_back(phase);
    it->second.push_back(ms);
  }
};

const std::string& TracePath() {
  static const TTempFolder folder;
  static const std::string path = (folder.Path() / "startup.trace").string();
  return path;
}

// The record is written whole: its last line is the present.
bool RecordComplete() {
  std::ifstream in(TracePath());
  std::string line, last;
  while (std::getline(in, line)) last = line;
  return last.ends_with(" frame presented");
}

// Reads one start's record into `phases`: the time from starting the process to its first
// mark, from each mark to the next, and from the last to the frame being seen. A phase
// marked again ("font face opened") is told apart by its count.
void ReadRecord(Clock::time_point started, Clock::time_point seen, TPhases& phases) {
  std::ifstream in(TracePath());
  std::map<std::string, int> times;
  long long previous =
      std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
  std::string previousName = "process started";
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    long long ns = 0;
    std::string name;
    if (!(fields >> ns) || !std::getline(fields >> std::ws, name)) continue;
    if (const int n = ++times[name]; n > 1) name += " (" + std::to_string(n) + ")";
    phases.Add(previousName + " to " + name, static_cast<double>(ns - previous) / 1e6);
    previous = ns;
    previousName = name;
  }
  const long long seenNs =
      std::chrono::duration_cast<std::chrono::nanoseconds>(seen.time_since_epoch()).count();
  phases.Add(previousName + " to seen on the X server",
             static_cast<double>(seenNs - previous) / 1e6);
}

// Milliseconds from starting a program to its new window showing its first frame on the
// X server: for the bare window its face-coloured fill, for the program its menu bar's
// text. Both are watched the same way, every half millisecond. Given `phases`, the
// program keeps its record of the start-up, which is read into them.
double FirstFrame(const char* path, bool text, TPhases* phases = nullptr,
                  const std::vector<std::string>& settings = {}) {
  const std::set<unsigned long> before = Xvfb().TopLevelWindows();
  std::vector<std::string> env = Xvfb().ClientEnv();
  env.insert(env.end(), settings.begin(), settings.end());
  if (phases) {
    std::remove(TracePath().c_str());
    env.push_back("TONMIRA_STARTUP_TRACE=" + TracePath());
  }
  const auto start = Clock::now();
  TProcess child({path}, {.Env = env, .QuietStderr = true});
  if (!WaitUntil([&] { return Xvfb().NewWindowShows(before, kTitleWidth, kTitleHeight, text); },
                 kTimeoutMs, kWatchEvery))
    throw std::runtime_error(std::string(path) + ": its window did not show");
  const auto seen = Clock::now();
  // The frame can show before the program has written its record, just after the
  // present; stopping it then would lose the record.
  if (phases) WaitUntil(RecordComplete, 1000, kWatchEvery);
  child.Stop();
  if (phases) ReadRecord(start, seen, *phases);
  return Milliseconds(seen - start);
}

double BareWindowFirstFrame() {
  return FirstFrame(BARE_SDL_WINDOW, false);
}
// The language comes from these alone, whatever the machine's own settings are.
std::vector<std::string> Locale(const std::string& lang) {
  return {"LANG=" + lang, "LANGUAGE", "LC_ALL", "LC_MESSAGES"};
}
double ProgramFirstFrame(TPhases& phases) {
  return FirstFrame(TONMIRA_PROGRAM, true, &phases, Locale("C.UTF-8"));
}
double GermanProgramFirstFrame() {
  return FirstFrame(TONMIRA_PROGRAM, true, nullptr, Locale("de_DE.UTF-8"));
}

// The two start in turn, so that both meet the same load on the machine.
void CompareUnderXvfb(int rounds) {
  std::vector<double> bare, program, german;
  TPhases phases;
  for (int i = 0; i < rounds; ++i) {
    bare.push_back(BareWindowFirstFrame());
    program.push_back(ProgramFirstFrame(phases));
    german.push_back(GermanProgramFirstFrame());
  }
  std::remove(TracePath().c_str());
  std::printf("\nFirst frame under Xvfb, %d starts each, in turn (ms):\n", rounds);
  std::printf("  %-16s %8s %8s %8s\n", "", "10%", "median", "90%");
  for (const auto& [name, times] :
       {std::pair{"bare SDL window", &bare}, {"tonmira", &program}, {"tonmira, German", &german}})
    std::printf("  %-16s %8.1f %8.1f %8.1f\n", name, Percentile(*times, 0.1),
                Percentile(*times, 0.5), Percentile(*times, 0.9));
  std::printf("  tonmira / bare SDL window, medians: %.2f (goal: at most 1.1)\n",
              Percentile(program, 0.5) / Percentile(bare, 0.5));
  std::printf("  in German, more than in English: %+.2f ms (goal: within 1 ms)\n",
              Percentile(german, 0.5) - Percentile(program, 0.5));
  std::printf("\nWhere tonmira's start-up goes, median of each phase over its starts (ms):\n");
  for (const std::string& phase : phases.Order)
    std::printf("  %-60s %7.2f\n", phase.c_str(), Percentile(phases.Ms[phase], 0.5));
  std::printf("  %-60s %7.2f\n", "tonmira, the whole start-up", Percentile(program, 0.5));
  std::printf("  %-60s %7.2f\n", "bare SDL window, the whole start-up", Percentile(bare, 0.5));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  try {
    CompareUnderXvfb(40);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup: no comparison under Xvfb: %s\n", error.what());
    return 1;
  }
  return 0;
}
