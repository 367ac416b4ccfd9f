// The grand staff's costs: finding and opening the engraving font as the first staff
// does, laying out a scale's staff, and drawing it at 1x and 2x (E melodic minor, fifteen
// notes, 9 pixels a space, one note lit as when it sounds).
#include <benchmark/benchmark.h>

#include <vector>

#include "engraving/GrandStaff.h"
#include "music/Scale.h"
#include "platform/graphics/Canvas.h"

namespace {

constexpr int kSpace = 9;

TGrandStaffMusic MelodicMinor() {
  const TKey g = MajorKeyWithFifths(1);
  TGrandStaffMusic music{g.Signature(), {}, TNotehead::Whole};
  for (const TPitch& p :
       ScaleOverOctave(ScaleTonic(g, TScaleKind::MelodicMinor), TScaleKind::MelodicMinor))
    music.Notes.push_back({p, TClef::Treble});
  return music;
}

void FontFirstOpen(benchmark::State& state) {
  for (auto _ : state) {
    TMusicFont font({"/usr/local/share", "/usr/share"});
    benchmark::DoNotOptimize(font.Boxes(kSpace));
  }
}
BENCHMARK(FontFirstOpen)->Unit(benchmark::kMillisecond);

void LayOut(benchmark::State& state) {
  const TGrandStaffMusic music = MelodicMinor();
  for (auto _ : state) {
    TGrandStaff staff(music, kSpace);
    benchmark::DoNotOptimize(staff.Layout());
  }
}
BENCHMARK(LayOut)->Unit(benchmark::kMicrosecond);

void Draw(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  TGrandStaff staff(MelodicMinor(), kSpace);
  staff.SetLit(5, true);
  const int w = staff.Width() * scale, h = staff.Height() * scale;
  std::vector<TPixel> pixels(static_cast<size_t>(w) * h);
  TCanvas canvas;
  canvas.Bind({pixels.data(), w, h, w}, {0, 0}, {0, 0, w / scale, h / scale}, scale);
  staff.Draw(canvas, {0, 0});  // the glyphs rendered once, as after the first frame
  for (auto _ : state) {
    std::fill(pixels.begin(), pixels.end(), 0xFFFFFFFF);
    staff.Draw(canvas, {0, 0});
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Draw)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
