// recorddump's rough preview: colours, pen styles and where texts land.
#include "apps/recorddump/PreviewPainter.h"
#include <QColor>
#include <gtest/gtest.h>

using namespace recorddump;

namespace {

// Renders small lists of figures to an image and checks single pixels or counts pixels of one
// exact colour. Text depends on the fonts at hand, so text tests ask for some pixels inside a box
// and none outside it instead of comparing shapes. Figures are drawn in list order and share the
// current font colour, which the last test relies on. Each RenderPreview call starts again from
// black and from the initial blue.
constexpr QRgb kPreviewBlack = 0xFF000000;

// The pixels of `colour` inside and outside `box`.
struct ColourCount {
    int inside = 0;
    int outside = 0;
};

// Only exact matches count, so blended shades at the edges of letters fall into neither number.
// QRect(48, 48, 6, 6) contains 48 to 53 in both directions.
ColourCount CountColour(const QImage& image, QRgb colour, const QRect& box)
{
    ColourCount count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                ++(box.contains(x, y) ? count.inside : count.outside);
    return count;
}

// How many of the pixels (x, y) for x in [from, to) are lit (not background).
int LitAlong(const QImage& image, int y, int from, int to)
{
    int lit = 0;
    for (int x = from; x < to; ++x)
        lit += image.pixel(x, y) != kPreviewBlack;
    return lit;
}

} // namespace

TEST(PreviewPainter, BackgroundIsTheWindowsBlack)
{
    // An empty list leaves plain background, and without a size argument the preview is as large
    // as the window is designed.
    const QImage preview = RenderPreview({});
    EXPECT_EQ(preview.size(), QSize(1088, 750));
    EXPECT_EQ(preview.pixel(0, 0), kPreviewBlack);
    EXPECT_EQ(preview.pixel(1087, 749), kPreviewBlack);
}

struct LineCase {
    std::uint8_t kind;
    QRgb colour;
    bool solid;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << "preview line kind " << int(c.kind); }

class LineKinds : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineKinds, ChooseColourAndPenStyle)
{
    constexpr int kFrom = 20, kTo = 120, kY = 50;
    const QImage preview = RenderPreview({LineFigure{kFrom, kY, kTo, kY, GetParam().kind}}, QSize(200, 100));
    // Broken pen styles begin with a drawn part, so the first pixel has the line's colour for
    // solid and broken lines alike.
    EXPECT_EQ(preview.pixel(kFrom, kY), GetParam().colour);
    const int lit = LitAlong(preview, kY, kFrom, kTo);
    // A solid line lights all 100 pixels from 20 to 119. Gaps in a broken one make the number
    // smaller; the exact pattern is left open.
    if (GetParam().solid)
        EXPECT_EQ(lit, kTo - kFrom);
    else
        EXPECT_LT(lit, kTo - kFrom);
    EXPECT_EQ(preview.pixel(kTo, kY), kPreviewBlack); // the last point is not drawn
}

// Kind 7 looks the same as 0x10, broken green, and 4 the same as 0x40, broken yellow. The three
// solid kinds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(PreviewPainter, LineKinds,
                         ::testing::Values(LineCase{1, qRgb(255, 0, 0), true}, LineCase{2, qRgb(0, 128, 0), true},
                                           LineCase{3, qRgb(0, 0, 255), true}, LineCase{4, qRgb(255, 255, 0), false},
                                           LineCase{0x10, qRgb(0, 128, 0), false},
                                           LineCase{0x40, qRgb(255, 255, 0), false},
                                           LineCase{7, qRgb(0, 128, 0), false}));

TEST(PreviewPainter, JunctionIsAWhiteDotAroundItsPoint)
{
    const QImage preview = RenderPreview({DotFigure{50, 50}}, QSize(100, 100));
    // The dot fills the box (48, 48) to (54, 54), right and bottom exclusive.
    EXPECT_EQ(CountColour(preview, qRgb(255, 255, 255), QRect(48, 48, 6, 6)).outside, 0);
    EXPECT_EQ(preview.pixel(51, 51), qRgb(255, 255, 255));
    EXPECT_EQ(preview.pixel(50, 50), qRgb(255, 255, 255));
}

TEST(PreviewPainter, DocBoxIsALimeOutlineWithItsLinesInside)
{
    const QImage preview = RenderPreview({DocBoxFigure{20, 30, 220, 130, {"LINE1", "LINE2"}}}, QSize(300, 200));
    const QRgb lime = qRgb(0, 255, 0);
    // The edges are probed at x = 100 and y = 120. Right and bottom are exclusive, so a box up to
    // 220 and 130 has its last pixels at 219 and 129.
    EXPECT_EQ(preview.pixel(20, 120), lime);
    EXPECT_EQ(preview.pixel(219, 120), lime);
    EXPECT_EQ(preview.pixel(100, 30), lime);
    EXPECT_EQ(preview.pixel(100, 129), lime);
    EXPECT_EQ(preview.pixel(100, 100), kPreviewBlack); // no fill
    // The texts keep the window's blue and stand from (30, 35) downwards inside the box.
    const ColourCount blue = CountColour(preview, qRgb(0, 0, 255), QRect(30, 35, 180, 60));
    // The counting box covers x 30 to 209 and y 35 to 94, well inside the outline.
    EXPECT_GT(blue.inside, 0);
    EXPECT_EQ(blue.outside, 0);
}

TEST(PreviewPainter, AnnotateTextStandsOnItsPointInTeal)
{
    const QImage preview = RenderPreview({AnnotateFigure{100, 100, 19, "MMMM"}}, QSize(300, 200));
    // Bottom-left corner at (110, 100): nothing teal below the point or left of x + 10.
    const ColourCount teal = CountColour(preview, qRgb(0, 128, 128), QRect(110, 60, 150, 40));
    // The box ends at row 99, since the point's own row 100 already lies below the text. Without
    // this check a text that was not drawn at all would pass the next one.
    EXPECT_GT(teal.inside, 0);
    EXPECT_EQ(teal.outside, 0);
}

TEST(PreviewPainter, SymbolTextsKeepTheFontColourEarlierDrawingLeft)
{
    const QRect aboveAnchor(50, 70, 100, 30); // bottom-left corner at (50, 100)
    const QImage first = RenderPreview({SymbolTextFigure{50, 100, "U1"}}, QSize(200, 150));
    // With nothing drawn before it, the symbol text has the blue the preview starts with.
    EXPECT_GT(CountColour(first, qRgb(0, 0, 255), aboveAnchor).inside, 0);
    EXPECT_EQ(CountColour(first, qRgb(0, 0, 255), aboveAnchor).outside, 0);

    const QImage afterAnnotate =
        RenderPreview({AnnotateFigure{0, 140, 6, "."}, SymbolTextFigure{50, 100, "U1"}}, QSize(200, 150));
    // The annotation's dot stands near (10, 140), below this box, so teal found inside must come
    // from the symbol text. The annotation comes first in the list; in the other order the symbol
    // text would still be blue.
    EXPECT_GT(CountColour(afterAnnotate, qRgb(0, 128, 128), aboveAnchor).inside, 0);
    EXPECT_EQ(CountColour(afterAnnotate, qRgb(0, 0, 255), aboveAnchor).inside, 0);
}
