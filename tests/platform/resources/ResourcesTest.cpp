/*
 * Registers two byte arrays under one name but different types, then checks that a lookup needs
 * both to match, ignores letter case and returns a view of the registered array itself, not a
 * copy.
 */
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

namespace {

const uint8_t kFirst[] = {1, 2, 3};
const uint8_t kSecond[] = {4};

TEST(Resources, FindsByTypeAndNameWithoutRegardToCase) {
  RegisterResource("ResourcesTestGlyph", kBitmapResource, kFirst);
  RegisterResource("ResourcesTestGlyph", kLayoutResource, kSecond);

  const auto bitmap = FindResource("RESOURCESTESTGLYPH", "bitmap");
  ASSERT_TRUE(bitmap.has_value());
  EXPECT_EQ(bitmap->data(), kFirst);
  EXPECT_EQ(bitmap->size(), 3u);
  const auto layout = FindResource("resourcestestglyph", kLayoutResource);
  ASSERT_TRUE(layout.has_value());
  EXPECT_EQ(layout->data(), kSecond);

  EXPECT_FALSE(FindResource("ResourcesTestGlyph", kIconResource).has_value());
  // One letter short: a prefix of a name is no match.
  EXPECT_FALSE(FindResource("ResourcesTestGlyp", kBitmapResource).has_value());
}

}  // namespace
