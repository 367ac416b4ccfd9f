// Opening a MIDI file of a million events (goal: well under a second): one track of
// notes in running status, and sixteen tracks of notes with a tempo change every beat
// that the reader merges by time. Reported per open, with the file's size and the
// events read a second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/audio/MidiFile.h"

namespace {

constexpr int kEvents = 1000000;

using TBytes = std::vector<uint8_t>;

void Append(TBytes& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

TBytes Chunk(const char* id, const TBytes& data) {
  TBytes out(id, id + 4);
  Append(out, static_cast<uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// `notes` notes on `channel`, each a note-on and, a beat later, a note-off in running
// status (a note-on of velocity 0); a tempo change every beat when asked.
TBytes NoteTrack(int notes, int channel, bool tempoChanges) {
  TBytes track;
  for (int i = 0; i < notes; ++i) {
    const auto key = static_cast<uint8_t>(36 + (i + channel) % 60);
    if (tempoChanges) track.insert(track.end(), {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});
    track.insert(track.end(), {0x00, static_cast<uint8_t>(0x90 | channel), key, 90});
    track.insert(track.end(), {0x60, key, 0});
  }
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
  return Chunk("MTrk", track);
}

TBytes File(int format, int tracks, bool tempoChanges) {
  TBytes header;
  Append(header, format, 2);
  Append(header, tracks, 2);
  Append(header, 96, 2);
  TBytes file = Chunk("MThd", header);
  for (int t = 0; t < tracks; ++t) {
    const TBytes track = NoteTrack(kEvents / 2 / tracks, t, tempoChanges);
    file.insert(file.end(), track.begin(), track.end());
  }
  return file;
}

void Read(benchmark::State& state, const TBytes& file) {
  size_t events = 0;
  for (auto _ : state) {
    const TMidiSong song = ReadMidiFile(file, "bench.mid");
    events = song.Events.size();
    benchmark::DoNotOptimize(song.Events.data());
  }
  state.counters["events"] = static_cast<double>(events);
  state.counters["file_MiB"] = static_cast<double>(file.size()) / (1 << 20);
  state.counters["events_per_s"] =
      benchmark::Counter(static_cast<double>(events) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

void OneTrack(benchmark::State& state) {
  Read(state, File(0, 1, false));
}

void SixteenTracksWithTempoChanges(benchmark::State& state) {
  Read(state, File(1, 16, true));
}

BENCHMARK(OneTrack)->Unit(benchmark::kMillisecond);
BENCHMARK(SixteenTracksWithTempoChanges)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
