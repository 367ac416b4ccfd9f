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
// the program's median at most 1.2 times the bare window's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "bench/support/Child.h"
#include "bench/support/VirtualDisplay.h"
#include "platform/forms/Application.h"
#include "platform/host/HeadlessHost.h"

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

TVirtualDisplay& Xvfb() {
  static TVirtualDisplay display;
  return display;
}

// The menu bar's first title, "File", at the window's top-left: only a painted frame
// shows it. Before that the new window shows black, then a plain face colour.
constexpr int kTitleWidth = 40, kTitleHeight = 20;
constexpr int kTimeoutMs = 10000;

// Milliseconds from starting a program to its new window showing its first frame on the
// X server: for the bare window its face-coloured fill, for the program its menu bar's
// text. Both are watched the same way, every half millisecond.
double FirstFrame(const char* path, bool text) {
  const std::set<unsigned long> before = Xvfb().TopLevelWindows();
  const auto start = Clock::now();
  TChild child({path}, Xvfb().Name());
  while (!Xvfb().NewWindowShows(before, kTitleWidth, kTitleHeight, text)) {
    if (Clock::now() - start > std::chrono::milliseconds(kTimeoutMs))
      throw std::runtime_error(std::string(path) + ": its window did not show");
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  const double ms = Milliseconds(Clock::now() - start);
  child.Stop();
  return ms;
}

double BareWindowFirstFrame() {
  return FirstFrame(BARE_SDL_WINDOW, false);
}
double ProgramFirstFrame() {
  return FirstFrame(TONMIRA_PROGRAM, true);
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

// The two start in turn, so that both meet the same load on the machine.
void CompareUnderXvfb(int rounds) {
  std::vector<double> bare, program;
  for (int i = 0; i < rounds; ++i) {
    bare.push_back(BareWindowFirstFrame());
    program.push_back(ProgramFirstFrame());
  }
  std::printf("\nFirst frame under Xvfb, %d starts each, in turn (ms):\n", rounds);
  std::printf("  %-16s %8s %8s %8s\n", "", "10%", "median", "90%");
  for (const auto& [name, times] : {std::pair{"bare SDL window", &bare}, {"tonmira", &program}})
    std::printf("  %-16s %8.1f %8.1f %8.1f\n", name, Percentile(*times, 0.1),
                Percentile(*times, 0.5), Percentile(*times, 0.9));
  std::printf("  tonmira / bare SDL window, medians: %.2f (goal: at most 1.2)\n",
              Percentile(program, 0.5) / Percentile(bare, 0.5));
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
