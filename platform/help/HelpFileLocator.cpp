#include "platform/help/HelpFileLocator.h"

#include <algorithm>
#include <system_error>

#include "platform/help/HelpFileError.h"
#include "platform/resources/DataFiles.h"

namespace fs = std::filesystem;

std::vector<fs::path> HelpFileFolders() {
  std::error_code ec;
  const fs::path current = fs::current_path(ec);
  const fs::path program = ProgramFile();
  std::vector<fs::path> folders = DataFolders(ec ? fs::path() : current, program);
  // The build puts the help file beside the program, so a program started from another
  // folder finds it there before an installed copy.
  const fs::path beside = program.parent_path();
  if (!program.empty() && std::find(folders.begin(), folders.end(), beside) == folders.end())
    folders.insert(folders.begin() + (ec ? 0 : 1), beside);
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
  throw EHelpFileError(name, 0, "there is no such file in " + FolderList(folders));
}
