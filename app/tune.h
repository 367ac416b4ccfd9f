// A tune the program plays: notes of the piano at their times, made into the song the
// sequencer plays. The scale files and the staff window play scales alike: an acoustic
// grand piano, a note each beat sounding for nine tenths of it, the last held for two
// beats; the files at 120 beats a minute, the window at the tempo chosen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/MidiSong.h"
#include "platform/audio/NoteSong.h"

inline constexpr int kScaleTempo = 120;  // beats a minute
inline constexpr int kTicksPerBeat = 480;
// Each note sounds for most of its beat, so that the next one starts afresh.
inline constexpr int kSoundingTicks = kTicksPerBeat * 9 / 10;
inline constexpr int kHeldTicks = 2 * kTicksPerBeat;
// Loud enough to hear over a room, soft enough not to clip when the notes overlap.
inline constexpr uint8_t kNoteVelocity = 80;
inline constexpr uint8_t kReleaseVelocity = 64;
inline constexpr uint8_t kAcousticGrandPiano = 0;

// One note: its MIDI key, when it sounds, and the notes of the staff that light while
// it does (bit n for the staff's note n).
struct TTuneNote {
  int Key = 0;
  uint64_t StartUs = 0;
  uint64_t EndUs = 0;
  uint32_t StaffNotes = 0;
  friend bool operator==(const TTuneNote&, const TTuneNote&) = default;
};

inline constexpr int kMidiKeys = 128;
// A staff note's bit in TTuneNote::StaffNotes.
inline constexpr size_t kLightableStaffNotes = 32;

class TTune {
 public:
  // Throws Exception for a tempo below one beat a minute.
  explicit TTune(int beatsPerMinute);
  // The keys one after another, a beat each, the last held; key n lights staff note n
  // (the first 32 do). Throws Exception for a key that is no MIDI key (0 to 127).
  static TTune Scale(const std::vector<int>& keys, int beatsPerMinute);
  // The keys together, held for two beats; each lights the staff notes given for it.
  // Throws Exception as Scale does.
  static TTune Chord(const std::vector<int>& keys, const std::vector<uint32_t>& staffNotes,
                     int beatsPerMinute);

  const std::vector<TTuneNote>& Notes() const { return notes_; }
  // The song: the piano chosen at the start, then each note's start and release at
  // their times.
  TMidiSong Song() const { return MakeNoteSong(song_); }
  // Which notes sound at a time of the song: the staff notes to light and each key (bit
  // k for MIDI key k).
  struct TSounding {
    uint32_t StaffNotes = 0;
    uint64_t Keys[2] = {0, 0};
    bool HasKey(int key) const {
      return key >= 0 && key < kMidiKeys && (Keys[key / 64] >> (key % 64) & 1);
    }
    friend bool operator==(const TSounding&, const TSounding&) = default;
  };
  TSounding SoundingAt(uint64_t us) const;
  // The first time after `us` at which a note starts or ends; none after the last
  // release.
  bool NextChange(uint64_t us, uint64_t& next) const;

 private:
  // The song's notes, and then the same with their times on the song's clock.
  void Add(uint64_t startTick, uint64_t endTick, int key, uint32_t staffNotes);

  TNoteSong song_;
  std::vector<TTuneNote> notes_;
};
