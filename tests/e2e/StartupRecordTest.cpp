// The record of one start of the real program (TONMIRA_STARTUP_TRACE): written once the
// first frame is out, its phases in the order they ran, from the end of the dynamic
// loader's work to the present; and what the first frame does not need is not loaded
// for it.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/MainWindowE2e.h"
#include "tests/e2e/MappedFiles.h"
#include "tests/support/TempFolder.h"

namespace {

struct TMark {
  long long Ns = 0;
  std::string Phase;
};

// The record's marks, once the program has written it; none when it did not within 10 s.
std::vector<TMark> WaitForRecord(const std::filesystem::path& file) {
  std::vector<TMark> marks;
  const bool written = WaitUntil(
      [&] {
        std::ifstream in(file);
        std::string line;
        marks.clear();
        while (std::getline(in, line)) {
          std::istringstream fields(line);
          TMark m;
          if (fields >> m.Ns && std::getline(fields >> std::ws, m.Phase)) marks.push_back(m);
        }
        // The program writes the whole record before closing it; only its last line ends it.
        return !marks.empty() && marks.back().Phase == "frame presented";
      },
      10000, std::chrono::milliseconds(5));
  return written ? marks : std::vector<TMark>{};
}

}  // namespace

TEST_F(MainWindowE2eTest, StartUpRecordHoldsEveryPhaseInOrderUpToThePresent) {
  TTempFolder folder;
  const std::filesystem::path record = folder.Path() / "startup.trace";
  Start(TONMIRA_PROGRAM, {"TONMIRA_STARTUP_TRACE=" + record.string()});
  const std::vector<TMark> marks = WaitForRecord(record);
  ASSERT_FALSE(marks.empty()) << "no record of the start-up in " << record;

  std::vector<std::string> phases;
  for (size_t i = 0; i < marks.size(); ++i) {
    phases.push_back(marks[i].Phase);
    if (i > 0) {
      EXPECT_GE(marks[i].Ns, marks[i - 1].Ns) << marks[i].Phase;
    }
  }
  const std::vector<std::string> expected = {
      "libraries loaded",  "static objects made", "font face opened", "fonts checked",
      "SDL video started", "display scale read",  "display opened",   "main window read",
      "window created",    "window hints set",    "window mapped",    "main window shown",
      "font face opened",  "font face opened",    "window painted",   "frame copied",
      "frame presented"};
  EXPECT_EQ(phases, expected);

  // The first frame's faces come straight from their files: fontconfig, which only a font
  // of another name needs, is not even loaded.
  EXPECT_EQ(MappedFiles(program_->Pid()).find("libfontconfig"), std::string::npos);
}
