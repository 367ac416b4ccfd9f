#include "platform/resources/DataFiles.h"

#include <system_error>

#include "platform/classes/Object.h"

namespace fs = std::filesystem;

namespace {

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

}  // namespace

std::vector<fs::path> DataFolders() {
  std::error_code ec;
  const fs::path current = fs::current_path(ec);
  return DataFolders(ec ? fs::path() : current, ProgramFile());
}

std::vector<fs::path> DataFolders(const fs::path& current, const fs::path& program) {
  std::vector<fs::path> folders;
  if (!current.empty()) folders.push_back(current);
  if (!program.empty()) {
    // The build system gives the data folder's place relative to the program's folder,
    // so an installed tree works wherever it was installed or unpacked.
    const fs::path installed =
        (program.parent_path() / TONMIRA_DATA_FROM_PROGRAM).lexically_normal();
    std::error_code ec;
    if (fs::is_directory(installed, ec) && installed != current) folders.push_back(installed);
  }
  return folders;
}

fs::path ProgramFile() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : program;
}

std::string FolderList(const std::vector<fs::path>& folders) {
  std::string list;
  for (size_t i = 0; i < folders.size(); ++i) {
    if (i > 0) list += i + 1 == folders.size() ? " or " : ", ";
    list += folders[i].string();
  }
  return list;
}

std::optional<fs::path> FindIgnoringCase(const fs::path& folder, const std::string& name) {
  return Find(folder, name, [](const fs::directory_entry& entry) {
    std::error_code ec;
    return entry.is_regular_file(ec);
  });
}

std::optional<fs::path> FindEntryIgnoringCase(const fs::path& folder, const std::string& name) {
  return Find(folder, name, [](const fs::directory_entry&) { return true; });
}
