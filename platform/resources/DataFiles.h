// Finding the program's data files (help, MIDI) by bare name. The names come from a
// system whose file names ignore letter case, so a folder is searched for the name in
// any case. A bare name is looked for in the current directory first, as the program
// always did, then in the data folder of an installed program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The folders a bare data file name is looked for in, in order, each once: the current
// directory, then the installed data folder when there is one (share/tonmira beside the
// bin/ folder that holds the running program, where `cmake --install` puts the files).
std::vector<std::filesystem::path> DataFolders();

// The same for a given current directory and program file.
std::vector<std::filesystem::path> DataFolders(const std::filesystem::path& current,
                                               const std::filesystem::path& program);

// The running program's file, read from the system; empty when it cannot be.
std::filesystem::path ProgramFile();

// The folders as a list for a message: "a", "a or b", "a, b or c".
std::string FolderList(const std::vector<std::filesystem::path>& folders);

// The regular file in `folder` whose name equals `name` but for ASCII letter case: the
// exact spelling if present, else the first in byte order; none when there is none.
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                      const std::string& name);

// The same for an entry of any kind (a folder, a device, a link to nothing): to tell a
// file that is missing from a name that is taken by something else.
std::optional<std::filesystem::path> FindEntryIgnoringCase(const std::filesystem::path& folder,
                                                           const std::string& name);
