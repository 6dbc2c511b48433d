#pragma once
#include "Colour.h"
#include "Font.h"
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <memory>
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
    Canvas();
    Canvas(int width, int height);
    Canvas(const Canvas& other);
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(const Canvas& other);
    Canvas& operator=(Canvas&& other) noexcept;
    ~Canvas();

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

    // The picture, with every text and wide line drawn so far in it.
    const QImage& Image() const;
    QImage& Image();
    // Row y (0 <= y < Height()) for writing pixels directly, as the symbol compositor does;
    // valid until the canvas is resized.
    QRgb* ScanLine(int y);

private:
    // The Qt font and metrics of `font`, made again only when the font changes.
    struct ResolvedFont {
        Font font;
        QFont qfont;
        QFontMetrics metrics;
    };
    const ResolvedFont& Resolved() const;
    void DrawSegment(QPoint from, QPoint to, int& patternPhase);
    // One painter serves every text and wide line until the picture is handed out: beginning a
    // painter per call costs more than the drawing itself.
    QPainter& Painter();
    void EndPainting() const;

    mutable std::optional<ResolvedFont> mResolved;

    QImage mImage;
    QPoint mPenPos;
    mutable std::unique_ptr<QPainter> mPainter; // after mImage: it ends before the picture goes
};

} // namespace tk
