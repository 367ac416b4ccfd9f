// Where a help file is. A bare name is looked for in the current directory, then in the
// executable's folder, then in the installed data folder, with its letter case ignored,
// as the file came from a system whose names ignore case. A name with a directory part
// is the caller's own path and is taken as given.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The path to open for `name`; throws EHelpFileError when a bare name is in no folder,
// saying so when it names a directory there instead of a file.
std::string LocateHelpFile(const std::string& name);

// The folders a bare name is looked for in, in order, each once.
std::vector<std::filesystem::path> HelpFileFolders();
