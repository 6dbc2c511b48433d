#include "ImageWidget.h"
#include <QMouseEvent>
#include <QPainter>

namespace tk {

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void TImage::SetCanvasSize(int width, int height)
{
    mCanvas.SetSize(width, height);
    if (autoSize)
        resize(width, height);
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, mCanvas.Image());
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseMoved(at.x(), at.y());
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    mPressed = event->button() == Qt::LeftButton;
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (mPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        const QPoint at = event->position().toPoint();
        emit mouseClicked(at.x(), at.y());
    }
    mPressed = false;
}

} // namespace tk
