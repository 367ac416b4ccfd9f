// The dirty region stays a few rectangles that do not overlap and that cover every pixel
// invalidated, and none that was not, while it has room.
#include "platform/windows/DirtyRegion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RegionCase {
  std::string Name;
  std::vector<TRect> Added;
  // Whether the region holds exactly the pixels added: separate rectangles that fit stay
  // apart, so that the pixels between them are not repainted.
  bool Exact;
};

void PrintTo(const RegionCase& c, std::ostream* os) {
  *os << c.Name;
}

bool Covers(const std::vector<TRect>& rects, int x, int y) {
  for (const TRect& r : rects)
    if (r.Contains({x, y})) return true;
  return false;
}

class DirtyRegionTest : public testing::TestWithParam<RegionCase> {};

TEST_P(DirtyRegionTest, CoversWhatWasAddedWithoutOverlap) {
  TDirtyRegion region;
  for (const TRect& r : GetParam().Added) region.Add(r);
  const std::vector<TRect> rects = region.Rects();
  ASSERT_LE(rects.size(), TDirtyRegion::kMaxRects);
  for (size_t i = 0; i < rects.size(); ++i) {
    EXPECT_FALSE(rects[i].IsEmpty()) << "rectangle " << i;
    for (size_t j = i + 1; j < rects.size(); ++j)
      EXPECT_TRUE(rects[i].Intersect(rects[j]).IsEmpty()) << "rectangles " << i << " and " << j;
  }
  for (int y = -2; y < 60; ++y)
    for (int x = -2; x < 100; ++x) {
      const bool added = Covers(GetParam().Added, x, y);
      if (added || GetParam().Exact) {
        EXPECT_EQ(Covers(rects, x, y), added) << "(" << x << ", " << y << ")";
      }
    }
  EXPECT_TRUE(region.Take() == rects);
  EXPECT_TRUE(region.Empty());
}

std::vector<TRect> Row(int count) {
  std::vector<TRect> rects;
  for (int i = 0; i < count; ++i) rects.push_back({i * 10, 0, i * 10 + 5, 5});
  return rects;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirtyRegionTest,
    testing::Values(RegionCase{"apart", {{0, 0, 10, 10}, {20, 20, 30, 30}}, true},
                    RegionCase{"touching_edges", {{0, 0, 10, 10}, {10, 0, 20, 10}}, true},
                    RegionCase{"as_many_as_fit", Row(TDirtyRegion::kMaxRects), true},
                    RegionCase{"overlapping", {{0, 0, 10, 10}, {5, 5, 15, 15}}, false},
                    RegionCase{"inside_another", {{0, 0, 50, 50}, {10, 10, 20, 20}}, true},
                    // The third joins the first, and then the second.
                    RegionCase{"chain", {{0, 0, 10, 10}, {30, 0, 40, 10}, {8, 5, 32, 6}}, false},
                    RegionCase{"empty_ones", {{5, 5, 5, 20}, {0, 0, 10, 10}, {3, 3, 2, 2}}, true},
                    RegionCase{"more_than_fit", Row(TDirtyRegion::kMaxRects + 1), false}),
    [](const testing::TestParamInfo<RegionCase>& param) { return param.param.Name; });

}  // namespace
