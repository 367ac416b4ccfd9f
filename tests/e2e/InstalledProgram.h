// TInstalledProgram: a copy of the program installed under a fresh prefix, as
// `cmake --install` lays it out: the program in bin/, its help file and its thirty scale
// files in share/tonmira/ and nowhere else, so a program started there must find them
// in its data folder. Removed afterwards.
#pragma once

#include <filesystem>
#include <string>

#include "app/key_table.h"
#include "tests/support/TempFolder.h"

class TInstalledProgram {
 public:
  TInstalledProgram() {
    namespace fs = std::filesystem;
    const fs::path built = fs::path(TONMIRA_PROGRAM).parent_path();
    const fs::path data = prefix_.Path() / "share" / "tonmira";
    fs::create_directories(data);
    fs::create_directories(prefix_.Path() / "bin");
    fs::copy_file(TONMIRA_PROGRAM, Path());
    fs::copy_file(built / "tonmira.HLP", data / "tonmira.HLP");
    for (const TKeyRow& row : kKeyTable)
      for (const std::string_view file : {row.MajorFile, row.MinorFile})
        fs::copy_file(built / file, data / file);
  }
  std::string Path() const { return (prefix_.Path() / "bin" / "tonmira").string(); }

 private:
  TTempFolder prefix_;
};
