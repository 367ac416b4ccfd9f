#include "platform/host/sdl/NoComposeTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The empty table holds only while SDL starts: the user's own setting, or its absence, is
// what the rest of the program and whatever it starts see.
TEST(NoComposeTable, PointsAtAnEmptyTableThenGivesTheSettingBack) {
  for (const char* before : {static_cast<const char*>(nullptr), "/home/user/.XCompose"}) {
    SCOPED_TRACE(before ? before : "unset");
    if (before)
      setenv("XCOMPOSEFILE", before, 1);
    else
      unsetenv("XCOMPOSEFILE");
    {
      const TNoComposeTable noCompose;
      ASSERT_NE(std::getenv("XCOMPOSEFILE"), nullptr);
      EXPECT_EQ(std::string(std::getenv("XCOMPOSEFILE")), "/dev/null");
    }
    const char* after = std::getenv("XCOMPOSEFILE");
    EXPECT_EQ(after ? std::string(after) : "unset", before ? std::string(before) : "unset");
  }
  unsetenv("XCOMPOSEFILE");
}
