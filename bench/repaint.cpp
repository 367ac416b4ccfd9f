// One full repaint of a window shaped like the main window: a big circle, fifteen
// panels each holding a circle and a label, and eight labels, 569 x 397 pixels.
#include <benchmark/benchmark.h>

#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Shape.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/host/HeadlessHost.h"

namespace {

// The parent is both owner and parent here, so callers never delete the label. Auto-sizing goes
// off before the bounds and caption are set, so that the text cannot change the given size.
TLabel* AddLabel(TWinControl* parent, TRect r, const std::string& text) {
  auto* label = new TLabel(parent);
  label->SetParent(parent);
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  label->SetAlignment(taCenter);
  label->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  label->SetCaption(text);
  return label;
}

// Only the loop over `state` is timed; building and first showing the form stay outside it.
void FullRepaint(benchmark::State& state) {
  THeadlessHost host;
  InitPlatform(host);
  auto* form = new TForm(Application);
  form->SetClientSize(569, 397);
  form->Font()->SetName("System");
  form->Font()->SetHeight(-13);
  auto* circle = new TShape(form);
  circle->SetParent(form);
  circle->SetShape(stCircle);
  // Spans y from -7 to 426, past both edges of the 397-pixel client height.
  circle->SetBounds(23, -7, 337, 433);
  circle->Brush()->SetColor(clInactiveBorder);
  circle->Pen()->SetWidth(3);
  const char* texts[] = {"3# f,c,g",    "Tonmira",          "A B C# D E F# G# A ",
                         "F# G# A B C# D E F# ", "major scale", "minor scale", "key signature",
                         "C D E F G A B C "};
  for (int i = 0; i < 8; ++i) AddLabel(form, Bounds(370, 20 + 45 * i, 190, 16), texts[i]);
  for (int i = 0; i < 15; ++i) {
    auto* disc = new TPanel(form);
    disc->SetParent(form);
    disc->SetBevelOuter(bvNone);
    // Five columns by three rows: i = 7 is column 2, row 1, so left 140, top 140.
    disc->SetBounds(20 + (i % 5) * 60, 30 + (i / 5) * 110, 33, 33);
    auto* ring = new TShape(form);
    ring->SetParent(disc);
    ring->SetShape(stCircle);
    // Wider than its 33-pixel panel by 16 on each side, so both share the centre 16.5.
    ring->SetBounds(-16, 0, 65, 33);
    ring->SetEnabled(false);
    AddLabel(disc, Bounds(8, 8, 17, 16), "f#")->SetColor(clWhite);
  }
  form->Show();
  Application->ProcessMessages();
  for (auto _ : state) {
    // Marks everything dirty again, since the previous pass left nothing for PaintDirty to draw.
    form->Window()->InvalidateAll();
    form->Window()->PaintDirty();
  }
  // Runs while `host`, a local, is still alive.
  DonePlatform();
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
