// A double click on a key disc until its three texts are presented: the press, release,
// press and release of the double click handled as the message loop does it, then the
// repaint at idle. The cover is pulled up first and neither play box is ticked, so the
// figure is the window's own share of a key selection. The discs are taken in turn, so
// every click changes the texts.
#include <benchmark/benchmark.h>

#include <string>

#include "app/key_table.h"
#include "app/main_window.h"
#include "platform/controls/Label.h"
#include "platform/forms/Application.h"
#include "platform/host/HeadlessHost.h"
#include "platform/windows/WinControl.h"
#include "tests/harness/MouseEvents.h"

namespace {

void DoubleClickToTexts(benchmark::State& state) {
  THeadlessHost host;
  InitPlatform(host);
  TForm1* form = nullptr;
  Application->CreateForm(form);
  form->Show();
  Application->ProcessMessages();
  auto* cover = dynamic_cast<TControl*>(form->FindComponent("SlidePanel1"));
  if (cover) cover->SetHeight(8);
  Application->ProcessMessages();

  const THostWindow window = form->Window()->HostWindow();
  size_t next = 0;
  for (auto _ : state) {
    const TKeyRow& row = kKeyTable[next++ % kKeyTable.size()];
    // The disc's corner, which no child covers.
    const int presents = host.Find(window)->PresentCount;
    PostDoubleClick(host, *form, {row.Left + 2, row.Top + 2});
    Application->ProcessMessages();
    state.PauseTiming();
    if (host.Find(window)->PresentCount == presents || form->Label18->Caption() != row.MajorScale)
      state.SkipWithError("the double click did not show the key's texts");
    host.Advance(1000);  // the next press starts a new double click
    state.ResumeTiming();
  }
  DonePlatform();
}
BENCHMARK(DoubleClickToTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
