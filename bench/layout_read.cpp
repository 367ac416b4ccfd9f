// Reading a layout description of many sibling components into a form: shapes (graphic
// controls) and panels (windowed controls), each named and placed. The goal is that
// 100,000 components read in well under a second, so the time per component must not
// grow with their number.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/controls/Panel.h"
#include "platform/controls/Shape.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/host/HeadlessHost.h"
#include "platform/layout/LayoutReader.h"

namespace {

std::string Description(const std::string& cls, int count) {
  std::string text = "Form1: TForm {\n  ClientWidth: 640\n  ClientHeight: 480\n";
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    text += "  Item" + n + ": " + cls + " {\n    Left: " + std::to_string(i % 600) +
            "\n    Top: " + std::to_string(i % 440) + "\n    Width: 20\n    Height: 20\n  }\n";
  }
  return text + "}\n";
}

void ReadSiblings(benchmark::State& state, const std::string& cls) {
  THeadlessHost host;
  InitPlatform(host);
  const int count = static_cast<int>(state.range(0));
  const std::string text = Description(cls, count);
  for (auto _ : state) {
    auto* form = new TForm(Application);
    ReadLayout(*form, text, "bench");
    state.PauseTiming();
    delete form;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
  DonePlatform();
}

void ReadShapes(benchmark::State& state) {
  ReadSiblings(state, "TShape");
}
void ReadPanels(benchmark::State& state) {
  ReadSiblings(state, "TPanel");
}
BENCHMARK(ReadShapes)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPanels)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
