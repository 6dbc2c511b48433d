/*
 * Renders a small canvas through the image widget at several zooms and checks the resulting screen
 * pixels, then the conversion between widget and canvas points. The fixture grabs the widget into
 * an image once per Show, and its tests read that shot, not the live widget. The mark is checked
 * on both sides, in the grabbed widget and on the canvas.
 */
#include "toolkit/ImageWidget.h"
#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr tk::Colour kBlack = tk::clBlack;

// A 20 x 10 white canvas with one black pixel at (3, 2), shown at `percent`.
class ZoomedImage : public ::testing::Test {
protected:
    void Show(int percent)
    {
        mImage.SetCanvasSize(20, 10);
        mImage.canvas().SetPixel(3, 2, kBlack);
        mImage.Changed();
        mImage.SetZoom(percent);
        mShot = mImage.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The mask drops the alpha byte, so pixels compare as plain 0xRRGGBB values.
    QRgb At(int x, int y) const { return mShot.pixel(x, y) & 0xFFFFFF; }

    tk::TImage mImage;
    QImage mShot;
};

TEST_F(ZoomedImage, AboveActualSizeEveryCanvasPixelIsASquareOfScreenPixels)
{
    Show(400);
    EXPECT_EQ(mImage.size(), QSize(80, 40));
    // At 400% the pixel (3, 2) covers x 12 to 15 and y 8 to 11; the loops go two screen pixels
    // beyond it on each side to catch blurred or shifted edges.
    for (int y = 6; y < 14; ++y)
        for (int x = 10; x < 18; ++x)
            EXPECT_EQ(At(x, y), (x >= 12 && x < 16 && y >= 8 && y < 12) ? 0u : 0xFFFFFFu) << x << "," << y;
}

TEST_F(ZoomedImage, BelowActualSizeThePictureIsSmoothedNotSampled)
{
    Show(50);
    EXPECT_EQ(mImage.size(), QSize(10, 5));
    // The black pixel shares its screen pixel with three white ones: grey, neither dropped nor kept.
    const QRgb shared = At(1, 1);
    EXPECT_GT(qGray(shared), 0);
    EXPECT_LT(qGray(shared), 255);
    EXPECT_EQ(At(6, 3), 0xFFFFFFu);
}

struct MappingCase {
    int percent;
    int widgetX;
    int canvasX;
};

// GoogleTest calls this to print the parameter, so a failing case names its zoom and points.
void PrintTo(const MappingCase& c, std::ostream* os)
{
    *os << c.percent << "% widget " << c.widgetX << " -> canvas " << c.canvasX;
}

class ImageMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(ImageMapping, AWidgetPointGivesTheCanvasPixelShownThereAndBack)
{
    const MappingCase c = GetParam();
    tk::TImage image;
    image.SetCanvasSize(2000, 10);
    image.SetZoom(c.percent);
    EXPECT_EQ(image.ToCanvas(QPoint(c.widgetX, 0)).x(), c.canvasX);
    // The pixel is shown from FromCanvas on: the widget pixel before it shows an earlier one.
    const int first = image.FromCanvas(QPoint(c.canvasX, 0)).x();
    EXPECT_LE(first, c.widgetX);
    EXPECT_EQ(image.ToCanvas(QPoint(first, 0)).x(), c.canvasX);
    EXPECT_LT(image.ToCanvas(QPoint(first - 1, 0)).x(), c.canvasX);
}

// The expected values follow the middle of the widget pixel, rounded down: at 25%, widget 32 gives
// 32.5 * 4 = 130, and at 200%, widget 263 gives 263.5 / 2 = 131.75, so 131. The -1 rows need
// rounding down and not towards zero, or a point left of the picture would land on canvas pixel 0.
INSTANTIATE_TEST_SUITE_P(Zooms, ImageMapping,
                         ::testing::Values(MappingCase{100, 131, 131}, MappingCase{200, 263, 131},
                                           MappingCase{200, 264, 132}, MappingCase{800, 1055, 131},
                                           MappingCase{800, 800, 100}, MappingCase{150, 2, 1},
                                           MappingCase{25, 32, 130}, MappingCase{50, 50, 101},
                                           MappingCase{100, -1, -1}, MappingCase{200, -1, -1}));

TEST(ImageMark, TheMarkedRectangleIsOutlinedOnScreenButNeverOnTheCanvas)
{
    tk::TImage image;
    image.SetCanvasSize(40, 40);
    image.SetZoom(200);
    // Both corners belong to the QRect, so it covers canvas pixels 10 to 19.
    image.SetMarkedRect(QRect(QPoint(10, 10), QPoint(19, 19)));
    const QImage shot = image.grab().toImage();
    // The outline runs just outside the shown rectangle (20..39 on screen).
    EXPECT_NE(shot.pixel(19, 30) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(shot.pixel(30, 30) & 0xFFFFFF, 0xFFFFFFu);
    // Row 9 lies directly above the marked rectangle, where an outline drawn on the canvas itself
    // would leave its trace.
    for (int x = 0; x < 40; ++x)
        ASSERT_EQ(image.canvas().Pixel(x, 9), tk::clWhite) << x;
    image.SetMarkedRect(std::nullopt);
    EXPECT_EQ(image.grab().toImage().pixel(19, 30) & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace
