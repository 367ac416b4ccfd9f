/*
 * Turns the bytes of a MIDI file into a song whose events carry times in microseconds.
 * ReadMidiFile strips a RIFF wrapper, reads the header and then the tracks through one cursor that
 * moves forward over the chunks, and last joins the tracks side by side or end to end. Until that
 * last step an event's TimeUs field holds ticks, not microseconds; Simultaneous and Sequential
 * convert it, once, with a clock made from the header's division. Damage found on the way ends the
 * reading with an EMidiFileError.
 */
#include "platform/audio/MidiFile.h"

#include <algorithm>
#include <queue>
#include <vector>

#include "platform/audio/ByteCursor.h"
#include "platform/audio/MidiTrack.h"
#include "platform/audio/TickClock.h"
#include "platform/classes/Translation.h"

namespace {

// Format, track count and division, two bytes each.
constexpr size_t kMinHeaderLength = 6;
constexpr uint16_t kSmpteDivision = 0x8000;

enum class TFormat : uint16_t { SingleTrack = 0, Simultaneous = 1, Sequential = 2 };

struct THeader {
  TFormat Format = TFormat::SingleTrack;
  uint16_t TrackCount = 0;
  uint16_t Division = 0;
};

// A RIFF MIDI file ("RIFF", size, "RMID", chunks) holds a Standard MIDI File as its "data"
// chunk; this finds it. Other bytes are returned as they are. RIFF numbers are little
// endian, and an odd-sized chunk is followed by a pad byte.
std::span<const uint8_t> UnwrapRiff(std::span<const uint8_t> bytes, const std::string& fileName) {
  TByteCursor file(bytes);
  if (!file.LooksAt("RIFF")) return bytes;
  file.Skip(4);
  const auto size = file.ReadLittleEndian32();
  // The size counts what follows it, including the four bytes of the "RMID" tag, so less than 4
  // cannot be right.
  if (!size || *size < 4 || *size > file.Remaining())
    throw EMidiFileError::Damaged(fileName, _("its RIFF wrapper is cut short"));
  TByteCursor riff(*file.Take(*size));
  if (!riff.LooksAt("RMID"))
    throw EMidiFileError::NotMidi(fileName, _("it is a RIFF file of another kind"));
  riff.Skip(4);
  // Eight bytes are a chunk's tag and length; with that many left, the length read below cannot
  // fail.
  while (riff.Remaining() >= 8) {
    const bool isData = riff.LooksAt("data");
    riff.Skip(4);
    const uint32_t chunkSize = *riff.ReadLittleEndian32();
    const auto chunk = riff.Take(chunkSize);
    if (!chunk)
      throw EMidiFileError::Damaged(fileName, _("a chunk of its RIFF wrapper is cut short"));
    if (isData) return *chunk;
    // After a chunk of 5 bytes, 1 more is skipped. If the pad byte is missing at the very end, the
    // skip fails without moving and the loop ends.
    if (chunkSize % 2 != 0) riff.Skip(1);
  }
  throw EMidiFileError::Damaged(fileName, _("its RIFF wrapper holds no MIDI data"));
}

// The high byte of an SMPTE division is minus the frames a second; the low byte the
// ticks per frame.
int FramesPerSecond(uint16_t division) {
  // For 0xE728 the high byte 0xE7 is -25 as a signed number, giving 25 frames a second, and the
  // low byte 0x28 gives 40 ticks a frame: 1000 ticks a second.
  return -static_cast<int8_t>(division >> 8);
}

// The top bit picks the meaning: clear, the value is ticks per quarter note, from 1 to 32767; set,
// it is a frame rate and ticks per frame.
void CheckDivision(uint16_t division, const std::string& fileName) {
  if (division & kSmpteDivision) {
    const int fps = FramesPerSecond(division);
    if (fps != 24 && fps != 25 && fps != 29 && fps != 30)
      throw EMidiFileError::Damaged(fileName, _("its time division names an unknown frame rate"));
    if ((division & 0xFF) == 0)
      throw EMidiFileError::Damaged(fileName, _("its time division gives zero ticks a frame"));
  } else if (division == 0) {
    throw EMidiFileError::Damaged(fileName, _("its time division gives zero ticks a quarter note"));
  }
}

THeader ReadHeader(TByteCursor& file, const std::string& fileName) {
  if (!file.LooksAt("MThd"))
    throw EMidiFileError::NotMidi(fileName, _("it does not start with a MIDI header"));
  file.Skip(4);
  const auto length = file.ReadBigEndian32();
  if (!length || *length > file.Remaining())
    throw EMidiFileError::Damaged(fileName, _("it ends inside its header"));
  if (*length < kMinHeaderLength)
    throw EMidiFileError::Damaged(fileName, _("its header is too short"));
  // The whole stated length is taken, so a header of 8 bytes moves the file on by 8 though only 6
  // are read from it.
  TByteCursor header(*file.Take(*length));
  const uint16_t format = *header.ReadBigEndian16();
  // Values in braces are evaluated from left to right, so the count is read before the division,
  // as they stand in the file.
  THeader result{static_cast<TFormat>(format), *header.ReadBigEndian16(),
                 *header.ReadBigEndian16()};
  if (format > 2)
    throw EMidiFileError::Unplayable(
        fileName, FormatText(_("it is of format {format}; only 0, 1 and 2 exist"),
                             {{"format", std::to_string(format)}}));
  if (result.TrackCount == 0) throw EMidiFileError::Damaged(fileName, _("it holds no tracks"));
  if (result.Format == TFormat::SingleTrack && result.TrackCount > 1)
    throw EMidiFileError::Damaged(
        fileName, FormatText(_("its header says format 0, which has one track, and {count} tracks"),
                             {{"count", std::to_string(result.TrackCount)}}));
  CheckDivision(result.Division, fileName);
  return result;
}

// The clock of a checked division.
TTickClock ClockFor(uint16_t division, std::span<const TTempoChange> changes) {
  if (division & kSmpteDivision)
    return TTickClock::Smpte(FramesPerSecond(division), division & 0xFF);
  return TTickClock::Metrical(division, changes);
}

std::vector<TMidiTrack> ReadTracks(TByteCursor& file, const THeader& header,
                                   const std::string& fileName) {
  std::vector<TMidiTrack> tracks;
  // Only MTrk chunks count towards the header's number; others are passed over by their length.
  while (tracks.size() < header.TrackCount) {
    if (file.Remaining() < 8)
      throw EMidiFileError::Damaged(
          fileName, FormatText(P_("it ends after {read} of the {promised} track its header "
                                  "promises",
                                  "it ends after {read} of the {promised} tracks its header "
                                  "promises",
                                  header.TrackCount),
                               {{"read", std::to_string(tracks.size())},
                                {"promised", std::to_string(header.TrackCount)}}));
    const bool isTrack = file.LooksAt("MTrk");
    file.Skip(4);
    const auto chunk = file.Take(*file.ReadBigEndian32());
    // Counted from 1; at a chunk of another kind it is the number of the track still to come.
    const int number = static_cast<int>(tracks.size()) + 1;
    if (!chunk)
      throw EMidiFileError::Damaged(
          fileName, FormatText(isTrack ? _("track {number} is cut short")
                                       : _("a chunk before track {number} is cut short"),
                               {{"number", std::to_string(number)}}));
    if (isTrack) tracks.push_back(ReadMidiTrack(*chunk, number, fileName));
  }
  return tracks;
}

// Tracks that sound together, merged by tick: of events at one tick, the earlier
// track's first, each track's own order kept. Times stay ticks.
std::vector<TMidiEvent> MergeByTick(std::vector<TMidiTrack>& tracks) {
  // A lone track needs no merging, and its events are moved out rather than copied.
  if (tracks.size() == 1) return std::move(tracks.front().Events);
  size_t total = 0;
  for (const TMidiTrack& track : tracks) total += track.Events.size();
  struct THead {
    uint64_t Tick;
    size_t Track;
    size_t Index;
    // With std::greater the queue yields its smallest head, so of two events at tick 480 the one
    // of track 0 comes before that of track 1. A track has at most one head in the queue, its next
    // event, which keeps its own order.
    bool operator>(const THead& other) const {
      return Tick != other.Tick ? Tick > other.Tick : Track > other.Track;
    }
  };
  std::priority_queue<THead, std::vector<THead>, std::greater<THead>> heads;
  for (size_t t = 0; t < tracks.size(); ++t)
    if (!tracks[t].Events.empty()) heads.push({tracks[t].Events.front().TimeUs, t, 0});
  std::vector<TMidiEvent> merged;
  merged.reserve(total);
  while (!heads.empty()) {
    const THead head = heads.top();
    heads.pop();
    const std::vector<TMidiEvent>& events = tracks[head.Track].Events;
    merged.push_back(events[head.Index]);
    if (head.Index + 1 < events.size())
      heads.push({events[head.Index + 1].TimeUs, head.Track, head.Index + 1});
  }
  return merged;
}

TMidiSong Simultaneous(std::vector<TMidiTrack>& tracks, uint16_t division) {
  std::vector<TTempoChange> changes;
  uint64_t endTick = 0;
  for (const TMidiTrack& track : tracks) {
    changes.insert(changes.end(), track.TempoChanges.begin(), track.TempoChanges.end());
    endTick = std::max(endTick, track.EndTick);
  }
  // The clock gets the tempo changes of all tracks as one list in tick order; the stable sort
  // leaves those at the same tick in track order.
  std::stable_sort(changes.begin(), changes.end(),
                   [](const TTempoChange& a, const TTempoChange& b) { return a.Tick < b.Tick; });
  const TTickClock clock = ClockFor(division, changes);
  TMidiSong song;
  song.Events = MergeByTick(tracks);
  for (TMidiEvent& event : song.Events) event.TimeUs = clock.Microseconds(event.TimeUs);
  // The song lasts until the latest track end, which may lie after the last event.
  song.DurationUs = clock.Microseconds(endTick);
  return song;
}

// Patterns played one after another, each at its own tempo from the default on.
TMidiSong Sequential(std::vector<TMidiTrack>& tracks, uint16_t division) {
  TMidiSong song;
  uint64_t start = 0;
  for (TMidiTrack& track : tracks) {
    const TTickClock clock = ClockFor(division, track.TempoChanges);
    for (TMidiEvent& event : track.Events) {
      // With 480 ticks a quarter note and the default 120 beats a minute, a first pattern ending
      // at tick 960 lasts 1,000,000 microseconds, so an event at tick 480 of the second, at the
      // same tempo, falls at 1,500,000.
      event.TimeUs = AddSaturating(start, clock.Microseconds(event.TimeUs));
      song.Events.push_back(event);
    }
    // The next pattern starts from this one's end tick, not its last event, so silence at its
    // close is kept.
    start = AddSaturating(start, clock.Microseconds(track.EndTick));
  }
  song.DurationUs = start;
  return song;
}

}  // namespace

EMidiFileError EMidiFileError::Damaged(const std::string& fileName, const std::string& reason) {
  return EMidiFileError(
      FormatText(_("{file} is damaged: {reason}"), {{"file", fileName}, {"reason", reason}}));
}

EMidiFileError EMidiFileError::NotMidi(const std::string& fileName, const std::string& reason) {
  return EMidiFileError(FormatText(_("{file} is not a MIDI file: {reason}"),
                                   {{"file", fileName}, {"reason", reason}}));
}

EMidiFileError EMidiFileError::Unplayable(const std::string& fileName, const std::string& reason) {
  return EMidiFileError(
      FormatText(_("{file} cannot be played: {reason}"), {{"file", fileName}, {"reason", reason}}));
}

TMidiSong ReadMidiFile(std::span<const uint8_t> bytes, const std::string& fileName) {
  // A file left empty by a copy or a download that failed: that says more than a header
  // missing from it.
  if (bytes.empty()) throw EMidiFileError::NotMidi(fileName, _("it is empty"));
  // The cursor is shared: ReadHeader leaves it just after the header, where ReadTracks takes over.
  TByteCursor file(UnwrapRiff(bytes, fileName));
  const THeader header = ReadHeader(file, fileName);
  std::vector<TMidiTrack> tracks = ReadTracks(file, header, fileName);
  return header.Format == TFormat::Sequential ? Sequential(tracks, header.Division)
                                              : Simultaneous(tracks, header.Division);
}
