#pragma once
#include "Painter.h"
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tk {

// An off-screen 32-bit picture with a pen, brush and font, drawing with the pixel rules the
// drawing code relies on: lines omit their last point, rectangles and ellipses cover
// columns l..r-1 and rows t..b-1, text is placed by its top-left corner.
class Canvas final : public Painter {
public:
    Canvas();
    Canvas(int width, int height);
    Canvas(const Canvas& other);
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(const Canvas& other);
    Canvas& operator=(Canvas&& other) noexcept;
    ~Canvas() override;

    int Width() const { return mImage.width(); }
    int Height() const { return mImage.height(); }
    // Keeps the content at the top left; new area is white.
    void SetSize(int width, int height);

    void LineTo(int x, int y) override;
    void Polyline(const std::vector<QPoint>& points) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void FillRect(int left, int top, int right, int bottom) override;

    void TextOut(int x, int y, const QString& text) override;
    void TurnedTextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) const override;
    int TextHeight(const QString& text) const override;
    void DrawImage(QPoint at, const QImage& image) override;
    Canvas* Raster() override { return this; }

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
    // Pixels from the start of one row to the start of the next, for walking rows from ScanLine(0).
    qsizetype RowStride() const { return mImage.bytesPerLine() / qsizetype(sizeof(QRgb)); }

private:
    // The Qt font and metrics of `font`, made again only when the font changes.
    struct ResolvedFont {
        Font font;
        QFont qfont;
        QFontMetrics metrics;
        std::string maskKey; // what names the font in the keys of text masks
    };
    const ResolvedFont& Resolved() const;
    void DrawSegment(QPoint from, QPoint to, int& patternPhase);
    void DrawWideSegment(QPoint from, QPoint to);
    // A wide line drawn by Qt itself, with the pen's colour and width.
    void DrawQtLine(QPoint from, QPoint to);
    // Fills the ellipse inscribed in [l, r) x [t, b) within `area`, with no outline.
    void FillEllipseRows(int l, int t, int r, int b, const QRect& area, QRgb colour);
    // One painter serves every text and wide line until the picture is handed out: beginning a
    // painter per call costs more than the drawing itself.
    QPainter& SharedPainter();
    void EndPainting() const;

    // The fonts resolved last, the oldest first: drawings switch between a few fonts all along.
    mutable std::vector<ResolvedFont> mResolvedFonts;
    std::string mTextKey; // the key of the last text's mask, kept so that a key costs no allocation

    QImage mImage;
    mutable std::unique_ptr<QPainter> mPainter; // after mImage: it ends before the picture goes
};

} // namespace tk
