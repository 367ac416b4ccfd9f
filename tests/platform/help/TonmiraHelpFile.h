// The program's own help file, read from the source tree, and the plain text of its blocks
// with each link as its text, for tests that check what the help says.
#pragma once

#include <filesystem>
#include <string>

#include "platform/help/HelpFile.h"

inline const std::string kTonmiraHelpPath =
    (std::filesystem::path(__FILE__).parent_path() / "../../../app/data/tonmira.HLP").string();

inline std::string BlockText(const THelpBlock& block) {
  std::string text;
  for (const THelpSpan& s : block.Spans) text += s.Text;
  return text;
}
