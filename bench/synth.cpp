// The synthesizer: loading each of Debian's General MIDI sound fonts (the first load,
// which reads the file from disk unless the system has it cached, and the mean) with
// the memory one loaded synthesizer holds, and rendering a scale in 256-frame
// buffers as the sound device asks for them, and silence between songs, as shares of
// one core (goal: under 1 %).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "platform/audio/SongRenderer.h"
#include "platform/audio/Synthesizer.h"
#include "platform/host/Host.h"

namespace {

constexpr int kRate = kAudioSampleRate;
constexpr int kBufferFrames = 256;

// What the heap holds, mapped blocks included: unlike the resident size, it does not
// depend on what earlier loads left for reuse.
double HeapMiB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

double Seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Load(benchmark::State& state, const char* soundFont) {
  if (!std::filesystem::exists(soundFont)) {
    state.SkipWithError("the sound font is not installed");
    return;
  }
  double addedMiB = 0, firstMs = 0;
  for (auto _ : state) {
    const double before = HeapMiB(), start = Seconds(CLOCK_MONOTONIC);
    const auto synth = LoadSynthesizer(soundFont, kRate);
    if (firstMs == 0) firstMs = (Seconds(CLOCK_MONOTONIC) - start) * 1000;
    addedMiB = std::max(addedMiB, HeapMiB() - before);
    benchmark::DoNotOptimize(synth.get());
  }
  state.counters["first_ms"] = firstMs;
  state.counters["heap_MiB"] = addedMiB;
}

// G major, one note a beat at 120 beats a minute, the last held for two: the scale files.
TMidiSong Scale() {
  TMidiSong song;
  song.Events.push_back({0, 0xC0, 0, 0});
  const uint8_t keys[] = {67, 69, 71, 72, 74, 76, 78, 79};
  uint64_t at = 0;
  for (size_t i = 0; i < std::size(keys); ++i) {
    const uint64_t length = i + 1 == std::size(keys) ? 1000000 : 500000;
    song.Events.push_back({at, 0x90, keys[i], 80});
    song.Events.push_back({at + length * 9 / 10, 0x80, keys[i], 64});
    at += length;
  }
  song.DurationUs = at;
  return song;
}

// Renders `frames` a round in the device's buffers, starting `song` anew each round when
// there is one, and reports the CPU time over the time the sound lasts, in percent of
// one core.
void Render(benchmark::State& state, const std::shared_ptr<const TMidiSong>& song, int frames) {
  const std::shared_ptr<TSynthesizer> synth = LoadSynthesizer("", kRate);
  TSongRenderer renderer;
  renderer.SetSynthesizer(synth.get());
  std::vector<float> buffer(2 * kBufferFrames);
  const double start = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  for (auto _ : state) {
    if (song) renderer.Start(song.get(), 1);
    for (int done = 0; done < frames; done += kBufferFrames) {
      renderer.Render(buffer.data(), kBufferFrames);
      benchmark::DoNotOptimize(buffer.data());
    }
  }
  const double soundSeconds =
      static_cast<double>(frames) / kRate * static_cast<double>(state.iterations());
  state.counters["core_percent"] = 100 * (Seconds(CLOCK_PROCESS_CPUTIME_ID) - start) / soundSeconds;
}

void RenderScale(benchmark::State& state) {
  const auto song = std::make_shared<const TMidiSong>(Scale());
  Render(state, song, static_cast<int>(song->DurationUs * kRate / 1000000));
}

// The sound output stays open between songs and renders silence meanwhile.
void RenderIdle(benchmark::State& state) {
  Render(state, nullptr, kBufferFrames);
}

void LoadFluidR3(benchmark::State& state) {
  Load(state, "/usr/share/sounds/sf2/FluidR3_GM.sf2");
}
void LoadTimGM6mb(benchmark::State& state) {
  Load(state, "/usr/share/sounds/sf2/TimGM6mb.sf2");
}

BENCHMARK(LoadFluidR3)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LoadTimGM6mb)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(RenderScale)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderIdle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
