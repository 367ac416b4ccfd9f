#include "platform/help/HelpFileLocator.h"

#include <algorithm>
#include <system_error>

#include "platform/help/HelpFileError.h"
#include "platform/resources/DataFiles.h"

namespace fs = std::filesystem;

namespace {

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

std::string LocateHelpFile(const std::string& name) {
  if (name.empty()) throw EHelpFileError(name, 0, "no help file name was given");
  if (name.find('/') != std::string::npos) return name;
  const std::vector<fs::path> folders = HelpFileFolders();
  for (const fs::path& folder : folders)
    if (const auto found = FindIgnoringCase(folder, name)) return found->string();
  // A folder (or a device) of that name is not a missing file: say what it is.
  for (const fs::path& folder : folders) {
    if (const auto other = FindEntryIgnoringCase(folder, name)) {
      std::error_code ec;
      throw EHelpFileError(
          name, 0,
          other->string() + (fs::is_directory(*other, ec) ? " is a directory, not a file"
                                                          : " is not a regular file"));
    }
  }
  throw EHelpFileError(name, 0, "there is no such file in " + ListFolders(folders));
}
