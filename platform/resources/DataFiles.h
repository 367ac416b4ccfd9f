// Finding and reading the program's data files (the help file, the scale files), which
// it opens by bare name. A name stands for the file in any letter case ("gmaj.mid" for
// GMAJ.MID too), so a folder is searched for it in any case. Every kind of data file is
// found in the same folders and refused in the same words.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/classes/Exceptions.h"

// A data file that cannot be found or read; the message names it and says why.
class EDataFileError : public Exception {
  using Exception::Exception;
};

// A data file read whole, and where it was found.
struct TDataFile {
  std::filesystem::path Path;
  std::string Bytes;
};

// Finds and reads the data file `name`. A bare name is looked for in `folders` in
// order, in any letter case: the first folder that holds an entry of that name decides
// (a regular file before anything else, the exact spelling before the first other in
// byte order), so a file in the current folder stands in for the program's own. A name
// with a folder part is taken as given. Throws EDataFileError, naming the path found:
//   "No file name was given"
//   "Cannot find the file <name> in <folder>, <folder> or <folder>"
//   "<path> is a folder, not a file"
//   "<path> is not an ordinary file"              (a device, a pipe, a socket)
//   "<path> is too large: it holds more than <maxSize>"
//   "Cannot read the file <path>: <the system's reason>"
// Nothing of a file is read before its kind and size are checked, so a pipe cannot hang
// the program and a huge file costs nothing.
TDataFile ReadDataFile(const std::string& name, size_t maxSize,
                       const std::vector<std::filesystem::path>& folders);

// The same in the running program's DataFolders().
TDataFile ReadDataFile(const std::string& name, size_t maxSize);

// The folders a bare data file name is looked for in, in order, each once: the current
// folder; the program's own folder, where the build puts the data files beside it; and
// the installed data folder, share/tonmira beside the bin/ folder that holds the
// program (where `cmake --install` puts them), when it is there.
std::vector<std::filesystem::path> DataFolders();

// The same for a given current folder (empty when it is gone) and program file.
std::vector<std::filesystem::path> DataFolders(const std::filesystem::path& current,
                                               const std::filesystem::path& program);

// The folders a data file with a translation is looked for in: the folder named by the
// language's code ("de", "pt_BR") in each of `folders` that has one, in their order,
// then `folders` themselves, where the English file lies. For English ("") `folders`
// alone.
std::vector<std::filesystem::path> LanguageFolders(
    const std::vector<std::filesystem::path>& folders, const std::string& language);

// The running program's file, read from the system; empty when it cannot be.
std::filesystem::path ProgramFile();

// The folders as a list for a message: "a", "a or b", "a, b or c".
std::string FolderList(const std::vector<std::filesystem::path>& folders);
