// Arbitrary bytes for the MIDI file reader: it either refuses them with an EMidiFileError
// that names the file, or gives a song the sequencer can play as it stands: events in
// time order, channel messages only, every data byte in range, no note-on of velocity 0,
// the song's end not before its last event, and no more events than the bytes allow.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/audio/MidiFile.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

bool HasOneDataByte(uint8_t status) {
  return (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const TMidiSong song = ReadMidiFile({data, size}, "fuzz.mid");
    // A channel message takes at least a delta time and one data byte.
    Check(song.Events.size() <= size / 2);
    uint64_t time = 0;
    for (const TMidiEvent& e : song.Events) {
      Check(e.TimeUs >= time);
      time = e.TimeUs;
      Check(e.Status >= 0x80 && e.Status <= 0xEF);
      Check(e.Data1 < 0x80 && e.Data2 < 0x80);
      Check(!HasOneDataByte(e.Status) || e.Data2 == 0);
      Check((e.Status & 0xF0) != 0x90 || e.Data2 != 0);
    }
    Check(song.DurationUs >= time);
  } catch (const EMidiFileError& error) {
    const std::string_view message = error.what();
    Check(message.find("fuzz.mid") != std::string_view::npos);
  }
  return 0;
}
