/*
 * Checks two records that mark a single point: the junction, a filled ellipse whose size and
 * colour come from the settings window, and the type 0x60 record, a purple dot under a cross that
 * needs no window. The tests read built records, draw them on fresh canvases and check the bounds
 * of the ink, single pixels or pixel counts. Some also check the pen and brush left on the canvas,
 * since the next record drawn there starts with them.
 */
#include "CanvasProbe.h"
#include "FakeSettings.h"
#include "records/Junction.h"
#include "records/Mod0x60.h"
#include <gtest/gtest.h>

namespace {

using support::JunctionRecord;
using support::Mod0x60Record;

TEST(Junction, DiameterFourFillsTheEllipseBoundedBy97And105)
{
    fakes::Junction window; // diameter 4, red
    fakes::Installed<records::JunctionQuery> installed(records::frmJunction, window);
    // The centre is at y 200 and the ellipse reaches row 204, so the canvas is made taller here.
    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight + 50);
    probe::Read<records::Junction>(JunctionRecord(100, 200))->Draw(canvas);

    // Bounded by (97, 197) and (105, 205): columns 97..104, rows 197..204.
    EXPECT_EQ(probe::InkBox(canvas), QRect(QPoint(97, 197), QPoint(104, 204)));
    EXPECT_EQ(canvas.Pixel(100, 200), tk::clRed);
    EXPECT_EQ(canvas.Pixel(101, 201), tk::clRed);
    EXPECT_EQ(canvas.Pixel(97, 197), tk::clWhite); // a corner of the box, outside the ellipse
    // Equal counts mean that no red lies outside the 8 x 8 box.
    EXPECT_EQ(probe::CountPixels(canvas, tk::clRed, QRect(0, 0, canvas.Width(), canvas.Height())),
              probe::CountPixels(canvas, tk::clRed, QRect(97, 197, 8, 8)));
}

TEST(Junction, DiameterZeroDrawsNothingVisible)
{
    fakes::Junction window;
    window.diameter = 0;
    fakes::Installed<records::JunctionQuery> installed(records::frmJunction, window);
    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    probe::Read<records::Junction>(JunctionRecord(100, 100))->Draw(canvas);

    EXPECT_TRUE(probe::InkBox(canvas).isNull());
}

TEST(Junction, ClearPenAndSolidBrushOfTheJunctionColourStayOnTheCanvas)
{
    fakes::Junction window;
    window.colour = 0x00123456;
    fakes::Installed<records::JunctionQuery> installed(records::frmJunction, window);
    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    // A pen with its own colour, style and width shows which fields the junction changes; any blue
    // pixel afterwards would be an outline.
    canvas.pen = tk::Pen{tk::clBlue, tk::psDash, 3};
    probe::Read<records::Junction>(JunctionRecord(100, 100))->Draw(canvas);

    EXPECT_EQ(canvas.pen, (tk::Pen{tk::clBlue, tk::psClear, 3})) << "only the style changes";
    EXPECT_EQ(canvas.brush, (tk::Brush{0x00123456, tk::BrushStyle::Solid}));
    EXPECT_EQ(canvas.Pixel(100, 100), 0x00123456u);
    EXPECT_EQ(probe::CountPixels(canvas, tk::clBlue, QRect(0, 0, canvas.Width(), canvas.Height())), 0)
        << "no outline";
}

TEST(Junction, WithoutTheSettingsWindowNothingIsDrawn)
{
    ASSERT_EQ(records::frmJunction, nullptr);
    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    // The copy keeps image, pen and brush from before drawing, to compare all three.
    const tk::Canvas before = canvas;
    probe::Read<records::Junction>(JunctionRecord(100, 100))->Draw(canvas);

    EXPECT_TRUE(probe::SameImage(canvas, before));
    EXPECT_EQ(canvas.pen, before.pen);
    EXPECT_EQ(canvas.brush, before.brush);
}

TEST(Junction, NewColourRecoloursJunctionsButNotType0x60Dots)
{
    fakes::Junction window;
    fakes::Installed<records::JunctionQuery> installed(records::frmJunction, window);
    const auto junction = probe::Read<records::Junction>(JunctionRecord(40, 40));
    const auto dot = probe::Read<records::Mod0x60>(Mod0x60Record(120, 40, 3));

    // The colour changes after both records were read, so the junction must ask for it when
    // drawing.
    window.colour = tk::clBlue;
    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    junction->Draw(canvas);
    dot->Draw(canvas);

    EXPECT_EQ(canvas.Pixel(40, 40), tk::clBlue);
    // Two rows below the centre is inside the dot but off both diagonals, so this pixel tests the
    // dot and not its cross.
    EXPECT_EQ(canvas.Pixel(120, 42), tk::clPurple);
}

// The cross of a type 0x60 record at (50, 50): from (46, 46) to (55, 55) and from (46, 54) to
// (55, 45), each without its last point. (50, 52) lies on neither diagonal, only in the dot.
constexpr int kCentre = 50;

TEST(Mod0x60, RadiusThreeDrawsPurpleDotUnderPurpleCross)
{
    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    probe::Read<records::Mod0x60>(Mod0x60Record(kCentre, kCentre, 3))->Draw(canvas);

    EXPECT_EQ(canvas.Pixel(50, 52), tk::clPurple);                  // dot
    EXPECT_EQ(canvas.Pixel(48, 48), tk::clPurple);                  // dot and cross
    for (const QPoint p : {QPoint(46, 46), QPoint(54, 54), QPoint(46, 54), QPoint(54, 46)})
        EXPECT_EQ(canvas.Pixel(p.x(), p.y()), tk::clPurple) << p.x() << "," << p.y();
    // A line leaves out its last point, so the two ends at x 55 stay white and the ink stops at
    // 54.
    EXPECT_EQ(canvas.Pixel(55, 55), tk::clWhite);
    EXPECT_EQ(canvas.Pixel(55, 45), tk::clWhite);
    EXPECT_EQ(probe::InkBox(canvas), QRect(QPoint(46, 46), QPoint(54, 54)));
    // Only purple: the dot has no outline.
    EXPECT_EQ(probe::CountPixels(canvas, tk::clPurple, QRect(46, 46, 9, 9)) +
                  probe::CountPixels(canvas, tk::clWhite, QRect(46, 46, 9, 9)),
              81);
}

TEST(Mod0x60, RadiusZeroDrawsTheCrossAlone)
{
    tk::Canvas withDot(probe::kCanvasWidth, probe::kCanvasHeight);
    probe::Read<records::Mod0x60>(Mod0x60Record(kCentre, kCentre, 3))->Draw(withDot);
    tk::Canvas crossOnly(probe::kCanvasWidth, probe::kCanvasHeight);
    probe::Read<records::Mod0x60>(Mod0x60Record(kCentre, kCentre, 0))->Draw(crossOnly);

    EXPECT_EQ(crossOnly.Pixel(50, 52), tk::clWhite);
    EXPECT_EQ(crossOnly.Pixel(46, 46), tk::clPurple);
    EXPECT_EQ(crossOnly.Pixel(46, 54), tk::clPurple);
    // Two diagonals of nine points each, sharing the centre.
    constexpr int kCrossPixels = 2 * 9 - 1;
    EXPECT_EQ(probe::CountPixels(crossOnly, tk::clPurple, QRect(0, 0, crossOnly.Width(), crossOnly.Height())),
              kCrossPixels);
    // The two records differ only in their radius, so the pixels beyond the cross's 17 belong to
    // the dot.
    EXPECT_GT(probe::CountPixels(withDot, tk::clPurple, QRect(46, 46, 9, 9)), kCrossPixels);
}

TEST(Mod0x60, KeepsThePenWidthAndLeavesPurplePenAndBrush)
{
    tk::Canvas thin(probe::kCanvasWidth, probe::kCanvasHeight);
    probe::Read<records::Mod0x60>(Mod0x60Record(kCentre, kCentre, 0))->Draw(thin);
    tk::Canvas wide(probe::kCanvasWidth, probe::kCanvasHeight);
    // This starting pen shows that colour and style are replaced while the width, 3, is kept; the
    // cross then covers more pixels than the one drawn with a new canvas's own pen.
    wide.pen = tk::Pen{tk::clRed, tk::psDot, 3};
    probe::Read<records::Mod0x60>(Mod0x60Record(kCentre, kCentre, 0))->Draw(wide);

    EXPECT_EQ(wide.pen, (tk::Pen{tk::clPurple, tk::psSolid, 3}));
    EXPECT_EQ(wide.brush, (tk::Brush{tk::clPurple, tk::BrushStyle::Solid}));
    const QRect all(0, 0, probe::kCanvasWidth, probe::kCanvasHeight);
    EXPECT_GT(probe::CountPixels(wide, tk::clPurple, all), probe::CountPixels(thin, tk::clPurple, all));
    EXPECT_EQ(probe::CountPixels(wide, tk::clRed, all), 0);
}

} // namespace
