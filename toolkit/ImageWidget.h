#pragma once
#include "Canvas.h"
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

namespace tk {

// A widget that owns a Canvas and shows it from its top-left corner at a zoom (one screen pixel
// per canvas pixel by default), clipped by the widget; reports mouse moves, left-button drags
// and clicks in canvas coordinates.
class TImage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kActualSize = 100; // the zoom, in percent, of one pixel per pixel

    explicit TImage(QWidget* parent = nullptr);

    Canvas& canvas() { return mCanvas; }
    const Canvas& canvas() const { return mCanvas; }
    // Resizes the canvas (content kept top left, new area white) and, when autoSize, the widget.
    void SetCanvasSize(int width, int height);
    bool autoSize = true;
    // Call after drawing on the canvas so that the screen shows it.
    void Changed();
    // Runs at the start of every paint event, before the canvas is shown; may draw on it.
    std::function<void()> OnPaint;

    // The zoom in percent: the canvas is shown smoothed below 100 % and as square pixels above.
    int Zoom() const { return mZoom; }
    // Sets the zoom (at least 1 %) and, when autoSize, sizes the widget to the shown canvas.
    void SetZoom(int percent);
    // The size the canvas takes on screen at the zoom.
    QSize ShownSize() const;
    // The canvas pixel shown at a widget point, and the widget point where a canvas pixel starts.
    QPoint ToCanvas(QPoint widgetPoint) const;
    QPoint FromCanvas(QPoint canvasPoint) const;

    // A rectangle of the canvas, edges included, outlined over the picture (never drawn on the
    // canvas itself); none by default.
    void SetMarkedRect(std::optional<QRect> canvasRect);
    std::optional<QRect> MarkedRect() const { return mMarked; }

signals:
    void mouseMoved(int x, int y);
    // The left button was pressed, or the mouse moved while it is held.
    void mouseDragged(int x, int y);
    void mouseClicked(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FitWidgetToZoom();
    void PaintEnlarged(QPainter& painter, const QRect& exposed) const;
    const QImage& Reduced() const;

    Canvas mCanvas;
    int mZoom = kActualSize;
    std::optional<QRect> mMarked;
    mutable QImage mReduced; // the canvas smoothed to the shown size below 100 %, made on demand
    bool mPressed = false;
};

} // namespace tk
