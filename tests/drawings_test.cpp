// The rendered drawings. That each reaches the screen under its own name is tested end to end.
#include "tests/drawings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using platform::Pixel;

TEST(Drawings, AreOpaqueNotBlankAndAllDifferent) {
  std::set<std::vector<Pixel>> seen;
  for (const auto& [title, bitmap] : LoadDrawings()) {
    SCOPED_TRACE(title);
    // Counts pure black only, so the grey edges of smoothed lines are left out.
    const auto black = std::ranges::count(bitmap.pixels, Pixel{0, 0, 0, 255});
    EXPECT_GT(black, 300);
    EXPECT_LT(black, bitmap.pixels.size() / 2);
    EXPECT_TRUE(std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel[3] == 255; }));
    // insert reports false when an equal pixel vector is already in the set, so a repeated picture
    // fails here.
    EXPECT_TRUE(seen.insert(bitmap.pixels).second);
  }
}

TEST(Drawings, HaveAGreenGroundOnlyWhereItMeansSomething) {
  std::set<int> green;
  int number = 0;
  for (const Drawing& drawing : LoadDrawings()) {
    ++number;
    const Pixel corner = drawing.bitmap.pixels[0];
    // Pixels run blue, green, red: {0, 192, 0} passes, while white fails, as 255 is not above 510.
    if (corner[1] > 2 * corner[0] && corner[1] > 2 * corner[2]) green.insert(number);
  }
  EXPECT_EQ(green, (std::set{1, 20, 21, 23, 24, 27, 33}));
}

}  // namespace
