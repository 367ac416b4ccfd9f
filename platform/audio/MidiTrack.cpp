/*
 * Reads the bytes of one MIDI track chunk in a single pass, turning them into channel messages and
 * tempo changes stamped with absolute ticks. Each round of Run adds a delta time to the running
 * tick, then ReadEvent tells from the next byte whether a channel message, a meta event or
 * system-exclusive data follows. Reads go through one cursor, and malformed data ends the pass
 * with an EMidiFileError, so no partial track is returned.
 */
#include "platform/audio/MidiTrack.h"

#include <optional>

#include "platform/audio/ByteCursor.h"
#include "platform/audio/MidiFile.h"
#include "platform/classes/Translation.h"

namespace {

constexpr uint8_t kNoteOff = 0x80;
constexpr uint8_t kNoteOn = 0x90;
constexpr uint8_t kProgramChange = 0xC0;
constexpr uint8_t kChannelPressure = 0xD0;
constexpr uint8_t kSysEx = 0xF0;
constexpr uint8_t kSysExContinued = 0xF7;
constexpr uint8_t kMeta = 0xFF;
constexpr uint8_t kMetaEndOfTrack = 0x2F;
constexpr uint8_t kMetaTempo = 0x51;

class TTrackReader {
 public:
  TTrackReader(std::span<const uint8_t> data, int number, const std::string& fileName)
      : cursor_(data), number_(number), fileName_(fileName) {}

  TMidiTrack Run() {
    while (!cursor_.AtEnd()) {
      tick_ = AddSaturating(tick_, ReadQuantity());
      // Bytes after an end event are left unread, while data that stops between events without one
      // is accepted; EndTick is then the last event's tick.
      if (ReadEvent() == TStep::EndOfTrack) break;
    }
    track_.EndTick = tick_;
    return std::move(track_);
  }

 private:
  enum class TStep : uint8_t { Next, EndOfTrack };

  // `what` names the track as "{number}".
  [[noreturn]] void Fail(const std::string& what) const {
    throw EMidiFileError::Damaged(fileName_,
                                  FormatText(what, {{"number", std::to_string(number_)}}));
  }
  [[noreturn]] void FailCutShort() const {
    Fail(_("track {number} ends in the middle of an event"));
  }

  uint32_t ReadQuantity() {
    uint32_t value = 0;
    switch (cursor_.ReadQuantity(value)) {
      case TQuantityRead::Ok:
        return value;
      case TQuantityRead::CutShort:
        // Does not fall into the next case, as FailCutShort never returns.
        FailCutShort();
      case TQuantityRead::TooLong:
        break;
    }
    Fail(_("track {number} has a time or length of more than four bytes"));
  }

  uint8_t ReadByte() {
    const auto byte = cursor_.ReadByte();
    if (!byte) FailCutShort();
    return *byte;
  }

  std::span<const uint8_t> Take(uint32_t count) {
    const auto bytes = cursor_.Take(count);
    if (!bytes) FailCutShort();
    return *bytes;
  }

  // A note, velocity, controller or other value: seven bits.
  uint8_t ReadDataByte() {
    const uint8_t byte = ReadByte();
    if (byte >= 0x80) Fail(_("track {number} has a note, velocity or other value out of range"));
    return byte;
  }

  TStep ReadEvent() {
    // Only peeks, because a byte below 0x80 is already the first data byte and must stay for
    // ReadChannelMessage. After 90 3C 40, the bytes 3E 40 behind the next delta time are another
    // note-on, for key 0x3E.
    const std::optional<uint8_t> next = cursor_.Peek();
    if (!next) FailCutShort();
    uint8_t status = *next;
    if (status < 0x80) {
      // Running status: the data of another event of the kind before.
      if (running_ == 0) Fail(_("track {number} has a value that belongs to no event"));
      status = running_;
    } else {
      cursor_.ReadByte();
    }
    if (status < kSysEx) {
      // Takes only values from 0x80 to 0xEF, so 0 can stand for no status yet.
      running_ = status;
      ReadChannelMessage(status);
      return TStep::Next;
    }
    // The standard has system-exclusive and meta events cancel running status, but files
    // that carry it on past them are common and most players read them that way.
    if (status == kMeta) return ReadMetaEvent();
    if (status == kSysEx || status == kSysExContinued) {
      Take(ReadQuantity());
      return TStep::Next;
    }
    Fail(_("track {number} has an event of a kind that a MIDI file cannot hold"));
  }

  void ReadChannelMessage(uint8_t status) {
    const uint8_t kind = status & 0xF0;
    const bool oneDataByte = kind == kProgramChange || kind == kChannelPressure;
    TMidiEvent event{tick_, status, ReadDataByte(), 0};
    if (!oneDataByte) event.Data2 = ReadDataByte();
    // Changes the event alone: after 93 3C 00 it holds 0x83, but running_ stays 0x93 for the data
    // that follows.
    if (kind == kNoteOn && event.Data2 == 0) event.Status = kNoteOff | (status & 0x0F);
    track_.Events.push_back(event);
  }

  TStep ReadMetaEvent() {
    const uint8_t type = ReadByte();
    // Taken before the type is looked at, so that a meta event of another type is skipped whole by
    // its length.
    const std::span<const uint8_t> data = Take(ReadQuantity());
    if (type == kMetaEndOfTrack) return TStep::EndOfTrack;
    if (type == kMetaTempo) {
      if (data.size() != 3)
        Fail(_("track {number} has a tempo change that is not three bytes long"));
      // Most significant byte first: 07 A1 20 gives 500000 microseconds per quarter note.
      const uint32_t tempo = uint32_t{data[0]} << 16 | uint32_t{data[1]} << 8 | data[2];
      if (tempo == 0) Fail(_("track {number} sets a tempo of zero"));
      track_.TempoChanges.push_back({tick_, tempo});
    }
    return TStep::Next;
  }

  TByteCursor cursor_;
  int number_;
  const std::string& fileName_;
  uint64_t tick_ = 0;
  uint8_t running_ = 0;
  TMidiTrack track_;
};

}  // namespace

TMidiTrack ReadMidiTrack(std::span<const uint8_t> data, int number, const std::string& fileName) {
  return TTrackReader(data, number, fileName).Run();
}
