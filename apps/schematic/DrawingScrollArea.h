#pragma once
#include <QPoint>
#include <QRect>
#include <QScrollArea>

namespace tk { class TImage; }

namespace schematic {

// The scroll area of the main window around the drawing's image: zooms the image about a point,
// centres it on a canvas point, pans it by a drag with the middle button or with the left button
// while Space is held, scrolls with the wheel (Shift+wheel across) and zooms with Ctrl+wheel.
class DrawingScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit DrawingScrollArea(QWidget* parent = nullptr);

    // Shows `image` (which the area then owns) at the position the window designs for it.
    void SetImage(tk::TImage* image, QPoint position);
    tk::TImage* Image() const { return mImage; }

    int Zoom() const;
    // Zooms so that the canvas point under `anchor` (viewport coordinates) stays under it.
    void SetZoom(int percent, QPoint anchor);
    // Zooms about the middle of the viewport.
    void SetZoom(int percent);
    // Scrolls so that a canvas point stands in the middle of the viewport, as far as it can.
    void CentreOn(QPoint canvasPoint);
    // The part of the canvas the viewport shows, edges included (empty with an empty canvas).
    QRect VisibleCanvasRect() const;

signals:
    // The zoom changed through the area: by a call, or by Ctrl+wheel.
    void zoomChanged(int percent);
    // What the viewport shows changed: scrolled, zoomed or resized.
    void viewChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Pan handling of the image's mouse events; true when the event was a pan's.
    bool PanEvent(QEvent* event);
    void SetSpaceHeld(bool held);

    tk::TImage* mImage = nullptr;
    bool mSpaceHeld = false;
    bool mPanning = false;
    QPoint mPanStart;        // global mouse position where the pan began
    QPoint mPanStartScroll;  // scroll bar values then
    int mWheelZoomDelta = 0; // Ctrl+wheel angle not yet turned into a zoom step
};

} // namespace schematic
