// The geometry of keeping a window's frame inside the work area.
#include "toolkit/WorkAreaFit.h"
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Both rectangles are given as left, top, width and height; the size is the same in each pair, as
// a frame is moved and not resized.
struct FrameCase {
    const char* name;
    QRect frame;
    QRect expected;
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

const QRect kArea(0, 0, 1920, 1200);

// Shares its name with the function under test, which is why the call below needs its tk::
// qualifier.
class FrameMovedInto : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameMovedInto, MovesTheLeastIntoTheArea)
{
    const FrameCase& c = GetParam();
    EXPECT_EQ(tk::FrameMovedInto(c.frame, kArea), c.expected);
}

// A frame moves just as far as it sticks out: 1100 + 230 = 1330 is 130 beyond the bottom at 1200,
// so the top goes to 970. One larger than the area cannot fit, and its top left corner takes
// precedence.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameMovedInto,
    ::testing::Values(FrameCase{"InsideStays", QRect(100, 50, 700, 230), QRect(100, 50, 700, 230)},
                      FrameCase{"BelowTheBottomMovesUp", QRect(100, 1100, 700, 230), QRect(100, 970, 700, 230)},
                      FrameCase{"PastTheRightMovesLeft", QRect(1920, 173, 700, 230), QRect(1220, 173, 700, 230)},
                      FrameCase{"AboveAndLeftMovesIn", QRect(-20, -40, 700, 230), QRect(0, 0, 700, 230)},
                      FrameCase{"LargerKeepsItsTopLeftInside", QRect(300, 300, 2500, 1600), QRect(0, 0, 2500, 1600)}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

TEST(ClientSizeWithin, ShrinksOnlyWhatTheFrameDoesNotLeaveRoomFor)
{
    // Margins are left, top, right and bottom, leaving 1920 - 2 = 1918 by 1200 - 25 = 1175 for the
    // client. Width and height are limited separately.
    const QMargins titleBar(1, 20, 1, 5);
    EXPECT_EQ(tk::ClientSizeWithin(QSize(4460, 3150), titleBar, kArea), QSize(1918, 1175));
    EXPECT_EQ(tk::ClientSizeWithin(QSize(2230, 600), titleBar, kArea), QSize(1918, 600));
    EXPECT_EQ(tk::ClientSizeWithin(QSize(1117, 813), titleBar, kArea), QSize(1117, 813));
    EXPECT_EQ(tk::ClientSizeWithin(QSize(1918, 1175), titleBar, kArea), QSize(1918, 1175)) << "an exact fit stays";
}

} // namespace
