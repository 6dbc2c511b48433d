#pragma once
#include "Colour.h"
#include "Font.h"
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

namespace tk {

enum PenStyle : int {
    psSolid = 0, psDash = 1, psDot = 2, psDashDot = 3, psDashDotDot = 4, psClear = 5, psInsideFrame = 6
};

struct Pen {
    Colour colour = clBlack;
    int style = psSolid;
    int width = 1;
    bool operator==(const Pen&) const = default;
};

enum class BrushStyle { Solid, Clear };

struct Brush {
    Colour colour = clWhite;
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const Brush&) const = default;
};

// An off-screen 32-bit picture with a pen, brush and font, drawing with the pixel rules the
// drawing code relies on: lines omit their last point, rectangles and ellipses cover
// columns l..r-1 and rows t..b-1, text is placed by its top-left corner.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    Pen pen;
    Brush brush;
    Font font;

    int Width() const { return mImage.width(); }
    int Height() const { return mImage.height(); }
    // Keeps the content at the top left; new area is white.
    void SetSize(int width, int height);

    void MoveTo(int x, int y) { mPenPos = QPoint(x, y); }
    QPoint PenPos() const { return mPenPos; }
    void LineTo(int x, int y);
    void Polyline(const std::vector<QPoint>& points);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // Fills l..r-1 x t..b-1 with the brush colour, no outline.
    void FillRect(int left, int top, int right, int bottom);

    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // Out-of-range reads give 0xFFFFFFFF; out-of-range writes are ignored.
    Colour Pixel(int x, int y) const;
    void SetPixel(int x, int y, Colour colour);

    // Copies `source` with its top-left at (x, y); pixels of `transparent` are skipped.
    void Draw(int x, int y, const Canvas& source, std::optional<Colour> transparent = std::nullopt);

    const QImage& Image() const { return mImage; }
    QImage& Image() { return mImage; }

private:
    // The Qt font and metrics of `font`, made again only when the font changes.
    struct ResolvedFont {
        Font font;
        QFont qfont;
        QFontMetrics metrics;
    };
    const ResolvedFont& Resolved() const;
    void DrawSegment(QPoint from, QPoint to, int& patternPhase);

    mutable std::optional<ResolvedFont> mResolved;

    QImage mImage;
    QPoint mPenPos;
};

} // namespace tk
