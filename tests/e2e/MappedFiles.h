// What a running process has mapped: its /proc maps, a line a mapping, with the file's
// path at the end of each line that maps a file.
#pragma once

#include <sys/types.h>

#include <fstream>
#include <sstream>
#include <string>

inline std::string MappedFiles(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str();
}
