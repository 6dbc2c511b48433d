#include "VectorCanvas.h"
#include <QFontInfo>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>

namespace tk {

namespace {

// A raster pixel (x, y) covers x..x+1 and y..y+1: a one-pixel line through it runs at its centre.
constexpr qreal kPixelCentre = 0.5;
constexpr qreal kQuarterTurnDegrees = 90;
constexpr QChar kBox = u'\u25A1';

QPointF Centre(QPoint p) { return QPointF(p.x() + kPixelCentre, p.y() + kPixelCentre); }

QColor QtColour(Colour colour) { return QColor::fromRgb(ToQRgb(colour)); }

// The area l..r-1 x t..b-1 in either corner order; empty when it covers no pixel.
QRectF Area(int left, int top, int right, int bottom)
{
    return QRectF(QPointF(std::min(left, right), std::min(top, bottom)),
                  QPointF(std::max(left, right), std::max(top, bottom)));
}

// Control characters become a white square, in every face the drawings use: the screen shows a
// box for them, and an SVG file may not hold most of them.
QString Printable(const QString& text)
{
    QString printable = text;
    for (QChar& c : printable)
        if (c.unicode() < u' ')
            c = kBox;
    return printable;
}

} // namespace

VectorCanvas::VectorCanvas(QPainter& painter) : mPainter(painter) {}

bool VectorCanvas::LinePen(QPen& line) const
{
    if (pen.style == psClear)
        return false;
    if (pen.width > 1) {
        // Wide pens are always solid, with the round ends of the raster canvas.
        line = QPen(QtColour(pen.colour), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        return true;
    }
    line = QPen(QtColour(pen.colour), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const std::span<const int> runs = DashRuns(pen.style);
    if (!runs.empty())
        line.setDashPattern(QList<qreal>(runs.begin(), runs.end()));
    return true;
}

void VectorCanvas::LineTo(int x, int y)
{
    const QPoint from = mPenPos;
    mPenPos = QPoint(x, y);
    QPen line;
    if (from == mPenPos || !LinePen(line))
        return;
    mPainter.setPen(line);
    mPainter.drawLine(Centre(from), Centre(mPenPos));
}

void VectorCanvas::Polyline(const std::vector<QPoint>& points)
{
    QPen line;
    if (points.size() < 2 || !LinePen(line))
        return;
    QPolygonF centres;
    centres.reserve(static_cast<qsizetype>(points.size()));
    for (const QPoint& p : points)
        centres << Centre(p);
    mPainter.setPen(line);
    mPainter.drawPolyline(centres);
}

void VectorCanvas::FillRect(int left, int top, int right, int bottom)
{
    const QRectF area = Area(left, top, right, bottom);
    if (!area.isEmpty())
        mPainter.fillRect(area, QtColour(brush.colour));
}

void VectorCanvas::Rectangle(int left, int top, int right, int bottom)
{
    const QRectF area = Area(left, top, right, bottom);
    if (area.isEmpty())
        return;
    if (brush.style == BrushStyle::Solid)
        mPainter.fillRect(area, QtColour(brush.colour));
    QPen line;
    if (!LinePen(line))
        return;
    // The outline runs through the centres of the edge pixels.
    mPainter.setPen(line);
    mPainter.setBrush(Qt::NoBrush);
    mPainter.drawRect(area.adjusted(kPixelCentre, kPixelCentre, -kPixelCentre, -kPixelCentre));
}

void VectorCanvas::Ellipse(int left, int top, int right, int bottom)
{
    const QRectF area = Area(left, top, right, bottom);
    if (area.isEmpty())
        return;
    const bool fill = brush.style == BrushStyle::Solid;
    mPainter.setBrush(fill ? QBrush(QtColour(brush.colour)) : QBrush(Qt::NoBrush));
    if (pen.style == psClear) {
        mPainter.setPen(Qt::NoPen);
        mPainter.drawEllipse(area);
        return;
    }
    // The raster outline is a solid ring as wide as the pen inside the ellipse's edge.
    const qreal ring = std::max(1, pen.width);
    mPainter.setPen(QPen(QtColour(pen.colour), ring, Qt::SolidLine));
    mPainter.drawEllipse(area.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
}

const VectorCanvas::ResolvedFont& VectorCanvas::Resolved() const
{
    if (!mResolved || !(mResolved->font == font)) {
        const QFont screen = font.ToQFont();
        QFont shownFace = screen;
        shownFace.setFamily(QFontInfo(screen).family());
        mResolved.emplace(ResolvedFont{font, QFontMetrics(screen), shownFace});
    }
    return *mResolved;
}

void VectorCanvas::DrawText(int x, int y, const QString& text, bool turned)
{
    if (text.isEmpty())
        return;
    const ResolvedFont& resolved = Resolved();
    const int width = resolved.metrics.horizontalAdvance(text);
    mPainter.save();
    if (turned) {
        // The turned box's bottom-left corner is where the text starts.
        mPainter.translate(x, y + width);
        mPainter.rotate(-kQuarterTurnDegrees);
    } else {
        mPainter.translate(x, y);
        if (brush.style == BrushStyle::Solid)
            mPainter.fillRect(QRectF(0, 0, width, resolved.metrics.height()), QtColour(brush.colour));
    }
    mPainter.setFont(resolved.shownFace);
    mPainter.setPen(QtColour(font.colour));
    mPainter.drawText(QPointF(0, resolved.metrics.ascent()), Printable(text));
    mPainter.restore();
}

void VectorCanvas::TextOut(int x, int y, const QString& text) { DrawText(x, y, text, false); }

void VectorCanvas::TurnedTextOut(int x, int y, const QString& text) { DrawText(x, y, text, true); }

int VectorCanvas::TextWidth(const QString& text) const { return Resolved().metrics.horizontalAdvance(text); }

int VectorCanvas::TextHeight(const QString& text) const
{
    (void)text; // every line of one font has the font's height
    return Resolved().metrics.height();
}

void VectorCanvas::DrawImage(QPoint at, const QImage& image)
{
    // Pictures go in as they are: a PDF would otherwise store them as JPEG.
    mPainter.setRenderHint(QPainter::LosslessImageRendering);
    mPainter.drawImage(at, image);
}

} // namespace tk
