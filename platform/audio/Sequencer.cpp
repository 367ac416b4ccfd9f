#include "platform/audio/Sequencer.h"

#include <memory>

#include "platform/audio/MediaError.h"
#include "platform/audio/Synthesizer.h"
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
    throw EMediaError("The MIDI sequencer cannot play: " + e.Message());
  }
  output.Load(LoadedSynthesizer(format.SampleRate),
              std::make_shared<const TMidiSong>(std::move(song)), *this);
  open_ = true;
  holder = this;
}

void TSequencer::Play() {
  if (!open_) throw EMediaError("No MIDI song is open.");
  try {
    play_ = TSoundOutput::Instance().Play();
  } catch (const EHostError& e) {
    playing_ = false;
    throw EMediaError("The MIDI sequencer cannot play: " + e.Message());
  }
  playing_ = true;
}

void TSequencer::Stop() {
  if (!open_) return;
  playing_ = false;
  TSoundOutput::Instance().Stop();
}

void TSequencer::Close() {
  if (!open_) return;
  playing_ = false;
  TSoundOutput& output = TSoundOutput::Instance();
  output.Unload();
  open_ = false;
  holder = nullptr;
}

void TSequencer::SongEnded(uint64_t play, TSongEnd how) {
  if (!playing_ || play != play_) return;
  playing_ = false;
  if (OnFinished) OnFinished(how);
}
