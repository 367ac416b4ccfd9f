#include "platform/help/HelpFileLocator.h"

#include <algorithm>
#include <system_error>

#include "platform/help/HelpFileError.h"

namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// "a", "a or b", "a, b or c".
std::string ListFolders(const std::vector<fs::path>& folders) {
  std::string list;
  for (size_t i = 0; i < folders.size(); ++i) {
    if (i > 0) list += i + 1 == folders.size() ? " or " : ", ";
    list += folders[i].string();
  }
  return list;
}

}  // namespace

std::vector<fs::path> HelpFileFolders() {
  std::vector<fs::path> folders;
  std::error_code ec;
  const fs::path current = fs::current_path(ec);
  if (!ec) folders.push_back(current);
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && std::find(folders.begin(), folders.end(), exe.parent_path()) == folders.end())
    folders.push_back(exe.parent_path());
  return folders;
}

std::optional<fs::path> FindIgnoringCase(const fs::path& folder, const std::string& name) {
  std::optional<fs::path> best;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    std::error_code statusError;
    if (!SameIgnoringCase(entry, name) || !it->is_regular_file(statusError)) continue;
    if (entry == name) return it->path();
    if (!best || entry < best->filename().string()) best = it->path();
  }
  return best;
}

std::string LocateHelpFile(const std::string& name) {
  if (name.empty()) throw EHelpFileError(name, 0, "no help file name was given");
  if (name.find('/') != std::string::npos) return name;
  const std::vector<fs::path> folders = HelpFileFolders();
  for (const fs::path& folder : folders)
    if (const auto found = FindIgnoringCase(folder, name)) return found->string();
  throw EHelpFileError(name, 0, "there is no such file in " + ListFolders(folders));
}
