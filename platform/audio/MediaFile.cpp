/*
 * Reads the whole file within the size limit, then parses a byte view of it that `file` keeps
 * alive.
 */
#include "platform/audio/MediaFile.h"

#include <cstdint>
#include <span>

#include "platform/resources/DataFiles.h"

TMidiSong LoadMidiFile(const std::string& fileName) {
  const TDataFile file = ReadDataFile(fileName, kMaxMidiFileSize);
  const std::span bytes(reinterpret_cast<const uint8_t*>(file.Bytes.data()), file.Bytes.size());
  return ReadMidiFile(bytes, fileName);
}
