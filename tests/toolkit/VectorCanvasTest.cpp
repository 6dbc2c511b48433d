// The vector canvas covers the pixels the raster canvas paints: each figure drawn both ways and
// the vector one rasterised, every painted pixel of either has one of its colour at most a
// pixel away in the other.
#include "toolkit/Canvas.h"
#include "toolkit/VectorCanvas.h"
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Side of the square pictures in pixels; the figures below keep their coordinates under it.
constexpr int kSize = 120;
// Tolerance along each axis, diagonals included: a pixel at (10, 10) may be matched anywhere from
// (9, 9) to (11, 11).
constexpr int kReach = 1;
// Fills are green and outlines red, so that a fill pixel cannot stand in for a missing outline
// pixel when colours are compared.
constexpr tk::Colour kGreen = 0x0000FF00;

// A figure is painted through the common base of both canvases, so one function serves the raster
// and the vector drawing. The name becomes part of the test's name and must be unique, of letters,
// digits and underscores.
struct FigureCase {
    const char* name;
    std::function<void(tk::Painter&)> paint;
};

// GoogleTest finds this by argument-dependent lookup and shows the name of a failing case instead
// of the bytes of the struct.
void PrintTo(const FigureCase& c, std::ostream* out) { *out << c.name; }

QImage Raster(const FigureCase& figure)
{
    // A fresh canvas for each figure, so no pen, brush or font is carried over from another case.
    tk::Canvas canvas(kSize, kSize);
    figure.paint(canvas);
    // The copy holds its own pixels and does not depend on the local canvas, which ends with this
    // function.
    return canvas.Image().copy();
}

QImage Vector(const FigureCase& figure)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    // A new QImage has undefined pixels. White is what the comparison takes for unpainted, so the
    // ground must be exactly that.
    image.fill(Qt::white);
    QPainter painter(&image);
    tk::VectorCanvas canvas(painter);
    figure.paint(canvas);
    // Ends the painting before the image is handed out, so that no painter is active on it any
    // more.
    painter.end();
    return image;
}

// Painted pixels of `a` without a pixel of the same colour in `b` within kReach, as "x,y" texts.
std::vector<std::string> Unmatched(const QImage& a, const QImage& b)
{
    const QRgb white = qRgb(255, 255, 255);
    std::vector<std::string> unmatched;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // The colour must match exactly; only the position has leeway. A blended shade from
            // smoothed edges would therefore count as unmatched.
            const QRgb colour = a.pixel(x, y);
            if (colour == white)
                continue;
            bool found = false;
            // Looks at the 3 x 3 pixels around the point and stops at the first match. At the
            // picture's border some of them lie outside, such as x = -1 for x = 0, and valid()
            // keeps those from being read.
            for (int dy = -kReach; dy <= kReach && !found; ++dy)
                for (int dx = -kReach; dx <= kReach && !found; ++dx)
                    found = b.valid(x + dx, y + dy) && b.pixel(x + dx, y + dy) == colour;
            if (!found)
                unmatched.push_back(std::to_string(x) + "," + std::to_string(y));
        }
    return unmatched;
}

// Joins the points into one text, so that comparing it with an empty text prints each unmatched
// pixel on failure.
std::string Listed(const std::vector<std::string>& points)
{
    std::string text;
    for (const std::string& p : points)
        text += p + " ";
    return text;
}

// Counts the pixels that are not white; each comparison adds 0 or 1.
int Painted(const QImage& image)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += image.pixel(x, y) != qRgb(255, 255, 255);
    return painted;
}

class VectorFigure : public ::testing::TestWithParam<FigureCase> {};

TEST_P(VectorFigure, CoversThePixelsOfTheRasterCanvas)
{
    const QImage raster = Raster(GetParam());
    const QImage vector = Vector(GetParam());
    // Two blank pictures would have no unmatched pixels and pass, so the figure must have painted
    // something first.
    ASSERT_GT(Painted(raster), 0);
    // Both directions are needed: this one finds parts the vector drawing lacks, the next one
    // parts it has in excess.
    EXPECT_EQ(Listed(Unmatched(raster, vector)), "") << "raster pixels without vector ones";
    EXPECT_EQ(Listed(Unmatched(vector, raster)), "") << "vector pixels without raster ones";
}

// Sets the pen before drawing and leaves it set on the painter.
void Line(tk::Painter& p, tk::Pen pen, QPoint from, QPoint to)
{
    p.pen = pen;
    p.MoveTo(from.x(), from.y());
    p.LineTo(to.x(), to.y());
}

QImage OneBitPicture()
{
    QImage mask(9, 5, QImage::Format_MonoLSB);
    // Index 0 is fully transparent and index 1 red, so only the set bits should show on the page.
    mask.setColorTable({qRgba(0, 0, 0, 0), tk::ToQRgb(tk::clRed)});
    // Clears the bits first, as a new QImage leaves them undefined.
    mask.fill(0);
    // One red pixel in each column, running down a diagonal and starting again at the top: (0, 0)
    // to (4, 4), then (5, 0) to (8, 3).
    for (int x = 0; x < 9; ++x)
        mask.setPixel(x, x % 5, 1);
    return mask;
}

INSTANTIATE_TEST_SUITE_P(
    Figures, VectorFigure,
    ::testing::Values(
        FigureCase{"Horizontal", [](tk::Painter& p) { Line(p, {tk::clRed, tk::psSolid, 1}, {10, 10}, {90, 10}); }},
        FigureCase{"SteepDiagonal", [](tk::Painter& p) { Line(p, {tk::clRed, tk::psSolid, 1}, {10, 100}, {40, 10}); }},
        FigureCase{"Dash", [](tk::Painter& p) { Line(p, {tk::clRed, tk::psDash, 1}, {5, 20}, {110, 20}); }},
        FigureCase{"Dot", [](tk::Painter& p) { Line(p, {tk::clRed, tk::psDot, 1}, {30, 5}, {30, 110}); }},
        FigureCase{"DashDotDot", [](tk::Painter& p) { Line(p, {tk::clRed, tk::psDashDotDot, 1}, {5, 40}, {110, 40}); }},
        FigureCase{"Wide", [](tk::Painter& p) { Line(p, {tk::clRed, tk::psSolid, 3}, {10, 50}, {100, 50}); }},
        FigureCase{"DashDotPolyline",
                   [](tk::Painter& p) {
                       p.pen = {tk::clRed, tk::psDashDot, 1};
                       // Three sides of a square; the line is not closed, so the left side from
                       // (10, 100) to (10, 10) must stay unpainted.
                       p.Polyline({{10, 10}, {100, 10}, {100, 100}, {10, 100}});
                   }},
        FigureCase{"FilledRectangle",
                   [](tk::Painter& p) {
                       p.pen = {tk::clRed, tk::psSolid, 1};
                       p.brush = {kGreen, tk::BrushStyle::Solid};
                       // The first point lies right of and below the second, which covers corners
                       // given in reverse order.
                       p.Rectangle(60, 70, 10, 20);
                   }},
        FigureCase{"DottedClearRectangle",
                   [](tk::Painter& p) {
                       p.pen = {tk::clRed, tk::psDot, 1};
                       // Only the outline is painted. A canvas that filled the inside with a
                       // colour would show up as unmatched pixels there.
                       p.brush.style = tk::BrushStyle::Clear;
                       p.Rectangle(10, 20, 90, 80);
                   }},
        FigureCase{"FillRect",
                   [](tk::Painter& p) {
                       p.brush = {kGreen, tk::BrushStyle::Solid};
                       p.FillRect(5, 6, 50, 60);
                   }},
        FigureCase{"DotWithoutOutline",
                   [](tk::Painter& p) {
                       // With no pen the brush alone makes the disc, so its extent is compared
                       // without an outline to hide a difference.
                       p.pen.style = tk::psClear;
                       p.brush = {tk::clRed, tk::BrushStyle::Solid};
                       p.Ellipse(40, 40, 49, 49);
                   }},
        FigureCase{"OutlinedEllipse",
                   [](tk::Painter& p) {
                       p.pen = {tk::clRed, tk::psSolid, 1};
                       p.brush = {kGreen, tk::BrushStyle::Solid};
                       p.Ellipse(10, 20, 110, 80);
                   }},
        FigureCase{"WideRing",
                   [](tk::Painter& p) {
                       p.pen = {tk::clRed, tk::psSolid, 3};
                       p.brush.style = tk::BrushStyle::Clear;
                       p.Ellipse(20, 20, 100, 100);
                   }},
        FigureCase{"TextOnABox",
                   [](tk::Painter& p) {
                       p.font = tk::Font{"MS Sans Serif", 10, tk::clRed, false, false};
                       // The solid brush fills the box behind the text. Red letters on green let
                       // both the glyphs and the box be compared.
                       p.brush = {kGreen, tk::BrushStyle::Solid};
                       p.TextOut(10, 30, QStringLiteral("R12 10k"));
                   }},
        FigureCase{"TurnedText",
                   [](tk::Painter& p) {
                       p.font = tk::Font{"Lucinda Console", 8, tk::clRed, false, false};
                       p.TurnedTextOut(50, 10, QStringLiteral("CLK/1"));
                   }},
        FigureCase{"OneBitPicture", [](tk::Painter& p) { p.DrawImage(QPoint(30, 40), OneBitPicture()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VectorCanvas, MeasuresTextsAsTheScreenDoes)
{
    // Only measuring is tested, so this canvas gets no size and the vector one a small image that
    // nothing is drawn on.
    tk::Canvas raster;
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    tk::VectorCanvas vector(painter);
    // Both canvases get the same font through their base class, so a difference in the sizes can
    // only come from the measuring.
    for (tk::Painter* p : std::initializer_list<tk::Painter*>{&raster, &vector})
        p->font = tk::Font{"Arial Narrow", 14, tk::clRed, true, false};
    const QString text = QStringLiteral("U12:B 74HC00");
    EXPECT_EQ(vector.TextWidth(text), raster.TextWidth(text));
    EXPECT_EQ(vector.TextHeight(text), raster.TextHeight(text));
}

} // namespace
