/*
 * Checks where a symbol's body, pins and pin marks land, as page rectangles and as exact image
 * pixels. Apart from the pin length check, the tests fill in record fields, have ReadBitmap decode
 * them and inspect Extent or the ink of Image. The image begins 40 pixels left of and above the
 * turned body, so the body's top left pixel is (40, 40). Where all ink is compared with a PixelSet
 * built by Line, stray pixels fail as well as missing ones.
 */
#include "BitmapFixtures.h"
#include <gtest/gtest.h>

using namespace bitmaptest;
using support::BitmapFields;
using support::PinFields;
using support::UnitFields;

namespace {

struct ExtentCase {
    const char* name;
    // The low two bits count quarter turns anticlockwise and 0x04 adds a left-right mirror after
    // the turn, so 0x06, a half turn with the mirror, is the up-down mirror.
    std::uint8_t orientation;
    // The body's size plus 40 pixels on each side: 31 + 80 = 111 and 21 + 80 = 101, exchanged for
    // the odd angles.
    int imageWidth, imageHeight;
    core::Rect extent;
};

void PrintTo(const ExtentCase& c, std::ostream* os) { *os << "symbol extent " << c.name; }

class SymbolExtent : public ::testing::TestWithParam<ExtentCase> {};

// A 3 x 2 unit body (31 x 21 pixels) anchored at (100, 100).
TEST_P(SymbolExtent, FollowsTheOriginTable)
{
    const ExtentCase& c = GetParam();
    BitmapFields fields;
    fields.orientation = c.orientation;
    const auto bitmap = ReadBitmap(support::BitmapRecord(fields));
    core::Rect extent;
    EXPECT_TRUE(bitmap->Extent(extent));
    EXPECT_EQ(extent, c.extent);
    EXPECT_EQ(bitmap->Image().Width(), c.imageWidth);
    EXPECT_EQ(bitmap->Image().Height(), c.imageHeight);
}

// The anchor pixel stays part of the body, and right and bottom lie one past the last pixel. With
// the left-right mirror the 31 columns end at 100, so left is 100 - 30 = 70 and right is 101.
INSTANTIATE_TEST_SUITE_P(
    EveryAngleAndFlip, SymbolExtent,
    ::testing::Values(ExtentCase{"Angle0", 0x00, 111, 101, {100, 100, 131, 121}},
                      ExtentCase{"Angle0HFlip", 0x04, 111, 101, {70, 100, 101, 121}},
                      ExtentCase{"Angle0VFlip", 0x06, 111, 101, {100, 80, 131, 101}},
                      ExtentCase{"Angle1", 0x01, 101, 111, {100, 70, 121, 101}},
                      ExtentCase{"Angle1HFlip", 0x05, 101, 111, {80, 70, 101, 101}},
                      ExtentCase{"Angle2", 0x02, 111, 101, {70, 80, 101, 101}},
                      ExtentCase{"Angle3", 0x03, 101, 111, {80, 100, 101, 131}},
                      ExtentCase{"Angle3HFlip", 0x07, 101, 111, {100, 100, 121, 131}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SymbolGeometry, AnchorNearThePageCornerGivesNegativeOrigin)
{
    BitmapFields fields;
    fields.posX = 5;
    fields.posY = 0;
    fields.orientation = 0x02;
    const auto bitmap = ReadBitmap(support::BitmapRecord(fields));
    core::Rect extent;
    bitmap->Extent(extent);
    // Half turned, the body reaches left and up from its anchor: 5 - 30 = -25 and 0 - 20 = -20,
    // which must not be cut off at 0.
    EXPECT_EQ(extent, (core::Rect{-25, -20, 6, 1}));
}

TEST(SymbolGeometry, PinLengthByPinStyle)
{
    // Lengths count pixels with the base included: a short pin from column 40 covers 40 down to
    // 30, which is 11.
    EXPECT_EQ(records::PinLength(0), 31);
    EXPECT_EQ(records::PinLength(1), 11);
    EXPECT_EQ(records::PinLength(2), 11);
    EXPECT_EQ(records::PinLength(3), 11);
    EXPECT_EQ(records::PinLength(4), 31);
    // From 5 on the pins are long, like style 0.
    EXPECT_EQ(records::PinLength(5), 31);
    EXPECT_EQ(records::PinLength(255), 31);
}

// Both ends are included and may come in either order. They must share a row or a column,
// otherwise the loops fill the whole rectangle between them.
PixelSet Line(std::pair<int, int> from, std::pair<int, int> lastIncluded)
{
    PixelSet pixels;
    for (int x = std::min(from.first, lastIncluded.first); x <= std::max(from.first, lastIncluded.first); ++x)
        for (int y = std::min(from.second, lastIncluded.second); y <= std::max(from.second, lastIncluded.second); ++y)
            pixels.insert({x, y});
    return pixels;
}

struct PinLineCase {
    const char* name;
    std::uint8_t orientation;
    // Sides before turning are 0 left, 1 bottom, 2 right and 3 top. Positions are steps of ten
    // pixels along the side, so position 1 on the left gives row 40 + 10 = 50.
    std::uint8_t side, position, pinStyle;
    std::pair<int, int> base, lastPixel; // the line runs from the base to one pixel before its end
};

void PrintTo(const PinLineCase& c, std::ostream* os) { *os << "pin line " << c.name; }

class PinLine : public ::testing::TestWithParam<PinLineCase> {};

TEST_P(PinLine, RunsOutwardFromTheBaseAndOmitsItsEnd)
{
    const PinLineCase& c = GetParam();
    BitmapFields fields = EmptyBody();
    fields.orientation = c.orientation;
    fields.pinStyle = c.pinStyle;
    fields.pins = {PinFields{1, 0, "1", "A", c.side, c.position}};
    EXPECT_EQ(InkPixels(ReadBitmap(support::BitmapRecord(fields))->Image()), Line(c.base, c.lastPixel));
}

INSTANTIATE_TEST_SUITE_P(
    SidesStylesAndTurns, PinLine,
    ::testing::Values(
        // Angle 0, image 111 x 101, body from (40, 40) to (70, 60).
        PinLineCase{"LeftShort", 0x00, 0, 1, 3, {40, 50}, {30, 50}},
        PinLineCase{"LeftLongStyle0", 0x00, 0, 1, 0, {40, 50}, {10, 50}},
        PinLineCase{"LeftLongStyle4", 0x00, 0, 1, 4, {40, 50}, {10, 50}},
        PinLineCase{"LeftStyle5", 0x00, 0, 1, 5, {40, 50}, {10, 50}},
        PinLineCase{"RightShort", 0x00, 2, 1, 1, {70, 50}, {80, 50}},
        PinLineCase{"TopShort", 0x00, 3, 2, 2, {60, 40}, {60, 30}},
        PinLineCase{"BottomShort", 0x00, 1, 2, 3, {60, 60}, {60, 70}},
        // Angle 1 (image 101 x 111): the left side comes to the bottom.
        PinLineCase{"LeftTurnedToBottom", 0x01, 0, 1, 3, {50, 70}, {50, 80}},
        // Angle 3 with the mirror: the left side stays on top.
        PinLineCase{"LeftOnTopAngle3HFlip", 0x07, 0, 1, 3, {50, 40}, {50, 30}},
        // Up-down mirror: top goes to the bottom.
        PinLineCase{"TopMirroredToBottom", 0x06, 3, 1, 3, {50, 60}, {50, 70}},
        // Left-right mirror: left goes to the right.
        PinLineCase{"LeftMirroredToRight", 0x04, 0, 1, 3, {70, 50}, {80, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives the image of one left pin at position 1, whose base is (40, 50) at angle 0. The flags are
// 0x01 for the bubble, 0x02 for the clock wedge and 0x04 for hidden.
records::SymbolImage PinImage(std::uint8_t flags, std::uint8_t orientation = 0)
{
    BitmapFields fields = EmptyBody();
    fields.orientation = orientation;
    fields.pins = {PinFields{1, flags, "1", "A", 0, 1}};
    return ReadBitmap(support::BitmapRecord(fields))->Image();
}

TEST(PinMarks, BubbleMovesTheLineOutAndFillsItsBox)
{
    const PixelSet ink = InkPixels(PinImage(0x01));
    // The line now starts at (32, 50); the circle's box has the corners (40, 46) and (32, 54).
    EXPECT_TRUE(ink.count({30, 50}) && ink.count({31, 50}) && ink.count({32, 50}));
    // The outer end stays at column 30, so the bubble leaves only 3 of the line's 11 pixels.
    EXPECT_FALSE(ink.count({29, 50}));
    EXPECT_FALSE(ink.count({40, 50})) << "the base itself lies outside the circle's box";
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (const auto& [x, y] : ink) {
        if (y == 50 && x < 32)
            continue; // the pin line
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // The box's right and bottom edges are left out, so the corners 32 and 40 give columns 32 to
    // 39.
    EXPECT_EQ(minX, 32);
    EXPECT_EQ(maxX, 39);
    EXPECT_EQ(minY, 46);
    EXPECT_EQ(maxY, 53);
    EXPECT_FALSE(ink.count({36, 50})) << "the circle is not filled";
}

TEST(PinMarks, ClockWedgePointsIntoTheBody)
{
    const PixelSet ink = InkPixels(PinImage(0x02));
    PixelSet wedge;
    for (const auto& pixel : ink)
        if (pixel.first >= 40 && pixel != std::pair{40, 50})
            wedge.insert(pixel);
    // Through (40, 48), (44, 50) and (40, 52), the last point left out.
    EXPECT_TRUE(wedge.count({40, 48}));
    EXPECT_TRUE(wedge.count({44, 50}));
    EXPECT_FALSE(wedge.count({40, 52}));
    for (const auto& [x, y] : wedge) {
        EXPECT_GE(x, 40);
        EXPECT_LE(x, 44);
        EXPECT_GE(y, 48);
        EXPECT_LE(y, 52);
    }
    // Five columns out to the tip and three back make 8 pixels; the two strokes may share one
    // beside the tip, which leaves 7.
    EXPECT_GE(wedge.size(), 7u);
}

TEST(PinMarks, ClockWedgeOfAPinTurnedToTheBottomSpreadsAlongX)
{
    // Angle 1: the Left pin at position 1 stands at the bottom, base (50, 70).
    const PixelSet ink = InkPixels(PinImage(0x02, 0x01));
    // The turn takes (40, 48) to (48, 70) and the tip (44, 50) to (50, 66); the omitted end
    // becomes (52, 70).
    EXPECT_TRUE(ink.count({48, 70}));
    EXPECT_TRUE(ink.count({50, 66}));
    EXPECT_FALSE(ink.count({52, 70}));
    for (const auto& [x, y] : ink)
        if (y < 70) {
            EXPECT_GE(y, 66);
            EXPECT_GE(x, 48);
            EXPECT_LE(x, 52);
        }
}

TEST(PinMarks, HiddenPinsLeaveNoMark)
{
    // 0x07 also sets the bubble and clock bits: hiding must suppress the marks as well as the
    // line.
    EXPECT_TRUE(InkPixels(PinImage(0x07)).empty());
}

TEST(PinMarks, PinsOfEveryUnitAreDrawn)
{
    BitmapFields fields = EmptyBody();
    fields.units = {UnitFields{1, 3, 2}, UnitFields{0, 3, 2}};
    fields.pins = {PinFields{1, 0, "1", "", 0, 1}, PinFields{2, 0, "2", "", 2, 1}};
    PixelSet expected = Line({40, 50}, {30, 50});
    expected.merge(Line({70, 50}, {80, 50}));
    EXPECT_EQ(InkPixels(ReadBitmap(support::BitmapRecord(fields))->Image()), expected);
}

TEST(UnitOutline, UnitWithoutPictureShowsItsTurnedBox)
{
    BitmapFields fields;
    fields.units = {UnitFields{0, 3, 2}};
    fields.orientation = 0x01;
    // A 21 x 31 outline from (40, 40): columns 40 and 60, rows 40 and 70.
    PixelSet expected = Line({40, 40}, {60, 40});
    expected.merge(Line({40, 70}, {60, 70}));
    expected.merge(Line({40, 40}, {40, 70}));
    expected.merge(Line({60, 40}, {60, 70}));
    EXPECT_EQ(InkPixels(ReadBitmap(support::BitmapRecord(fields))->Image()), expected);
}

} // namespace
