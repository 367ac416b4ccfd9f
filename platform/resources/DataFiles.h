// Finding the program's data files (help, MIDI) by bare name. The names come from a
// system whose file names ignore letter case, so a folder is searched for the name in
// any case.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The regular file in `folder` whose name equals `name` but for ASCII letter case: the
// exact spelling if present, else the first in byte order; none when there is none.
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                      const std::string& name);

// The same for an entry of any kind (a folder, a device, a link to nothing): to tell a
// file that is missing from a name that is taken by something else.
std::optional<std::filesystem::path> FindEntryIgnoringCase(const std::filesystem::path& folder,
                                                           const std::string& name);
