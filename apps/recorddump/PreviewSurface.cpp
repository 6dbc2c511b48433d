/*
 * Stores the figures and renders them anew at the widget's current size on each paint.
 */
#include "PreviewSurface.h"
#include "PreviewPainter.h"
#include <QPainter>

namespace recorddump {

// Each paint covers the whole widget, so Qt need not erase it first.
PreviewSurface::PreviewSurface(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PreviewSurface::SetFigures(std::vector<Figure> figures)
{
    mFigures = std::move(figures);
    update();
}

void PreviewSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, RenderPreview(mFigures, size()));
}

} // namespace recorddump
