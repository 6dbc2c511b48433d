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

// Random rectangles of up to 300 pixels a side, one in 50 placed anywhere in [0, farthest];
// the index must answer random points as the walk does.
void ExpectAgreementOnRandomRectangles(int farthest, int pointsFrom, int pointsTo)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> position(-200, 5000), size(0, 300), far(0, farthest), point(pointsFrom, pointsTo);
    std::vector<Rect> rects;
    for (int i = 0; i < 2000; ++i) {
        const int left = i % 50 == 0 ? far(random) : position(random), top = position(random);
        rects.push_back({left, top, left + size(random), top + size(random)});
    }
    const ExtentIndex index(rects);
    for (int i = 0; i < 20000; ++i) {
        const int x = point(random), y = point(random);
        ASSERT_EQ(index.FirstAt(x, y), FirstByWalk(rects, x, y)) << x << "," << y;
    }
}

TEST(ExtentIndexTest, AgreesWithAWalkOnManyRandomRectangles) { ExpectAgreementOnRandomRectangles(70000, -200, 5000); }

// Rectangles up to a million pixels away: the grid's cells grow to 256 pixels and those past its
// 512 cells join the list apart.
TEST(ExtentIndexTest, AgreesWithAWalkWhenRectanglesReachPastTheGrid)
{
    ExpectAgreementOnRandomRectangles(1000000, -200, 5000);
    ExpectAgreementOnRandomRectangles(1000000, 120000, 1000300);
}

// Rectangles on a grid of 32-pixel cells, kept in each cell cut to it: the edges where a
// rectangle crosses from one cell to the next and single pixels at a cell's first column.
const std::vector<Rect> kCellRects = {
    {0, 0, 1, 1},           // puts the grid's corner at (0, 0)
    {20, 40, 70, 60},       // across columns 0 to 2 of row 1
    {31, 31, 32, 32},       // on the corner of four cells
    {64, 100, 64, 100},     // one pixel, first column of its cell
    {1000, 1000, 1100, 1100},
};

class ExtentIndexCells : public testing::TestWithParam<PointCase> {};

TEST_P(ExtentIndexCells, FirstRectangleHoldingThePoint)
{
    const ExtentIndex index(kCellRects);
    const PointCase& c = GetParam();
    EXPECT_EQ(index.FirstAt(c.x, c.y), c.expected);
    EXPECT_EQ(FirstByWalk(kCellRects, c.x, c.y), c.expected) << "the case itself is wrong";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtentIndexCells,
    testing::Values(PointCase{"LeftEdgeInTheFirstCell", 20, 40, 1}, PointCase{"LeftOfTheLeftEdge", 19, 50, std::nullopt},
                    PointCase{"LastColumnOfTheFirstCell", 31, 50, 1}, PointCase{"FirstColumnOfTheSecondCell", 32, 50, 1},
                    PointCase{"RightEdgeInTheThirdCell", 70, 60, 1}, PointCase{"RightOfTheRightEdge", 71, 60, std::nullopt},
                    PointCase{"BelowTheBottomEdge", 40, 61, std::nullopt}, PointCase{"FourCellCornerTopLeft", 31, 31, 2},
                    PointCase{"FourCellCornerTopRight", 32, 31, 2}, PointCase{"FourCellCornerBottomLeft", 31, 32, 2},
                    PointCase{"FourCellCornerBottomRight", 32, 32, 2}, PointCase{"BesideTheCorner", 33, 33, std::nullopt},
                    PointCase{"OnePixel", 64, 100, 3}, PointCase{"LeftOfOnePixel", 63, 100, std::nullopt},
                    PointCase{"RightOfOnePixel", 65, 100, std::nullopt},
                    PointCase{"TopLeftPixelOfACellOfOneRectangle", 64, 96, std::nullopt},
                    PointCase{"EmptyCell", 500, 500, std::nullopt},
                    PointCase{"LastPixelOfTheGrid", 1100, 1100, 4}, PointCase{"LeftOfThePage", -5, 10, std::nullopt},
                    PointCase{"AboveThePage", 10, -1, std::nullopt}, PointCase{"RightOfTheGrid", 5000, 50, std::nullopt},
                    PointCase{"BelowTheGrid", 50, 5000, std::nullopt}),
    [](const testing::TestParamInfo<PointCase>& info) { return info.param.name; });

// A grid of 512 cells of 256 pixels ends 131072 pixels from its corner: a rectangle across that
// end or past it is still found, as is the one it overlaps inside the grid.
TEST(ExtentIndexTest, RectanglesAcrossAndPastTheGridsEndAreFound)
{
    const std::vector<Rect> rects = {{0, 0, 10, 10}, {131000, 0, 131100, 10}, {131050, 5, 131060, 8}, {300000, 5, 300010, 15}};
    const ExtentIndex index(rects);
    EXPECT_EQ(index.FirstAt(131071, 5), 1u);
    EXPECT_EQ(index.FirstAt(131072, 5), 1u);
    EXPECT_EQ(index.FirstAt(131055, 6), 1u) << "the earlier rectangle, across the end, wins";
    EXPECT_EQ(index.FirstAt(300010, 15), 3u);
    EXPECT_EQ(index.FirstAt(300011, 15), std::nullopt);
    EXPECT_EQ(index.FirstAt(5, 5), 0u);
}

TEST(ExtentIndexTest, EmptyIndexHoldsNothing)
{
    EXPECT_EQ(ExtentIndex().FirstAt(0, 0), std::nullopt);
    EXPECT_EQ(ExtentIndex(std::vector<Rect>{}).FirstAt(0, 0), std::nullopt);
}

} // namespace
