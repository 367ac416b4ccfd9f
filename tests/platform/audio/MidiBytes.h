// Small builders of MIDI file bytes, so that a test states the file it reads:
//
//   Header(0, 1, 96) + Track(Event(0, {0x90, 60, 100}) + Event(96, {0x80, 60, 0}) + End())
#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string_view>
#include <vector>

#include "platform/audio/MidiSong.h"

using TBytes = std::vector<uint8_t>;

inline TBytes operator+(TBytes a, const TBytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline TBytes Text(std::string_view text) {
  return TBytes(text.begin(), text.end());
}

// `value` in its `bytes` lowest bytes, up to eight, the highest first.
inline TBytes BigEndian(uint64_t value, int bytes) {
  TBytes out;
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  return out;
}

inline TBytes LittleEndian32(uint32_t value) {
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
          static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
}

// A variable-length number: seven bits a byte, the high bit on all but the last.
inline TBytes Quantity(uint32_t value) {
  TBytes out{static_cast<uint8_t>(value & 0x7F)};
  while (value >>= 7) out.insert(out.begin(), static_cast<uint8_t>(0x80 | (value & 0x7F)));
  return out;
}

// A chunk whose length field says `length` (the data's own by default).
inline TBytes Chunk(std::string_view id, const TBytes& data, int64_t length = -1) {
  return Text(id) + BigEndian(length < 0 ? static_cast<uint32_t>(data.size()) : length, 4) + data;
}

inline TBytes Header(uint16_t format, uint16_t tracks, uint16_t division) {
  return Chunk("MThd", BigEndian(format, 2) + BigEndian(tracks, 2) + BigEndian(division, 2));
}

inline TBytes Track(const TBytes& events) {
  return Chunk("MTrk", events);
}

// An event after `delta` ticks: its bytes as given (a running-status event leaves out
// its status byte).
inline TBytes Event(uint32_t delta, std::initializer_list<uint8_t> bytes) {
  return Quantity(delta) + TBytes(bytes);
}

inline TBytes Meta(uint32_t delta, uint8_t type, const TBytes& data) {
  return Quantity(delta) + TBytes{0xFF, type} + Quantity(static_cast<uint32_t>(data.size())) + data;
}

inline TBytes Tempo(uint32_t delta, uint32_t microsecondsPerQuarter) {
  return Meta(delta, 0x51, BigEndian(microsecondsPerQuarter, 3));
}

inline TBytes End(uint32_t delta = 0) {
  return Meta(delta, 0x2F, {});
}

// A RIFF chunk: little-endian length, and a pad byte after odd-sized data.
inline TBytes RiffChunk(std::string_view id, const TBytes& data) {
  TBytes out = Text(id) + LittleEndian32(static_cast<uint32_t>(data.size())) + data;
  if (data.size() % 2 != 0) out.push_back(0);
  return out;
}

// Failures show events as "{time µs, status, data1, data2}" in hexadecimal bytes.
inline void PrintTo(const TMidiEvent& e, std::ostream* os) {
  *os << "{" << std::dec << e.TimeUs << " us, " << std::hex << int{e.Status} << " " << int{e.Data1}
      << " " << int{e.Data2} << std::dec << "}";
}
