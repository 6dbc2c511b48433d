/*
 * Paints off screen: each paint event fills a fresh canvas, lets the callback draw over it, then
 * copies the finished image onto the widget.
 */
#include "FormSurface.h"
#include <QPainter>

namespace symbolinsert {

FormSurface::FormSurface(Painter paint, QWidget* parent) : QWidget(parent), mPaint(std::move(paint)) {}

void FormSurface::paintEvent(QPaintEvent*)
{
    tk::Canvas canvas(width(), height());
    canvas.brush = tk::Brush{tk::clBtnFace, tk::BrushStyle::Solid};
    canvas.FillRect(0, 0, width(), height());
    mPaint(canvas);
    QPainter painter(this);
    painter.drawImage(0, 0, canvas.Image());
}

} // namespace symbolinsert
