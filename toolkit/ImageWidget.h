#pragma once
#include "Canvas.h"
#include <QWidget>

namespace tk {

// A widget that owns a Canvas and shows it at its own size from its top-left corner, clipped
// by the widget; reports mouse moves and clicks in canvas coordinates.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    Canvas& canvas() { return mCanvas; }
    const Canvas& canvas() const { return mCanvas; }
    // Resizes the canvas (content kept top left, new area white) and, when autoSize, the widget.
    void SetCanvasSize(int width, int height);
    bool autoSize = true;
    // Call after drawing on the canvas so that the screen shows it.
    void Changed() { update(); }

signals:
    void mouseMoved(int x, int y);
    void mouseClicked(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Canvas mCanvas;
    bool mPressed = false;
};

} // namespace tk
