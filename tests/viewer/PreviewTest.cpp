/*
 * Checks how the preview is reduced from the drawing's canvas and when its window appears.
 * RefreshPreview turns each block of 2 x 2 canvas pixels into one preview pixel; the first tests
 * call it directly on tiny canvases where each result can be worked out by hand. The window tests
 * start the viewer instead and follow a preview from the header that creates it to the paint that
 * fills it.
 */
#include "ViewerFixture.h"
#include "apps/schematic/Preview.h"
#include "toolkit/App.h"
#include "toolkit/Canvas.h"
#include <gtest/gtest.h>

namespace {

using schematic::RefreshPreview;
using support::Concat;
using support::HeaderRecord;
using viewertest::Flush;
using viewertest::ViewerTest;

constexpr tk::Colour kRed = 0x000000FF, kGreen = 0x0000FF00, kGrey = 0x00808080;

// Every pixel of `canvas` that differs from `colour`, as "x,y".
std::vector<std::string> PixelsOtherThan(const tk::Canvas& canvas, tk::Colour colour)
{
    // Collected row by row from the top, so an expected list must use that order. Comparing the
    // whole list also proves that no other pixel was touched.
    std::vector<std::string> found;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) != colour)
                found.push_back(std::to_string(x) + "," + std::to_string(y));
    return found;
}

TEST(PreviewRefresh, CanvasPixelSevenFourLandsOnPreviewPixelThreeTwo)
{
    // Halving rounds down: x 7 / 2 = 3 and y 4 / 2 = 2.
    tk::Canvas canvas(20, 12), preview(10, 6);
    canvas.SetPixel(7, 4, tk::clBlack);
    RefreshPreview(canvas, preview);
    EXPECT_EQ(preview.Pixel(3, 2), tk::clBlack);
    EXPECT_EQ(PixelsOtherThan(preview, tk::clWhite), std::vector<std::string>{"3,2"});
}

TEST(PreviewRefresh, TheLastNonWhitePixelOfABlockWinsAndWhiteIsNeverWritten)
{
    // Visiting order in a block: (x, y), (x, y + 1), (x + 1, y), (x + 1, y + 1).
    tk::Canvas canvas(8, 2), preview(4, 1);
    canvas.SetPixel(0, 0, kRed);   // block 0: red then green at (1, 0) -> green
    canvas.SetPixel(1, 0, kGreen);
    canvas.SetPixel(3, 0, kRed);   // block 1: red at (3, 0), green at (2, 1) visited before -> red
    canvas.SetPixel(2, 1, kGreen);
    canvas.SetPixel(5, 1, kGreen); // block 2: only (5, 1)
    // A new canvas is white, so only a preview filled with another colour can show that a white
    // block writes nothing.
    for (int x = 0; x < 4; ++x)
        preview.SetPixel(x, 0, kGrey); // block 3 is white: the preview pixel keeps its colour
    RefreshPreview(canvas, preview);
    EXPECT_EQ(preview.Pixel(0, 0), kGreen);
    EXPECT_EQ(preview.Pixel(1, 0), kRed);
    EXPECT_EQ(preview.Pixel(2, 0), kGreen);
    EXPECT_EQ(preview.Pixel(3, 0), kGrey);
}

TEST(PreviewRefresh, OddSizesAndASmallerPreviewStayInside)
{
    // The canvas has 3 x 2 blocks but the preview only 2 x 1 pixels. Green at (3, 1) falls into
    // block (1, 0) and is kept; the blocks beyond the preview must be dropped without writing
    // outside it.
    tk::Canvas canvas(5, 3), preview(2, 1);
    canvas.SetPixel(4, 2, kRed); // the last, single-pixel block: preview (2, 1) does not exist
    canvas.SetPixel(3, 1, kGreen);
    RefreshPreview(canvas, preview);
    EXPECT_EQ(PixelsOtherThan(preview, tk::clWhite), std::vector<std::string>{"1,0"});
    EXPECT_EQ(preview.Pixel(1, 0), kGreen);
}

TEST(PreviewPlacement, StandsWhereItIsFullyVisibleWhenTheDesignedPointIsOffScreen)
{
    const QRect area = tk::App::WorkArea();
    const QSize size(300, 200);
    const QPoint at = schematic::TfrmPreview::PlacementFor(size);
    // The result depends on the screens of the machine running the test, so both outcomes are
    // accepted, each with its own check.
    if (QGuiApplication::screenAt(QPoint(1920, 173))) {
        EXPECT_EQ(at, QPoint(1920, 173));
    } else {
        EXPECT_TRUE(area.contains(QRect(at, size))) << at.x() << "," << at.y();
    }
}

class PreviewWindow : public ViewerTest {};

TEST_F(PreviewWindow, AHeaderOpensAHalfSizePreviewThatFollowsThePaint)
{
    const QString path = Drawing(QStringLiteral("a4.s01"), Concat({HeaderRecord(0)}));
    Start({path});
    schematic::TfrmPreview* preview = Window().frmPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("frmPreview"));
    EXPECT_TRUE(preview->isVisible());
    // Half of the 1110 x 720 canvas of an A4 page.
    EXPECT_EQ(preview->size(), QSize(555, 360));
    EXPECT_EQ(preview->Image1->canvas().Pixel(5, 5), tk::clBlue) << "the page frame, reduced";

    // From here on the old pointer is only compared, never followed, because the load replaces the
    // window; the later checks fetch the new one.
    Window().LoadDrawing(path);
    EXPECT_NE(Window().frmPreview(), preview) << "each header read replaces the preview";
    EXPECT_EQ(Window().frmPreview()->Image1->canvas().Pixel(5, 5), tk::clWhite) << "blank until the next paint";
    Flush();
    EXPECT_EQ(Window().frmPreview()->Image1->canvas().Pixel(5, 5), tk::clBlue);
}

TEST_F(PreviewWindow, WithoutAHeaderThereIsNoPreview)
{
    // A line alone is a readable drawing, but without a header no preview is created, so callers
    // of frmPreview must expect null.
    Start({Drawing(QStringLiteral("lines.s01"), support::LineRecord(1, 1, 50, 50, 1))});
    EXPECT_EQ(Window().frmPreview(), nullptr);
}

} // namespace
