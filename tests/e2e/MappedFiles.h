// What a running process has mapped: its /proc maps, a line a mapping, with the file's
// path at the end of each line that maps a file.
#pragma once

#include <sys/types.h>

#include <string>

#include "tests/support/FileText.h"

inline std::string MappedFiles(pid_t pid) {
  return FileText("/proc/" + std::to_string(pid) + "/maps");
}
