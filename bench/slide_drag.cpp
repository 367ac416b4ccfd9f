// A live drag of the main window's cover from its full height (385) up to its smallest
// (8), one mouse move per pixel, each move handled and repainted as the message loop
// does it. Reports the time per move ("per_move") and the pixels presented per move.
#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "controls/SlidePan.h"
#include "platform/forms/Application.h"
#include "platform/host/HeadlessHost.h"
#include "tests/harness/MouseEvents.h"

namespace {

void CoverDrag(benchmark::State& state) {
  THeadlessHost host;
  InitPlatform(host);
  TForm1* form = nullptr;
  Application->CreateForm(form);
  form->Show();
  Application->ProcessMessages();
  auto* cover = dynamic_cast<TSlidePanel*>(form->FindComponent("SlidePanel1"));
  if (!cover) {
    state.SkipWithError("the main window has no SlidePanel1");
    DonePlatform();
    return;
  }
  const THostWindow window = form->Window()->HostWindow();
  auto post = [&](THostEventType type, int x, int y, TShiftState held) {
    host.Post(MouseEvent(host, *form, type, {x, y}, mbLeft, held));
    Application->ProcessMessages();
  };

  // The press 3 pixels into the handle puts the bottom edge 4 pixels below the pointer,
  // where it was: the first move changes nothing, each later one a pixel's strip.
  const int x = 284, pressY = 8 + 385 - 4, lastY = 8 + 8 - 4;
  const int moves = pressY - lastY;
  int64_t pixels = 0;
  for (auto _ : state) {
    post(THostEventType::MouseDown, x, pressY, {ssLeft});
    for (int y = pressY - 1; y >= lastY; --y) {
      const int presents = host.Find(window)->PresentCount;
      post(THostEventType::MouseMove, x, y, {ssLeft});
      if (host.Find(window)->PresentCount == presents) continue;
      for (const TRect& r : host.Find(window)->LastPresented) pixels += r.Width() * r.Height();
    }
    state.PauseTiming();
    post(THostEventType::MouseUp, x, lastY, {});
    if (cover->Height() != 8) state.SkipWithError("the drag did not reach the smallest height");
    cover->SetHeight(385);
    Application->ProcessMessages();
    host.Advance(1000);  // no double click with the next press
    state.ResumeTiming();
  }
  state.counters["per_move"] = benchmark::Counter(
      moves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["pixels_per_move"] =
      benchmark::Counter(static_cast<double>(pixels) / (moves * state.iterations()));
  DonePlatform();
}
BENCHMARK(CoverDrag)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
