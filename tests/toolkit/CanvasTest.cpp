/*
 * Draws on small canvases in memory and reads the pixels back, to pin down exactly which ones each
 * drawing call touches. Lines, shapes, images and text are compared with strings of '#' and '.',
 * with computed boxes, or with a second canvas drawn another way. The pen, brush and font set on a
 * canvas stay in force for later calls, so tests set them before each kind of drawing. Several
 * expectations rest on half-open ranges, where the right, bottom or last point is left out.
 */
#include "toolkit/Canvas.h"
#include <gtest/gtest.h>

namespace {

constexpr tk::Colour kGreen = 0x0000FF00;
constexpr tk::Colour kWhite = tk::clWhite;

// Pixels of a canvas row from x0 to x1 inclusive, as a string: '#' for `ink`, '.' otherwise.
std::string Row(const tk::Canvas& c, int y, int x0, int x1, tk::Colour ink)
{
    std::string row;
    for (int x = x0; x <= x1; ++x)
        row.push_back(c.Pixel(x, y) == ink ? '#' : '.');
    return row;
}

// The same for a canvas column, from y0 down to y1, both included.
std::string Column(const tk::Canvas& c, int x, int y0, int y1, tk::Colour ink)
{
    std::string column;
    for (int y = y0; y <= y1; ++y)
        column.push_back(c.Pixel(x, y) == ink ? '#' : '.');
    return column;
}

TEST(Canvas, NewCanvasIsWhiteAndResizingKeepsTheTopLeft)
{
    tk::Canvas c(4, 3);
    EXPECT_EQ(c.Pixel(3, 2), kWhite);
    c.SetPixel(1, 1, tk::clRed);
    c.SetSize(6, 5);
    EXPECT_EQ(c.Pixel(1, 1), tk::clRed);
    EXPECT_EQ(c.Pixel(5, 4), kWhite);
    // Shrinking drops everything outside the new size, so the red pixel at (1, 1) can no longer be
    // read.
    c.SetSize(1, 1);
    EXPECT_EQ(c.Width(), 1);
    EXPECT_EQ(c.Pixel(1, 1), 0xFFFFFFFFu); // outside
}

TEST(Canvas, OnePixelLinesOmitTheirLastPoint)
{
    tk::Canvas c(12, 12);
    c.pen = {tk::clRed, tk::psSolid, 1};
    c.MoveTo(2, 1);
    c.LineTo(7, 1);
    // From x = 2 to x = 7 gives five pixels, 2 to 6.
    EXPECT_EQ(Row(c, 1, 0, 9, tk::clRed), "..#####...");
    c.MoveTo(3, 8);
    c.LineTo(3, 4); // upwards: (3, 4) is not drawn
    EXPECT_EQ(Column(c, 3, 3, 9, tk::clRed), "..####.");
    // The pen stands on the point that was not drawn, so a following LineTo would start with it
    // and leave no gap.
    EXPECT_EQ(c.PenPos(), QPoint(3, 4));
}

TEST(Canvas, PolylineDrawsEveryPointButTheLast)
{
    tk::Canvas c(10, 10);
    c.pen = {tk::clRed, tk::psSolid, 1};
    c.Polyline({{1, 1}, {5, 1}, {5, 4}});
    EXPECT_EQ(Row(c, 1, 0, 6, tk::clRed), ".#####.");
    // The corner (5, 1) is drawn as the start of the second segment; only (5, 4), the end of the
    // whole line, is missing.
    EXPECT_EQ(Column(c, 5, 1, 4, tk::clRed), "###.");
}

TEST(Canvas, WidePenCoversItsWidthAcrossTheLine)
{
    tk::Canvas c(20, 20);
    c.pen = {tk::clRed, tk::psSolid, 3};
    c.MoveTo(5, 10);
    c.LineTo(15, 10);
    // Width 3 is centred on the line: rows 9, 10 and 11 for a line at y = 10.
    EXPECT_EQ(Column(c, 10, 7, 13, tk::clRed), "..###..");
}

TEST(Canvas, DashedPenLeavesGapsAndClearPenDrawsNothing)
{
    tk::Canvas c(60, 4);
    c.pen = {tk::clRed, tk::psDash, 1};
    c.MoveTo(0, 1);
    c.LineTo(50, 1);
    const std::string row = Row(c, 1, 0, 49, tk::clRed);
    EXPECT_NE(row.find('#'), std::string::npos);
    EXPECT_NE(row.find('.'), std::string::npos);
    // Another colour on another row, so that the dashes drawn before cannot be mistaken for this
    // line.
    c.pen = {kGreen, tk::psClear, 1};
    c.MoveTo(0, 2);
    c.LineTo(50, 2);
    EXPECT_EQ(Row(c, 2, 0, 49, kGreen), std::string(50, '.'));
}

// The on and off runs of the one-pixel styled pens, from the line's first point on.
struct StyleCase {
    const char* name;
    int style;
    std::vector<int> runs; // on, off, on, off, ...
};

void PrintTo(const StyleCase& c, std::ostream* out) { *out << c.name; }

class StyledPen : public ::testing::TestWithParam<StyleCase> {};

TEST_P(StyledPen, RepeatsItsOnAndOffRunsAlongTheLine)
{
    constexpr int kLength = 80;
    std::string expected;
    // Even entries are on and odd ones off, so a run list must have an even length for the pattern
    // to stay right when it wraps. The dash pattern grows to 24, 48, 72 and then 90 pixels, and is
    // cut to 80 below.
    for (std::size_t i = 0; expected.size() < kLength; i = (i + 1) % GetParam().runs.size())
        expected.append(static_cast<std::size_t>(GetParam().runs[i]), i % 2 == 0 ? '#' : '.');
    expected.resize(kLength);

    // Larger than the line, so that the end is not clipped by the canvas.
    tk::Canvas c(kLength + 10, kLength + 10);
    c.pen = {tk::clRed, GetParam().style, 1};
    c.MoveTo(0, 1);
    c.LineTo(kLength, 1);
    EXPECT_EQ(Row(c, 1, 0, kLength - 1, tk::clRed), expected) << "across";
    c.MoveTo(3, 0);
    c.LineTo(3, kLength);
    // This line crosses the first one at (3, 1), which may already be red from there, so the
    // comparison starts at y = 2.
    EXPECT_EQ(Column(c, 3, 0, kLength - 1, tk::clRed).substr(2), expected.substr(2)) << "down";
}

INSTANTIATE_TEST_SUITE_P(Styles, StyledPen,
                         ::testing::Values(StyleCase{"Dash", tk::psDash, {18, 6}}, StyleCase{"Dot", tk::psDot, {3, 3}},
                                           StyleCase{"DashDot", tk::psDashDot, {9, 6, 3, 6}},
                                           StyleCase{"DashDotDot", tk::psDashDotDot, {9, 3, 3, 3, 3, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, RectangleCoversLeftToRightMinusOne)
{
    tk::Canvas c(12, 12);
    c.pen = {tk::clRed, tk::psSolid, 1};
    c.brush = {kGreen, tk::BrushStyle::Solid};
    // Covers x from 2 to 6 and y from 3 to 8. The outline lies inside that box, which leaves x
    // from 3 to 5 for the fill.
    c.Rectangle(2, 3, 7, 9);
    EXPECT_EQ(Row(c, 3, 0, 8, tk::clRed), "..#####..");
    EXPECT_EQ(Row(c, 8, 0, 8, tk::clRed), "..#####..");
    EXPECT_EQ(Row(c, 5, 0, 8, tk::clRed), "..#...#..");
    EXPECT_EQ(Row(c, 5, 0, 8, kGreen), "...###...");
    EXPECT_EQ(c.Pixel(4, 9), kWhite);
}

TEST(Canvas, RectangleWithSwappedCornersAndClearBrush)
{
    tk::Canvas c(12, 12);
    c.pen = {tk::clRed, tk::psSolid, 1};
    c.brush.style = tk::BrushStyle::Clear;
    // The same box with its corners exchanged must cover the same pixels.
    c.Rectangle(7, 9, 2, 3);
    EXPECT_EQ(Row(c, 3, 0, 8, tk::clRed), "..#####..");
    EXPECT_EQ(c.Pixel(4, 5), kWhite);
}

TEST(Canvas, EllipseStaysInsideItsBox)
{
    tk::Canvas c(20, 20);
    c.pen.style = tk::psClear;
    c.brush = {tk::clRed, tk::BrushStyle::Solid};
    // The box covers 5 to 12 in both directions, eight pixels, which the row and column through
    // the middle must fill completely.
    c.Ellipse(5, 5, 13, 13);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (c.Pixel(x, y) == tk::clRed) {
                EXPECT_TRUE(x >= 5 && x < 13 && y >= 5 && y < 13) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(Row(c, 9, 4, 13, tk::clRed), ".########.");
    EXPECT_EQ(Column(c, 9, 4, 13, tk::clRed), ".########.");
    tk::Canvas empty(10, 10);
    empty.brush = {tk::clRed, tk::BrushStyle::Solid};
    // A box without width or height gets no fill at all.
    empty.Ellipse(4, 4, 4, 4);
    EXPECT_EQ(Row(empty, 4, 0, 9, tk::clRed), std::string(10, '.'));
}

struct EllipseBox {
    const char* name;
    // Built from two points, because right() and bottom() then return the given numbers unchanged.
    // The constructor with a width and height would give x + width - 1. Swapped corners also stay
    // swapped, as QRect does not reorder them.
    QRect box; // left, top, right and bottom as Ellipse takes them
};

class FilledEllipse : public testing::TestWithParam<EllipseBox> {};

// Without an outline an ellipse fills each row as one run; with an outline of the fill colour
// every pixel is tested on its own. Both cover the same pixels.
TEST_P(FilledEllipse, CoversThePixelsAnOutlinedOneOfTheSameColourCovers)
{
    const QRect box = GetParam().box;
    tk::Canvas runs(40, 30), pixels(40, 30);
    // No outline on this canvas; the other one gets a pen in the brush colour, which selects the
    // pixel by pixel way.
    runs.pen.style = tk::psClear;
    runs.brush = pixels.brush = {tk::clRed, tk::BrushStyle::Solid};
    pixels.pen = {tk::clRed, tk::psSolid, 1};
    runs.Ellipse(box.left(), box.top(), box.right(), box.bottom());
    pixels.Ellipse(box.left(), box.top(), box.right(), box.bottom());
    int red = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            EXPECT_EQ(runs.Pixel(x, y), pixels.Pixel(x, y)) << x << "," << y;
            red += runs.Pixel(x, y) == tk::clRed;
        }
    // Two blank canvases would agree as well, so at least one pixel has to be filled.
    EXPECT_GT(red, 0);
}

INSTANTIATE_TEST_SUITE_P(Boxes, FilledEllipse,
                         testing::Values(EllipseBox{"OnePixel", {QPoint(5, 5), QPoint(6, 6)}},
                                         EllipseBox{"EvenCircle", {QPoint(3, 3), QPoint(11, 11)}},
                                         EllipseBox{"OddCircle", {QPoint(10, 4), QPoint(17, 11)}},
                                         EllipseBox{"Wide", {QPoint(1, 10), QPoint(38, 19)}},
                                         EllipseBox{"Tall", {QPoint(18, 0), QPoint(23, 29)}},
                                         EllipseBox{"SwappedCorners", {QPoint(30, 25), QPoint(20, 12)}},
                                         EllipseBox{"ClippedTopLeft", {QPoint(-6, -4), QPoint(7, 9)}},
                                         EllipseBox{"ClippedBottomRight", {QPoint(31, 22), QPoint(47, 36)}}),
                         [](const testing::TestParamInfo<EllipseBox>& info) { return std::string(info.param.name); });

TEST(Canvas, EllipseOutlineWithClearBrushLeavesTheInside)
{
    tk::Canvas c(20, 20);
    c.pen = {tk::clRed, tk::psSolid, 1};
    c.brush.style = tk::BrushStyle::Clear;
    // The box spans 2 to 17, so the outline touches x = 2 and x = 17, while y = 18 is already
    // outside.
    c.Ellipse(2, 2, 18, 18);
    EXPECT_EQ(c.Pixel(10, 10), kWhite);
    EXPECT_EQ(c.Pixel(2, 10), tk::clRed);
    EXPECT_EQ(c.Pixel(17, 10), tk::clRed);
    EXPECT_EQ(c.Pixel(10, 2), tk::clRed);
    EXPECT_EQ(c.Pixel(10, 18), kWhite);
}

TEST(Canvas, DrawSkipsTheTransparentColourAndClips)
{
    tk::Canvas target(6, 6);
    target.brush = {kGreen, tk::BrushStyle::Solid};
    target.FillRect(0, 0, 6, 6);
    tk::Canvas source(3, 3);
    source.SetPixel(1, 1, tk::clRed);
    source.SetPixel(2, 2, tk::clBlack);
    // Source pixel (1, 1) lands at (5, 5). Its neighbour (2, 2) would land at (6, 6), outside the
    // target, and is clipped.
    target.Draw(4, 4, source, kWhite);
    EXPECT_EQ(target.Pixel(4, 4), kGreen); // white source pixel is transparent
    EXPECT_EQ(target.Pixel(5, 5), tk::clRed);
    // Without a transparent colour the white pixels are copied too.
    target.Draw(0, 0, source);
    EXPECT_EQ(target.Pixel(0, 0), kWhite); // opaque copy
    EXPECT_EQ(target.Pixel(2, 2), tk::clBlack);
}

TEST(Canvas, OpaqueTextSitsOnABrushBoxAtItsTopLeft)
{
    tk::Canvas c(200, 60);
    c.font = tk::Font{"Lucinda Console", 10, tk::clRed, false, false};
    c.brush = {kGreen, tk::BrushStyle::Solid};
    c.TextOut(20, 10, "MW");
    const int w = c.TextWidth("MW"), h = c.TextHeight("MW");
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    // The limits start beyond the opposite edges, so the first red pixel sets all four.
    int inkLeft = 200, inkTop = 60, inkRight = -1, inkBottom = -1, box = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const tk::Colour p = c.Pixel(x, y);
            if (p == tk::clRed) {
                inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
                inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y);
            }
            if (p == kGreen || p == tk::clRed) {
                EXPECT_TRUE(x >= 20 && x < 20 + w && y >= 10 && y < 10 + h) << x << "," << y;
                ++box;
            }
        }
    // No coloured pixel lies outside the box, so a count of w * h means that each pixel inside is
    // either brush or ink, with no blended edge.
    EXPECT_EQ(box, w * h);
    EXPECT_GE(inkLeft, 20);
    EXPECT_GE(inkTop, 10);
    EXPECT_LT(inkRight, 20 + w);
    EXPECT_LT(inkBottom, 10 + h);
}

TEST(Canvas, TransparentTextLeavesTheBackground)
{
    tk::Canvas c(100, 40);
    c.font = tk::Font{"Arial Narrow", 10, tk::clRed, true, false};
    // With a clear brush the text gets no box, and only the glyph pixels are changed.
    c.brush.style = tk::BrushStyle::Clear;
    c.TextOut(5, 5, "Hi");
    int ink = 0, other = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            const tk::Colour p = c.Pixel(x, y);
            ink += p == tk::clRed;
            other += p != tk::clRed && p != kWhite;
        }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(other, 0); // aliased text: no blended pixels
}

TEST(Canvas, TurnedTextIsTheFlatTextTurnedAQuarterAnticlockwiseWithoutABox)
{
    const tk::Font font{"Lucinda Console", 10, tk::clRed, false, false};
    const QString text = QStringLiteral("AB1");
    tk::Canvas flat(100, 40);
    flat.font = font;
    flat.brush.style = tk::BrushStyle::Clear;
    // Drawn at the origin, so that a pixel's coordinates are also its offsets within the text.
    flat.TextOut(0, 0, text);
    const int w = flat.TextWidth(text), h = flat.TextHeight(text);

    tk::Canvas turned(100, 100);
    turned.font = font;
    // The solid green brush is set on purpose: the check for green below shows that turned text
    // ignores it.
    turned.brush = {kGreen, tk::BrushStyle::Solid};
    constexpr int kX = 30, kY = 20;
    turned.TurnedTextOut(kX, kY, text);
    // Flat pixel (x, y) lands at (kX + y, kY + w - 1 - x): the start of the text at the bottom.
    int ink = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const tk::Colour p = turned.Pixel(x, y);
            EXPECT_NE(p, kGreen) << x << "," << y;
            if (p != tk::clRed)
                continue;
            ++ink;
            // The turned text is h wide and w high. This is an ASSERT because the next line uses
            // the position to look up the flat pixel.
            ASSERT_TRUE(x >= kX && x < kX + h && y >= kY && y < kY + w) << x << "," << y;
            // The mapping above solved for the flat pixel. In the bottom row, y = kY + w - 1, it
            // gives flat x = 0, the start of the text.
            EXPECT_EQ(flat.Pixel(kY + w - 1 - y, x - kX), tk::clRed) << x << "," << y;
        }
    int flatInk = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            flatInk += flat.Pixel(x, y) == tk::clRed;
    // Each turned pixel was matched to a different flat one, so equal counts mean that none is
    // missing.
    EXPECT_EQ(ink, flatInk);
}

TEST(Canvas, AOneBitImageLeavesWhatLiesBelowItsTransparentPixels)
{
    tk::Canvas c(8, 4);
    c.brush = {kGreen, tk::BrushStyle::Solid};
    c.FillRect(0, 0, 8, 4);
    QImage mask(3, 2, QImage::Format_MonoLSB);
    // Index 0 has alpha 0 and must leave the canvas alone; index 1 is opaque red.
    mask.setColorTable({qRgba(0, 0, 0, 0), tk::ToQRgb(tk::clRed)});
    // A new QImage holds undefined pixels, so it has to be cleared before single ones are set.
    mask.fill(0);
    mask.setPixel(0, 0, 1);
    mask.setPixel(2, 1, 1);
    // Offset by (4, 1), the set pixels (0, 0) and (2, 1) land at (4, 1) and (6, 2).
    c.DrawImage(QPoint(4, 1), mask);
    EXPECT_EQ(Row(c, 1, 0, 7, tk::clRed), "....#...");
    EXPECT_EQ(Row(c, 2, 0, 7, tk::clRed), "......#.");
    EXPECT_EQ(Row(c, 1, 0, 7, kGreen), "####.###");
    EXPECT_EQ(Row(c, 2, 0, 7, kGreen), "######.#");
}

TEST(Canvas, SystemColoursResolveWhenDrawn)
{
    tk::Canvas c(2, 2);
    c.SetPixel(0, 0, tk::clWindowText);
    // The canvas stores the actual colour, so reading the pixel does not give back the system
    // colour constant.
    EXPECT_FALSE(tk::IsSystemColour(c.Pixel(0, 0)));
    EXPECT_TRUE(tk::IsSystemColour(tk::clBtnFace));
}

TEST(Font, PixelHeightFollowsPointsAt96Dpi)
{
    struct Case {
        // Pixels are points * 96 / 72, rounded to the nearest: 8 points give 10.67, so 11, and 10
        // points give 13.33, so 13.
        int points, pixels;
    } cases[] = {{6, 8}, {8, 11}, {10, 13}, {16, 21}, {19, 25}};
    for (const Case& c : cases)
        EXPECT_EQ((tk::Font{"Arial Narrow", c.points}).PixelHeight(), c.pixels) << c.points;
}

} // namespace
