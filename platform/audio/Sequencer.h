// TSequencer: plays a MIDI song through the process's synthesizer and the host's sound
// output (TSoundOutput), one per player (a media player, a window that plays songs made in
// memory). Its calls come from the window thread and return at once (but Open, which
// waits for the synthesizer); the song's events are played on the audio thread at their
// exact sample times. Only one sequencer of the process has a song open at a time, as
// there is one synthesizer: the newest open wins, and the one it displaces is closed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/audio/MidiSong.h"
#include "platform/audio/SoundOutput.h"

class TSequencer final : private TSongListener {
 public:
  TSequencer() = default;
  ~TSequencer();  // closes
  TSequencer(const TSequencer&) = delete;
  TSequencer& operator=(const TSequencer&) = delete;

  // Closes what is open, waits for the synthesizer to be loaded and opens the host's
  // sound output when it is not open. Another sequencer with a song open is closed first,
  // without a word to its OnFinished, as a new play on one player stops the last. Throws
  // EMediaError with a reason a user can act on (no sound font, no sound output) and is
  // then closed.
  void Open(TMidiSong song);
  // Plays the open song from its start (again, when it plays already); throws
  // EMediaError when none is open or the sound output cannot start again.
  void Play();
  // Ends the sound at once, without a click; the song stays open.
  void Stop();
  // Stops and closes the song; does nothing when none is open.
  void Close();
  // From Open until Close, or until another sequencer opens a song.
  bool IsOpen() const { return open_; }
  // From Play until the song has ended, or until Stop or Close.
  bool Playing() const { return playing_; }

  // Where the last play stands as it is heard: the song time, in microseconds from its
  // start, whose sound leaves the output now, the output's delay counted. None before
  // its first sound reaches the output, once its end has left it, and from Stop, Close,
  // another sequencer's open or a lost output on. Wait-free; window thread.
  std::optional<uint64_t> HeardUs() const;
  // When the moment `songUs` of the last play leaves the output, on the host's audio
  // clock (THost::AudioClockNs); none when HeardUs could tell nothing of the play.
  std::optional<int64_t> LeavesOutputNs(uint64_t songUs) const;

  // Called on the window thread when the song that plays has ended.
  std::function<void(TSongEnd)> OnFinished;

 private:
  void SongEnded(uint64_t play, TSongEnd how) override;

  bool open_ = false;
  bool playing_ = false;
  uint64_t play_ = 0;   // the sound output's number for the last play
  uint64_t heard_ = 0;  // the play that may still be heard, 0 for none
};
