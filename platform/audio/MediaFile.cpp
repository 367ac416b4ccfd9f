#include "platform/audio/MediaFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/resources/DataFiles.h"

namespace fs = std::filesystem;

namespace {

// The system's reason for `error`, to follow a colon in a message.
std::string SystemReason(int error) {
  std::string reason = std::strerror(error);
  if (!reason.empty())
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return reason;
}

[[noreturn]] void FailToRead(const std::string& fileName, int error) {
  throw EMidiFileError("Cannot read the file " + fileName + ": " + SystemReason(error));
}

[[noreturn]] void FailTooLarge(const std::string& fileName) {
  throw EMidiFileError(fileName + " is too large to be a MIDI file: it holds more than " +
                       std::to_string(kMaxMidiFileSize >> 20) + " MiB");
}

// Where to open `fileName`: a bare name in the data folders, found in any letter case;
// anything else as given.
fs::path Resolve(const std::string& fileName) {
  if (fileName.find('/') != std::string::npos) return fileName;
  const std::vector<fs::path> folders = DataFolders();
  if (folders.empty())
    throw EMidiFileError("Cannot find the file " + fileName + ": the current folder is gone");
  for (const fs::path& folder : folders)
    if (const auto file = FindIgnoringCase(folder, fileName)) return *file;
  for (const fs::path& folder : folders)
    if (const auto other = FindEntryIgnoringCase(folder, fileName)) return *other;
  throw EMidiFileError("Cannot find the file " + fileName + " in " + FolderList(folders));
}

// Refuses what is no ordinary file, or too large to be a MIDI file.
void CheckKind(const struct stat& status, const std::string& fileName) {
  if (S_ISDIR(status.st_mode)) throw EMidiFileError(fileName + " is a folder, not a MIDI file");
  if (!S_ISREG(status.st_mode))
    throw EMidiFileError(fileName + " is not a MIDI file: it is not an ordinary file");
  if (static_cast<uint64_t>(status.st_size) > kMaxMidiFileSize) FailTooLarge(fileName);
}

class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd) : fd_(fd) {}
  ~TFileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

std::vector<uint8_t> ReadAll(const fs::path& path, const std::string& fileName) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) throw EMidiFileError("Cannot find the file " + fileName);
    FailToRead(fileName, errno);
  }
  CheckKind(status, fileName);
  // Not blocking, so that a pipe put in the file's place since the check cannot hang
  // the open; the descriptor's own status is checked again.
  const TFileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) FailToRead(fileName, errno);
  if (fstat(file.Get(), &status) != 0) FailToRead(fileName, errno);
  CheckKind(status, fileName);
  // The size is a hint only: a file may grow while it is read, and some report none.
  std::vector<uint8_t> bytes(
      std::min<size_t>(static_cast<size_t>(status.st_size), kMaxMidiFileSize) + 1);
  size_t size = 0;
  while (true) {
    if (size == bytes.size()) {
      if (size > kMaxMidiFileSize) FailTooLarge(fileName);
      bytes.resize(std::min(bytes.size() * 2, kMaxMidiFileSize + 1));
    }
    const ssize_t got = read(file.Get(), bytes.data() + size, bytes.size() - size);
    if (got < 0) {
      if (errno == EINTR) continue;
      FailToRead(fileName, errno);
    }
    if (got == 0) break;
    size += static_cast<size_t>(got);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace

TMidiSong LoadMidiFile(const std::string& fileName) {
  if (fileName.empty()) throw EMidiFileError("No MIDI file name was given");
  const std::vector<uint8_t> bytes = ReadAll(Resolve(fileName), fileName);
  return ReadMidiFile(bytes, fileName);
}
