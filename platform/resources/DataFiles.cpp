#include "platform/resources/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <system_error>

#include "platform/classes/Object.h"
#include "platform/classes/Translation.h"

namespace fs = std::filesystem;

namespace {

// --- Finding -----------------------------------------------------------------------

// The entry of `folder` named `name` in any letter case that `accept` takes: the exact
// spelling if there is one, else the first in byte order.
template <typename TAccept>
std::optional<fs::path> Find(const fs::path& folder, const std::string& name, TAccept accept) {
  std::optional<fs::path> best;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (!SameText(entry, name) || !accept(*it)) continue;
    if (entry == name) return it->path();
    if (!best || entry < best->filename().string()) best = it->path();
  }
  return best;
}

// Where to open `name`: see ReadDataFile.
fs::path Locate(const std::string& name, const std::vector<fs::path>& folders) {
  if (name.find('/') != std::string::npos) return name;
  for (const fs::path& folder : folders) {
    // A regular file of the exact spelling is the one the search would choose: found
    // without reading the whole folder, as a scale is opened at every double click.
    std::error_code unread;
    if (fs::path exact = folder / name; fs::is_regular_file(exact, unread)) return exact;
    const auto file = Find(folder, name, [](const fs::directory_entry& entry) {
      std::error_code ec;
      return entry.is_regular_file(ec);
    });
    if (file) return *file;
    // A folder or a device of that name is refused for what it is; a link to nothing
    // is no file at all.
    const auto other = Find(folder, name, [](const fs::directory_entry& entry) {
      std::error_code ec;
      return entry.exists(ec);
    });
    if (other) return *other;
  }
  throw EDataFileError(folders.empty()
                           ? FormatText(_("Cannot find the file {file}"), {{"file", name}})
                           : FormatText(_("Cannot find the file {file} in {folders}"),
                                        {{"file", name}, {"folders", FolderList(folders)}}));
}

// --- Reading -----------------------------------------------------------------------

// The system's reason for `error`, to follow a colon in a message.
std::string SystemReason(int error) {
  std::string reason = std::strerror(error);
  if (!reason.empty())
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return reason;
}

[[noreturn]] void FailToRead(const fs::path& path, int error) {
  throw EDataFileError(FormatText(_("Cannot read the file {file}: {reason}"),
                                  {{"file", path.string()}, {"reason", SystemReason(error)}}));
}

[[noreturn]] void FailTooLarge(const fs::path& path, size_t maxSize) {
  constexpr size_t kMiB = 1 << 20;
  throw EDataFileError(
      maxSize % kMiB == 0
          ? FormatText(_("{file} is too large: it holds more than {size} MiB"),
                       {{"file", path.string()}, {"size", std::to_string(maxSize / kMiB)}})
          : FormatText(P_("{file} is too large: it holds more than {size} byte",
                          "{file} is too large: it holds more than {size} bytes", maxSize),
                       {{"file", path.string()}, {"size", std::to_string(maxSize)}}));
}

// Refuses what is no ordinary file, or too large.
void CheckKind(const struct stat& status, const fs::path& path, size_t maxSize) {
  if (S_ISDIR(status.st_mode))
    throw EDataFileError(
        FormatText(_("{file} is a folder, not a file"), {{"file", path.string()}}));
  if (!S_ISREG(status.st_mode))
    throw EDataFileError(
        FormatText(_("{file} is not an ordinary file"), {{"file", path.string()}}));
  if (static_cast<uint64_t>(status.st_size) > maxSize) FailTooLarge(path, maxSize);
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

std::string ReadAll(const fs::path& path, size_t maxSize) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT)
      throw EDataFileError(FormatText(_("Cannot find the file {file}"), {{"file", path.string()}}));
    FailToRead(path, errno);
  }
  CheckKind(status, path, maxSize);
  // Not blocking, so that a pipe put in the file's place since the check cannot hang
  // the open; the descriptor's own status is checked again.
  const TFileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) FailToRead(path, errno);
  if (fstat(file.Get(), &status) != 0) FailToRead(path, errno);
  CheckKind(status, path, maxSize);
  // The size is a hint only: a file may grow while it is read, and some report none.
  std::string bytes(std::min<size_t>(static_cast<size_t>(status.st_size), maxSize) + 1, '\0');
  size_t size = 0;
  while (true) {
    if (size == bytes.size()) {
      if (size > maxSize) FailTooLarge(path, maxSize);
      bytes.resize(std::min(bytes.size() * 2, maxSize + 1));
    }
    const ssize_t got = read(file.Get(), bytes.data() + size, bytes.size() - size);
    if (got < 0) {
      if (errno == EINTR) continue;
      FailToRead(path, errno);
    }
    if (got == 0) break;
    size += static_cast<size_t>(got);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace

TDataFile ReadDataFile(const std::string& name, size_t maxSize,
                       const std::vector<fs::path>& folders) {
  if (name.empty()) throw EDataFileError(_("No file name was given"));
  TDataFile file;
  file.Path = Locate(name, folders);
  file.Bytes = ReadAll(file.Path, maxSize);
  return file;
}

TDataFile ReadDataFile(const std::string& name, size_t maxSize) {
  return ReadDataFile(name, maxSize, DataFolders());
}

std::vector<fs::path> DataFolders() {
  std::error_code ec;
  const fs::path current = fs::current_path(ec);
  return DataFolders(ec ? fs::path() : current, ProgramFile());
}

std::vector<fs::path> DataFolders(const fs::path& current, const fs::path& program) {
  std::vector<fs::path> folders;
  const auto add = [&folders](const fs::path& folder) {
    if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  };
  add(current);
  if (!program.empty()) {
    add(program.parent_path());
    // The build system gives the data folder's place relative to the program's folder,
    // so an installed tree works wherever it was installed or unpacked.
    const fs::path installed =
        (program.parent_path() / TONMIRA_DATA_FROM_PROGRAM).lexically_normal();
    std::error_code ec;
    if (fs::is_directory(installed, ec)) add(installed);
  }
  return folders;
}

std::vector<fs::path> LanguageFolders(const std::vector<fs::path>& folders,
                                      const std::string& language) {
  if (language.empty()) return folders;
  std::vector<fs::path> searched;
  for (const fs::path& folder : folders) {
    std::error_code ec;
    if (fs::is_directory(folder / language, ec)) searched.push_back(folder / language);
  }
  searched.insert(searched.end(), folders.begin(), folders.end());
  return searched;
}

fs::path ProgramFile() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : program;
}

std::string FolderList(const std::vector<fs::path>& folders) {
  std::string list;
  for (size_t i = 0; i < folders.size(); ++i) {
    if (i > 0)
      list += i + 1 == folders.size() ? C_("before the last of a list of folders", " or ")
                                      : C_("between folders of a list", ", ");
    list += folders[i].string();
  }
  return list;
}
