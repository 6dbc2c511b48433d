// The grid over symbol rectangles answers as a walk over all of them in order would.
#include "core/ExtentIndex.h"
#include <gtest/gtest.h>
#include <optional>
#include <random>

namespace {

using core::ExtentIndex;
using core::Rect;

// The answer the index must give: the first rectangle in order that holds the point.
std::optional<std::size_t> FirstByWalk(const std::vector<Rect>& rects, int x, int y)
{
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (rects[i].left <= x && x <= rects[i].right && rects[i].top <= y && y <= rects[i].bottom)
            return i;
    return std::nullopt;
}

struct PointCase {
    const char* name;
    int x, y;
    std::optional<std::size_t> expected;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class ExtentIndexPoints : public testing::TestWithParam<PointCase> {};

// Two overlapping symbols, one far away, one empty rectangle and one that spans many cells.
const std::vector<Rect> kRects = {
    {100, 100, 131, 121}, {110, 105, 200, 150}, {5000, 3000, 5010, 3010}, {300, 300, 299, 310}, {0, 0, 4000, 2000},
};

TEST_P(ExtentIndexPoints, FirstRectangleHoldingThePoint)
{
    const ExtentIndex index(kRects);
    EXPECT_EQ(index.FirstAt(GetParam().x, GetParam().y), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtentIndexPoints,
    testing::Values(PointCase{"TopLeftCorner", 100, 100, 0}, PointCase{"RightAndBottomEdgesIncluded", 131, 121, 0},
                    PointCase{"OverlapGoesToTheEarlier", 120, 110, 0}, PointCase{"OnlyTheLater", 150, 140, 1},
                    PointCase{"FarAwaySymbol", 5010, 3010, 2}, PointCase{"PastTheFarSymbol", 5011, 3010, std::nullopt},
                    PointCase{"EmptyRectangleNeverHolds", 300, 305, 4}, PointCase{"LargeRectangleOnly", 3000, 1500, 4},
                    PointCase{"LeftOfEverything", -1, 50, std::nullopt}, PointCase{"BelowTheLarge", 10, 2001, std::nullopt}),
    [](const testing::TestParamInfo<PointCase>& info) { return info.param.name; });

TEST(ExtentIndexTest, AgreesWithAWalkOnManyRandomRectangles)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> position(-200, 5000), size(0, 300), far(0, 70000);
    std::vector<Rect> rects;
    for (int i = 0; i < 2000; ++i) {
        const int left = i % 50 == 0 ? far(random) : position(random), top = position(random);
        rects.push_back({left, top, left + size(random), top + size(random)});
    }
    const ExtentIndex index(rects);
    for (int i = 0; i < 20000; ++i) {
        const int x = position(random), y = position(random);
        ASSERT_EQ(index.FirstAt(x, y), FirstByWalk(rects, x, y)) << x << "," << y;
    }
}

TEST(ExtentIndexTest, EmptyIndexHoldsNothing)
{
    EXPECT_EQ(ExtentIndex().FirstAt(0, 0), std::nullopt);
    EXPECT_EQ(ExtentIndex(std::vector<Rect>{}).FirstAt(0, 0), std::nullopt);
}

} // namespace
