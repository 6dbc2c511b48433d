#pragma once
#include "Painter.h"
#include <QFont>
#include <QFontMetrics>
#include <optional>

class QPainter;
class QPen;

namespace tk {

// A Painter over a QPainter on a vector device (SVG, PDF): lines, rectangles, ellipses and
// texts become vector elements over the pixels the raster Canvas would cover, texts stay text
// in the face the screen shows, and pictures are embedded as they are. Texts are measured as
// on screen, so layouts that depend on text sizes come out as in the raster picture.
class VectorCanvas final : public Painter {
public:
    // `painter` is active on its device with page pixels as its user coordinates.
    explicit VectorCanvas(QPainter& painter);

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

private:
    // The screen's font and metrics of `font`, and the same font named by the face the screen
    // resolves it to; made again only when the font changes.
    struct ResolvedFont {
        Font font;
        QFontMetrics metrics;
        QFont shownFace;
    };
    const ResolvedFont& Resolved() const;
    // The pen's line as a QPen; false for a clear pen.
    bool LinePen(QPen& line) const;
    void DrawText(int x, int y, const QString& text, bool turned);

    QPainter& mPainter;
    mutable std::optional<ResolvedFont> mResolved;
};

} // namespace tk
