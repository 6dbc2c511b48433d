/*
 * Shows a canvas at a zoom and turns mouse positions back into canvas pixels. Size and zoom
 * changes go through FitWidgetToZoom and Changed, and paintEvent then picks a plain, a smoothed or
 * an enlarged drawing. ToCanvas and FromCanvas hold the pixel mapping that the enlarged drawing,
 * the mark and the mouse signals rely on. Coordinates in the signals are not clamped, so a drag
 * outside the picture can report negative ones.
 */
#include "ImageWidget.h"
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace tk {

namespace {

// Division that rounds towards minus infinity, for points left of or above the canvas.
int FloorDiv(long long numerator, long long denominator)
{
    // Plain division truncates towards zero: -1 / 2 gives 0, and as 0 * 2 > -1 the result becomes
    // -1. The denominator must be positive.
    const long long quotient = numerator / denominator;
    return static_cast<int>(quotient * denominator > numerator ? quotient - 1 : quotient);
}

const QColor kMarkColour(255, 0, 255); // stands out on a drawing of black, white and primaries
constexpr int kMarkWidth = 2;

} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void TImage::SetCanvasSize(int width, int height)
{
    mCanvas.SetSize(width, height);
    FitWidgetToZoom();
    Changed();
}

void TImage::Changed()
{
    // Reduced() compares only sizes, so without this reset it would go on showing the old pixels.
    mReduced = QImage();
    update();
}

void TImage::SetZoom(int percent)
{
    percent = std::max(1, percent);
    if (percent == mZoom)
        return;
    mZoom = percent;
    FitWidgetToZoom();
    Changed();
}

void TImage::FitWidgetToZoom()
{
    if (autoSize)
        resize(ShownSize());
}

QSize TImage::ShownSize() const
{
    return {static_cast<int>(static_cast<long long>(mCanvas.Width()) * mZoom / kActualSize),
            static_cast<int>(static_cast<long long>(mCanvas.Height()) * mZoom / kActualSize)};
}

QPoint TImage::ToCanvas(QPoint widgetPoint) const
{
    // The canvas pixel under the centre of the screen pixel, as the scaled picture shows it.
    const long long twiceZoom = 2LL * mZoom;
    // At 200 %, x = 3 gives 7 * 100 / 400, so canvas pixel 1.
    return {FloorDiv((2LL * widgetPoint.x() + 1) * kActualSize, twiceZoom),
            FloorDiv((2LL * widgetPoint.y() + 1) * kActualSize, twiceZoom)};
}

QPoint TImage::FromCanvas(QPoint canvasPoint) const
{
    // The first widget pixel whose centre falls on or after the canvas pixel.
    const auto first = [this](int p) {
        // Adding the denominator less one turns the floor into a ceiling: at 200 %, p = 1 gives
        // 499 / 200 = 2.
        return FloorDiv(2LL * mZoom * p - kActualSize + 2 * kActualSize - 1, 2LL * kActualSize);
    };
    return {first(canvasPoint.x()), first(canvasPoint.y())};
}

void TImage::SetMarkedRect(std::optional<QRect> canvasRect)
{
    if (canvasRect == mMarked)
        return;
    mMarked = canvasRect;
    update();
}

const QImage& TImage::Reduced() const
{
    const QSize shown = ShownSize();
    if (mReduced.size() != shown && !shown.isEmpty())
        mReduced = mCanvas.Image().scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return mReduced;
}

void TImage::PaintEnlarged(QPainter& painter, const QRect& exposed) const
{
    // Only the canvas pixels under the exposed area are scaled, as whole square pixels.
    const QRect canvasRect(QPoint(0, 0), mCanvas.Image().size());
    const QRect source = QRect(ToCanvas(exposed.topLeft()), ToCanvas(exposed.bottomRight())) & canvasRect;
    if (source.isEmpty())
        return;
    const qreal scale = static_cast<qreal>(mZoom) / kActualSize;
    // The target covers whole canvas pixels, even beyond the exposed area, so partial repaints
    // line up: at 200 %, exposed x 3 to 5 shows canvas pixels 1 and 2 at x 2 to 5.
    const QRectF target(source.x() * scale, source.y() * scale, source.width() * scale, source.height() * scale);
    painter.drawImage(target, mCanvas.Image(), source);
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (OnPaint)
        OnPaint();
    QPainter painter(this);
    if (mZoom == kActualSize)
        painter.drawImage(0, 0, mCanvas.Image());
    else if (mZoom < kActualSize)
        painter.drawImage(0, 0, Reduced());
    else
        PaintEnlarged(painter, event->rect());
    if (mMarked) {
        // The right and bottom edges come from the start of the next canvas pixel, less one: at
        // 200 %, canvas pixel 1 alone spans 2 to 3.
        const QRect shown(FromCanvas(mMarked->topLeft()), FromCanvas(mMarked->bottomRight() + QPoint(1, 1)) - QPoint(1, 1));
        painter.setPen(QPen(kMarkColour, kMarkWidth));
        painter.setBrush(Qt::NoBrush);
        // Moved out by one so that the two-pixel pen runs around the rectangle rather than over
        // it.
        painter.drawRect(shown.adjusted(-1, -1, 1, 1));
    }
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = ToCanvas(event->position().toPoint());
    if (mPressed)
        emit mouseDragged(at.x(), at.y());
    emit mouseMoved(at.x(), at.y());
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    mPressed = event->button() == Qt::LeftButton;
    if (mPressed) {
        const QPoint at = ToCanvas(event->position().toPoint());
        emit mouseDragged(at.x(), at.y());
    }
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs the left button pressed here and released inside the widget; a release outside
    // gives none.
    if (mPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        const QPoint at = ToCanvas(event->position().toPoint());
        emit mouseClicked(at.x(), at.y());
    }
    mPressed = false;
}

} // namespace tk
