// The program alone in a folder with its help file and its scale files, less C major's,
// so that choosing C with "play major scale" ticked finds no file and says so.
#pragma once

#include <filesystem>
#include <string>

#include "app/key_table.h"
#include "tests/support/TempFolder.h"

class TProgramWithoutCMajor {
 public:
  TProgramWithoutCMajor() {
    namespace fs = std::filesystem;
    const fs::path built = fs::path(TONMIRA_PROGRAM).parent_path();
    fs::copy_file(TONMIRA_PROGRAM, Path());
    fs::copy_file(built / "tonmira.HLP", folder_.Path() / "tonmira.HLP");
    for (const TKeyRow& row : kKeyTable)
      for (const std::string_view file : {row.MajorFile, row.MinorFile})
        if (file != "cmaj.mid") fs::copy_file(built / file, folder_.Path() / file);
  }
  std::string Path() const { return (folder_.Path() / "tonmira").string(); }
  std::string Folder() const { return folder_.Path().string(); }

 private:
  TTempFolder folder_;
};
