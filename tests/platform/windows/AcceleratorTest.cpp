// The accelerator test of captions, which the push buttons and the bitmap check box share.
#include <gtest/gtest.h>

#include "platform/windows/Accelerator.h"

namespace {

TEST(Accelerator, IsTheCharacterAfterTheFirstAmpersandInAnyCase) {
  const struct {
    const char* Caption;
    char Key;
    bool Expected;
  } cases[] = {
      {"&Yes", 'y', true},
      {"&Yes", 'Y', true},
      {"play &major scale", 'M', true},
      {"&Yes", 'e', false},
      {"Yes", 'y', false},
      {"ends&", 'e', false},
      {"a&b&c", 'c', false},
      {"", 'a', false},
      // The first "&" decides, even where drawing would show "&&" as one "&".
      {"a&&b", '&', true},
      {"a&&b", 'b', false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsAccel(c.Key, c.Caption), c.Expected)
        << "caption \"" << c.Caption << "\", key '" << c.Key << "'";
}

}  // namespace
