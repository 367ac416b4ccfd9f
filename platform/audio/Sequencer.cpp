/*
 * Keeps one player's view of the shared sound output: whether its song is open, whether it plays,
 * and which play may still be heard. Open loads a song with this object as its listener, Play
 * obtains a number, and SongEnded matches the end it is told of against that number. The holder
 * pointer names the sequencer with a song open, so that Open can close another first.
 */
#include "platform/audio/Sequencer.h"

#include <memory>

#include "platform/audio/MediaError.h"
#include "platform/audio/Synthesizer.h"
#include "platform/classes/Translation.h"
#include "platform/host/Host.h"

namespace {

// The sequencer with a song open, if any.
TSequencer* holder = nullptr;

}  // namespace

TSequencer::~TSequencer() {
  Close();
}

void TSequencer::Open(TMidiSong song) {
  Close();
  if (holder) holder->Close();
  TSoundOutput& output = TSoundOutput::Instance();
  TAudioFormat format;
  try {
    format = output.Attach(Host());
  } catch (const EHostError& e) {
    throw EMediaError(
        FormatText(_("The MIDI sequencer cannot play: {reason}"), {{"reason", e.Message()}}));
  }
  output.Load(LoadedSynthesizer(format.SampleRate),
              std::make_shared<const TMidiSong>(std::move(song)), *this);
  // Set only after the steps that can throw, so a failed Open leaves the sequencer closed.
  open_ = true;
  holder = this;
}

void TSequencer::Play() {
  if (!open_) throw EMediaError(_("No MIDI song is open."));
  try {
    play_ = heard_ = TSoundOutput::Instance().Play();
  } catch (const EHostError& e) {
    playing_ = false;
    heard_ = 0;
    throw EMediaError(
        FormatText(_("The MIDI sequencer cannot play: {reason}"), {{"reason", e.Message()}}));
  }
  playing_ = true;
}

void TSequencer::Stop() {
  if (!open_) return;
  playing_ = false;
  heard_ = 0;
  TSoundOutput::Instance().Stop();
}

void TSequencer::Close() {
  if (!open_) return;
  playing_ = false;
  heard_ = 0;
  TSoundOutput& output = TSoundOutput::Instance();
  output.Unload();
  open_ = false;
  holder = nullptr;
}

void TSequencer::SongEnded(uint64_t play, TSongEnd how) {
  // Word of an earlier play can arrive after a restart: with play_ at 5, the end of play 4 is
  // dropped.
  if (!playing_ || play != play_) return;
  playing_ = false;
  // A played end has still to leave the output; a lost one is heard no more.
  if (how == TSongEnd::OutputLost) heard_ = 0;
  // Comes last, with the state settled, so that the callback can call Play again.
  if (OnFinished) OnFinished(how);
}

std::optional<uint64_t> TSequencer::HeardUs() const {
  if (!heard_) return std::nullopt;
  return TSoundOutput::Instance().HeardUs(heard_, Host().AudioClockNs());
}

std::optional<int64_t> TSequencer::LeavesOutputNs(uint64_t songUs) const {
  if (!heard_) return std::nullopt;
  return TSoundOutput::Instance().LeavesOutputNs(heard_, songUs);
}
