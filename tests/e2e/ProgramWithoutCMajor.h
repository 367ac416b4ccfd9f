// The program alone in a folder with its help files and its scale files, less C major's,
// so that choosing C with "play major scale" ticked finds no file and says so. The folder
// is a bin/ with the catalogues in share/locale/ beside it, as the build lays them out, so
// that the program speaks every language there.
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
    const fs::path bin = folder_.Path() / "bin";
    fs::create_directory(bin);
    fs::copy_file(TONMIRA_PROGRAM, Path());
    for (const fs::directory_entry& entry : fs::directory_iterator(built))
      if (fs::exists(entry.path() / "tonmira.HLP")) {
        fs::create_directory(bin / entry.path().filename());
        fs::copy_file(entry.path() / "tonmira.HLP", bin / entry.path().filename() / "tonmira.HLP");
      }
    fs::copy_file(built / "tonmira.HLP", bin / "tonmira.HLP");
    fs::copy(built.parent_path() / "share", folder_.Path() / "share", fs::copy_options::recursive);
    for (const TKeyRow& row : kKeyTable)
      for (const std::string_view file : {row.MajorFile, row.MinorFile})
        if (file != "cmaj.mid") fs::copy_file(built / file, bin / file);
  }
  std::string Path() const { return (folder_.Path() / "bin" / "tonmira").string(); }
  std::string Folder() const { return (folder_.Path() / "bin").string(); }

 private:
  TTempFolder folder_;
};
