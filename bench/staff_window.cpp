// The staff and keyboard window's figures.
//
// On the headless host, in process, with the real main window:
//   ViewCommandVeryFirst   the View menu's command to the staff window's first presented
//                          frame, the first time in the process: the engraving font opens
//   ViewCommand            the same once the font is loaded (the window closed between)
//   KeyChange/<scale>      a double click on a disc of the main window until the staff
//                          window shows the new key, at 1x and 2x
//   ScaleChange/<scale>    a click on the next form of the scale until it shows
//
// Then the real program on a virtual X server with a private PulseAudio server:
//   resident memory        VmRSS with the main window alone, and with the staff window
//                          open, each once it has stayed the same for half a second
//   sound to light         from a scale's first note at the sink (the recorder's clock,
//                          the monotonic clock) to its key lit on the X server, watched
//                          pixel by pixel; positive when the light comes after the sound;
//                          over ten scales after one that opens the output
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/key_table.h"
#include "app/main_window.h"
#include "app/staff_window.h"
#include "bench/playback/Measures.h"
#include "bench/playback/OutputRecorder.h"
#include "bench/playback/PrivateServers.h"
#include "controls/PianoKeyboard.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/RadioGroup.h"
#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "platform/host/HeadlessHost.h"
#include "tests/harness/MouseEvents.h"
#include "tests/support/Process.h"
#include "tests/support/Wait.h"
#include "tests/support/XServer.h"

namespace {

using Clock = std::chrono::steady_clock;

// The real main window on a headless host, its cover up.
struct TMainWindow {
  explicit TMainWindow(int scale) : Host(scale) {
    InitPlatform(Host);
    Application->CreateForm(Form);
    Form->Show();
    if (auto* cover = dynamic_cast<TControl*>(Form->FindComponent("SlidePanel1")))
      cover->SetHeight(8);
    Application->ProcessMessages();
  }
  ~TMainWindow() { DonePlatform(); }
  void ChooseView() {
    dynamic_cast<TMenuItem&>(*Form->FindComponent("Staffandkeyboard1")).Click();
    Application->ProcessMessages();
  }
  int Presents(const TForm& form) const {
    return Host.Find(form.Window()->HostWindow())->PresentCount;
  }

  THeadlessHost Host;
  TForm1* Form = nullptr;
};

void OpenAndClose(benchmark::State& state) {
  TMainWindow main(1);
  for (auto _ : state) {
    main.ChooseView();
    state.PauseTiming();
    TStaffWindow* staff = TStaffWindow::Current();
    if (!staff || main.Presents(*staff) == 0) state.SkipWithError("no frame of the staff window");
    staff->Close();
    Application->ProcessMessages();
    state.ResumeTiming();
  }
}
// Runs first, in a process that has not opened the engraving font yet.
void ViewCommandVeryFirst(benchmark::State& state) {
  OpenAndClose(state);
}
BENCHMARK(ViewCommandVeryFirst)->Iterations(1)->Unit(benchmark::kMillisecond);
void ViewCommand(benchmark::State& state) {
  OpenAndClose(state);
}
BENCHMARK(ViewCommand)->Unit(benchmark::kMillisecond);

void KeyChange(benchmark::State& state) {
  TMainWindow main(static_cast<int>(state.range(0)));
  main.ChooseView();
  TStaffWindow& staff = *TStaffWindow::Current();
  size_t next = 1;
  for (auto _ : state) {
    const TKeyRow& row = kKeyTable[next++ % kKeyTable.size()];
    const int presents = main.Presents(staff);
    PostDoubleClick(main.Host, *main.Form, {row.Left + 2, row.Top + 2});
    Application->ProcessMessages();
    state.PauseTiming();
    if (main.Presents(staff) == presents || !(staff.Key() == KeyOfRow(row)))
      state.SkipWithError("the staff window did not show the key");
    main.Host.Advance(1000);  // the next press starts a new double click
    state.ResumeTiming();
  }
}
BENCHMARK(KeyChange)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void ScaleChange(benchmark::State& state) {
  TMainWindow main(static_cast<int>(state.range(0)));
  main.ChooseView();
  TStaffWindow& staff = *TStaffWindow::Current();
  int next = 1;
  for (auto _ : state) {
    const TRadioButton& button = staff.ScaleChoice().Button(next++ % 4);
    const TPoint at = button.ClientToScreen({button.Width() / 2, button.Height() / 2});
    const TPoint in = staff.ScreenToClient(at);
    const int presents = main.Presents(staff);
    main.Host.Post(MouseEvent(main.Host, staff, THostEventType::MouseDown, in, mbLeft, {ssLeft}));
    main.Host.Post(MouseEvent(main.Host, staff, THostEventType::MouseUp, in, mbLeft, {}));
    Application->ProcessMessages();
    state.PauseTiming();
    if (main.Presents(staff) == presents || staff.ScaleKind() != kScaleKinds[(next - 1) % 4])
      state.SkipWithError("the staff window did not show the scale");
    main.Host.Advance(1000);
    state.ResumeTiming();
  }
}
BENCHMARK(ScaleChange)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// --- The real program ------------------------------------------------------------------

// Places in the staff window's client area: the Play button, and a spot of the C above
// middle C on the keyboard that nothing but the key's face covers.
constexpr int kPlayX = 8 + 37, kPlayY = 474 + 12;
constexpr int kMiddleCX = 7 + 2, kMiddleCY = 318 + 70;

// The resident memory once it has stayed the same for half a second.
double SettledMiB(const TProcess& program) {
  double last = -1;
  auto since = Clock::now();
  WaitUntil(
      [&] {
        const double now = StatusMiB(program.Pid(), "VmRSS");
        if (now != last) {
          last = now;
          since = Clock::now();
        }
        return Clock::now() - since > std::chrono::milliseconds(500);
      },
      20000, std::chrono::milliseconds(20));
  return last;
}

std::string Figure(double value, const char* unit) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f %s", value, unit);
  return text;
}

void Row(const std::string& what, const std::string& measured, const std::string& goal) {
  std::printf("  %-44s %-26s %s\n", what.c_str(), measured.c_str(), goal.c_str());
}

void RealProgram(int rounds) {
  TXServer xvfb(1280, 800);
  const std::unique_ptr<TPrivateServer> sound = StartPulseAudio();
  std::vector<std::string> env = xvfb.ClientEnv();
  for (const std::string& e : sound->ClientEnv()) env.push_back(e);
  TOutputRecorder recorder(sound->Address(), TPrivateServer::kMonitor);
  TProcess program({TONMIRA_PROGRAM}, {.Env = env, .QuietStderr = true});
  const unsigned long main = xvfb.WaitForWindow("Tonmira");
  if (!main) throw std::runtime_error("the main window did not show");
  const double alone = SettledMiB(program);

  const TWindowGeometry g = xvfb.Geometry(main);
  xvfb.Click(g.Left + g.Width - 8, g.Top + g.Height - 2);
  xvfb.Key("F10");
  xvfb.Key("Right");
  xvfb.Key("Down");
  xvfb.Key("Return");
  const unsigned long window = xvfb.WaitForWindow("Tonmira: C major");
  if (!window) throw std::runtime_error("the staff window did not show");
  const TWindowGeometry staff = xvfb.Geometry(window);
  const double open = SettledMiB(program);

  const uint32_t lit = ColorToPixel(TPianoKeyboard::kLit) & 0xFFFFFF;
  // The first scale opens the output, which a user's first play does too; the rounds
  // after it are counted.
  std::vector<double> lags;
  for (int i = 0; i <= rounds; ++i) {
    const int64_t clicked = NowNs();
    // xdotool takes longer to end than the light takes to come: the spot is watched
    // while it clicks.
    std::thread click([&] { xvfb.Click(staff.Left + kPlayX, staff.Top + kPlayY); });
    std::optional<int64_t> seen;
    WaitUntil(
        [&] {
          if (xvfb.PixelAt(staff.Left + kMiddleCX, staff.Top + kMiddleCY) != lit) return false;
          seen = NowNs();
          return true;
        },
        10000, std::chrono::microseconds(200));
    click.join();
    if (!seen) throw std::runtime_error("the key never lit");
    // The scale plays on to its end and the output falls quiet before the next round.
    WaitUntil([&] { return recorder.SoundedThenQuiet(clicked, 0.001f, 300); }, 20000,
              std::chrono::milliseconds(20));
    const std::optional<int64_t> heard = recorder.FirstAbove(clicked, 0.001f);
    if (!heard) throw std::runtime_error("the scale was not heard");
    if (i > 0) lags.push_back(static_cast<double>(*seen - *heard) / 1e6);
  }
  program.Stop();

  const auto [low, high] = std::minmax_element(lags.begin(), lags.end());
  std::printf("\nThe staff window under Xvfb (measured, goal):\n");
  Row("resident memory, the main window alone", Figure(alone, "MiB"), "");
  Row("  with the staff window open", Figure(open - alone, "MiB more"), "at most 10 MiB more");
  Row("a note at the output to its light, median", Figure(Median(lags), "ms"),
      "within 16.7 ms (a frame)");
  Row("  earliest, latest", Figure(*low, "ms") + ", " + Figure(*high, "ms"),
      std::to_string(rounds) + " scales");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  try {
    RealProgram(10);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "staff_window: no figures of the real program: %s\n", error.what());
    return 1;
  }
  return 0;
}
