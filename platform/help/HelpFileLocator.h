// Where a help file is. A bare name is looked for in the current directory, then in the
// executable's folder, with its letter case ignored, as the file came from a system
// whose names ignore case. A name with a directory part is the caller's own path and is
// taken as given.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The path to open for `name`; throws EHelpFileError when a bare name is in no folder,
// saying so when it names a directory there instead of a file.
std::string LocateHelpFile(const std::string& name);

// The folders a bare name is looked for in, in order, each once.
std::vector<std::filesystem::path> HelpFileFolders();

// The regular file in `folder` whose name equals `name` but for ASCII letter case: the
// exact spelling if present, else the first in byte order; none when there is none.
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                      const std::string& name);
