/*
 * Checks that a line record is drawn with the pen the settings window gives for its line type.
 * Most tests install a fake window, read records built from two end points and a type, draw them
 * on a white canvas and examine the pixels. Types 1 to 5 have their own pens, and other values get
 * the main window's pen. With no window installed, drawing must leave both the pixels and the
 * canvas pen alone.
 */
#include "CanvasProbe.h"
#include "FakeSettings.h"
#include "records/LineData.h"
#include <gtest/gtest.h>

namespace {

using support::LineRecord;

constexpr int kLeft = 20, kRight = 180, kRow = 50, kMiddle = 100;

struct LineCase {
    std::uint8_t lineType;
    tk::Pen expectedPen; // what the line must be drawn with
};

// The cast makes the type print as a number; a std::uint8_t would go to the stream as a character.
void PrintTo(const LineCase& c, std::ostream* os) { *os << "line type " << int(c.lineType); }

class LineDataPen : public testing::TestWithParam<LineCase> {};

// A horizontal solid line with pen p covers p.width contiguous rows around its row, in p's
// colour; a one-pixel line starts at x1 and leaves out its last point.
TEST_P(LineDataPen, HorizontalLineIsDrawnWithThePenOfItsType)
{
    fakes::LineData window;
    fakes::Installed<records::LineDataQuery> installed(records::frmLineData, window);
    const LineCase& c = GetParam();

    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    probe::Read<records::LineData>(LineRecord(kLeft, kRow, kRight, kRow, c.lineType))->Draw(canvas);

    EXPECT_EQ(canvas.pen, c.expectedPen);
    const std::vector<int> rows = probe::RowsOfColour(canvas, kMiddle, c.expectedPen.colour);
    // This has to be ASSERT: front() and back() below are undefined on an empty vector.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.expectedPen.width));
    // As many rows as the pen is wide, spanning no more than that, means there is no gap between
    // them.
    EXPECT_EQ(rows.back() - rows.front() + 1, c.expectedPen.width);
    EXPECT_LE(std::abs(rows.front() - kRow), c.expectedPen.width);
    if (c.expectedPen.width == 1) {
        EXPECT_EQ(canvas.Pixel(kLeft, kRow), c.expectedPen.colour);
        EXPECT_EQ(canvas.Pixel(kRight, kRow), tk::clWhite);
    }
}

// Only its mainWindowPen is used, as the expected pen for types the map lacks: 0 and 6 just
// outside 1 to 5, and 255, the largest value the type can hold.
const fakes::LineData kDefaults;

INSTANTIATE_TEST_SUITE_P(Types, LineDataPen,
                         testing::Values(LineCase{1, {tk::clBlack, tk::psSolid, 1}},
                                         LineCase{2, {tk::clBlack, tk::psSolid, 2}},
                                         LineCase{3, {tk::clBlack, tk::psSolid, 3}},
                                         LineCase{4, {tk::clBlack, tk::psSolid, 4}},
                                         LineCase{5, {tk::clBlack, tk::psSolid, 5}},
                                         LineCase{0, kDefaults.mainWindowPen},
                                         LineCase{6, kDefaults.mainWindowPen},
                                         LineCase{255, kDefaults.mainWindowPen}));

TEST(LineData, ChangedPenOfOneTypeRedrawsOnlyThatType)
{
    fakes::LineData window;
    fakes::Installed<records::LineDataQuery> installed(records::frmLineData, window);
    const auto type2 = probe::Read<records::LineData>(LineRecord(kLeft, 40, kRight, 40, 2));
    const auto type3 = probe::Read<records::LineData>(LineRecord(kLeft, 80, kRight, 80, 3));

    // Changed after both records were read, so the pen has to be looked up when drawing and not
    // kept from reading.
    window.pens[3] = tk::Pen{tk::clRed, tk::psDot, 1};
    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    type2->Draw(canvas);
    type3->Draw(canvas);

    EXPECT_EQ(probe::RowsOfColour(canvas, kMiddle, tk::clBlack).size(), 2u);
    const QRect dottedRow(kLeft, 80, kRight - kLeft, 1);
    const int red = probe::CountPixels(canvas, tk::clRed, dottedRow);
    EXPECT_GT(red, 0);
    EXPECT_LT(red, dottedRow.width()); // dotted: gaps between the dots
    EXPECT_EQ(probe::CountPixels(canvas, tk::clBlack, dottedRow), 0);
}

TEST(LineData, SlantedLineRunsBetweenItsEndPoints)
{
    fakes::LineData window;
    fakes::Installed<records::LineDataQuery> installed(records::frmLineData, window);
    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    // The line runs from lower right to upper left, so the point it leaves out is the upper left
    // one; (90, 70), checked below, is its midpoint.
    probe::Read<records::LineData>(LineRecord(150, 130, 30, 10, 1))->Draw(canvas);

    // From (150, 130) up to, but not including, (30, 10).
    EXPECT_EQ(probe::InkBox(canvas), QRect(QPoint(31, 11), QPoint(150, 130)));
    EXPECT_EQ(canvas.Pixel(90, 70), tk::clBlack);
}

TEST(LineData, WithoutTheSettingsWindowNothingIsDrawn)
{
    ASSERT_EQ(records::frmLineData, nullptr);
    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    const tk::Pen before = canvas.pen;
    probe::Read<records::LineData>(LineRecord(kLeft, kRow, kRight, kRow, 2))->Draw(canvas);

    EXPECT_TRUE(probe::InkBox(canvas).isNull());
    EXPECT_EQ(canvas.pen, before);
}

} // namespace
