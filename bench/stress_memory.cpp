// The resident memory of the stress test's long session on the main window (ten
// thousand double clicks over every disc with the play boxes ticked in turn while the
// scales sound, and a thousand cover drags), read from VmRSS after a warm-up of a tenth
// of it, which loads the fonts, the synthesizer and every scale file once, and again
// after the whole session. Reports both and the growth between them ("growth_MiB"),
// which stays near zero when the session keeps nothing it no longer needs.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "platform/forms/Application.h"
#include "platform/host/HeadlessHost.h"
#include "tests/stress/MainWindowStress.h"

namespace {

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  return 0;
}

void StressMemory(benchmark::State& state) {
  THeadlessHost host;
  InitPlatform(host);
  TForm1* form = nullptr;
  Application->CreateForm(form);
  {
    TUi ui(host, *form);
    ui.AnswerDialogs();
    TMainWindowStress stress(ui, *form);
    for (auto _ : state) {
      stress.Run(1000, 100);
      const double warm = ResidentMiB();
      stress.Run(10000, 1000);
      const double after = ResidentMiB();
      state.counters["rss_warm_MiB"] = warm;
      state.counters["rss_after_MiB"] = after;
      state.counters["growth_MiB"] = after - warm;
      const TStressTally& tally = stress.Tally();
      state.counters["sounding_share"] = static_cast<double>(tally.SoundingPulls) / tally.Pulls;
      if (tally.WrongTexts || tally.WrongBoxes || tally.WrongCovers || !ui.Dialogs().empty())
        state.SkipWithError("the session went wrong; run the stress test");
    }
  }
  DonePlatform();
}
BENCHMARK(StressMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
