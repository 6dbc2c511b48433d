#pragma once
#include "Colour.h"
#include "Font.h"
#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <span>
#include <vector>

namespace tk {

class Canvas;

enum PenStyle : int {
    psSolid = 0, psDash = 1, psDot = 2, psDashDot = 3, psDashDotDot = 4, psClear = 5, psInsideFrame = 6
};

struct Pen {
    Colour colour = clBlack;
    int style = psSolid;
    int width = 1;
    bool operator==(const Pen&) const = default;
};

// On/off run lengths in pixels of the one-pixel pen styles, starting with a drawn run.
inline constexpr std::array<int, 2> kDashRuns = {18, 6};
inline constexpr std::array<int, 2> kDotRuns = {3, 3};
inline constexpr std::array<int, 4> kDashDotRuns = {9, 6, 3, 6};
inline constexpr std::array<int, 6> kDashDotDotRuns = {9, 3, 3, 3, 3, 3};

// The runs of `style`; empty for a continuous line.
constexpr std::span<const int> DashRuns(int style)
{
    switch (style) {
    case psDash: return kDashRuns;
    case psDot: return kDotRuns;
    case psDashDot: return kDashDotRuns;
    case psDashDotDot: return kDashDotDotRuns;
    default: return {};
    }
}

enum class BrushStyle { Solid, Clear };

struct Brush {
    Colour colour = clWhite;
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const Brush&) const = default;
};

// What the drawing code paints on, in page pixels: a pen, brush and font and the operations
// that use them. The raster Canvas and the VectorCanvas (SVG, PDF) implement it, so one
// DrawAll serves every output; the calls are per figure, never per pixel.
class Painter {
public:
    virtual ~Painter() = default;

    Pen pen;
    Brush brush;
    Font font;

    void MoveTo(int x, int y) { mPenPos = QPoint(x, y); }
    QPoint PenPos() const { return mPenPos; }
    // Lines leave out their last point.
    virtual void LineTo(int x, int y) = 0;
    virtual void Polyline(const std::vector<QPoint>& points) = 0;
    // Rectangles and ellipses cover columns l..r-1 and rows t..b-1.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // Fills l..r-1 x t..b-1 with the brush colour, no outline.
    virtual void FillRect(int left, int top, int right, int bottom) = 0;

    // The text's top-left corner at (x, y), on a box of the brush colour when the brush is solid.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    // The text a quarter turn anticlockwise (it reads from bottom to top) with the top-left
    // corner of its turned box at (x, y); never on a box.
    virtual void TurnedTextOut(int x, int y, const QString& text) = 0;
    virtual int TextWidth(const QString& text) const = 0;
    virtual int TextHeight(const QString& text) const = 0;

    // `image` with its top-left corner at `at`; its transparent pixels leave what lies below.
    virtual void DrawImage(QPoint at, const QImage& image) = 0;

    // The pixel canvas behind this painter, for drawing code that composes pixels itself; null
    // for a painter that writes vector elements.
    virtual Canvas* Raster() { return nullptr; }

protected:
    Painter() = default;
    Painter(const Painter&) = default;
    Painter& operator=(const Painter&) = default;

    QPoint mPenPos;
};

} // namespace tk
