/*
 * Zooming, panning, centring and wheel scrolling all end as values set on the two scroll bars, and
 * the bars' own signals are passed on as viewChanged. Mouse events of the image arrive through
 * eventFilter, while key and wheel events reach the area's handlers. Space only sets a flag, which
 * PanEvent reads when a button goes down. Until SetImage has run there is nothing to zoom: Zoom
 * reports actual size and the other calls do nothing or return an empty rectangle.
 */
#include "DrawingScrollArea.h"
#include "ZoomSteps.h"
#include "toolkit/ImageWidget.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace schematic {

namespace {

constexpr int kWheelNotch = 120; // angle delta of one wheel notch
// Zoom and SetZoom mix this constant with percentages of the image, so both must use the same
// scale.
static_assert(kActualSizeZoom == tk::TImage::kActualSize);

} // namespace

DrawingScrollArea::DrawingScrollArea(QWidget* parent) : QScrollArea(parent)
{
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        // A range can change while the value stays, as when the image grows, so both signals count
        // as a change of view.
        connect(bar, &QScrollBar::valueChanged, this, &DrawingScrollArea::viewChanged);
        connect(bar, &QScrollBar::rangeChanged, this, &DrawingScrollArea::viewChanged);
    }
}

void DrawingScrollArea::SetImage(tk::TImage* image, QPoint position)
{
    // Set before setWidget, which can change the scroll ranges and so reach viewChanged listeners
    // that ask for the image. setWidget also deletes the widget it replaces, so pointers to an
    // earlier image end here.
    mImage = image;
    setWidget(image); // the area watches the image's events from here on
    image->move(position);
}

int DrawingScrollArea::Zoom() const { return mImage ? mImage->Zoom() : kActualSizeZoom; }

void DrawingScrollArea::SetZoom(int percent, QPoint anchor)
{
    // Clamped before the comparison, so a request past a limit already reached changes nothing and
    // emits nothing.
    percent = ClampZoom(percent);
    if (!mImage || percent == mImage->Zoom())
        return;
    // The canvas point under the anchor, in fractions of a pixel, before and after.
    const QPointF before = QPointF(mImage->mapFrom(viewport(), anchor)) * kActualSizeZoom / mImage->Zoom();
    // `before` has to be taken first, because mapFrom and Zoom answer for the image as it is now.
    mImage->SetZoom(percent);
    const QPointF after = before * percent / kActualSizeZoom;
    // With actual size at 100: an anchor at x 100 over image x 300 at 200% is canvas x 150; at
    // 400% that is image x 600, so the bar goes to 500. The bar clamps the value, so near an edge
    // the point can slip from the anchor.
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(after.x() - anchor.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(after.y() - anchor.y())));
    emit zoomChanged(percent);
    // Emitted even if the bars have already reported, since a zoom that moves neither bar would
    // otherwise go unannounced.
    emit viewChanged();
}

void DrawingScrollArea::SetZoom(int percent) { SetZoom(percent, viewport()->rect().center()); }

void DrawingScrollArea::CentreOn(QPoint canvasPoint)
{
    if (!mImage)
        return;
    const QPoint shown = mImage->FromCanvas(canvasPoint);
    const QPoint middle = viewport()->rect().center();
    horizontalScrollBar()->setValue(shown.x() - middle.x());
    verticalScrollBar()->setValue(shown.y() - middle.y());
}

QRect DrawingScrollArea::VisibleCanvasRect() const
{
    if (!mImage)
        return {};
    // A viewport larger than the image also shows empty surroundings; the intersection cuts them
    // off.
    const QRect shown = QRect(mImage->mapFrom(viewport(), QPoint(0, 0)), viewport()->size()) & mImage->rect();
    if (shown.isEmpty())
        return {};
    const QRect canvas(0, 0, mImage->canvas().Width(), mImage->canvas().Height());
    return QRect(mImage->ToCanvas(shown.topLeft()), mImage->ToCanvas(shown.bottomRight())) & canvas;
}

bool DrawingScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // True keeps a pan's events from the image. The rest must reach the base class, which follows
    // the image's resizing to update the scroll bars.
    if (watched == mImage && PanEvent(event))
        return true;
    return QScrollArea::eventFilter(watched, event);
}

bool DrawingScrollArea::PanEvent(QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Global, because the image moves under the mouse during a pan and positions relative to it
    // would shift too.
    const QPoint global = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress && !mPanning) {
        const bool panButton =
            mouse->button() == Qt::MiddleButton || (mouse->button() == Qt::LeftButton && mSpaceHeld);
        if (!panButton)
            return false;
        mPanning = true;
        mPanStart = global;
        mPanStartScroll = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        viewport()->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    if (!mPanning)
        return false;
    if (type == QEvent::MouseMove) {
        // Measured from the start of the pan, not from the last move, so nothing is lost when a
        // bar stops at its end and the mouse comes back.
        const QPoint moved = global - mPanStart;
        horizontalScrollBar()->setValue(mPanStartScroll.x() - moved.x());
        verticalScrollBar()->setValue(mPanStartScroll.y() - moved.y());
    } else if (type == QEvent::MouseButtonRelease && !(mouse->buttons() & (Qt::MiddleButton | Qt::LeftButton))) {
        // The pan lasts until both buttons are up: with left pressed during a middle-button pan,
        // releasing middle alone goes on panning. The flag is cleared first because SetSpaceHeld
        // leaves the cursor alone during a pan.
        mPanning = false;
        SetSpaceHeld(mSpaceHeld); // back to the cursor that Space asks for
    }
    return true;
}

void DrawingScrollArea::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    const int turn = angle.y() != 0 ? angle.y() : angle.x();
    if (event->modifiers() & Qt::ControlModifier) {
        // Fine wheels send parts of a notch, so the turn is collected: three events of 40 make one
        // step, and 300 makes two steps with 60 kept for the next event.
        mWheelZoomDelta += turn;
        const QPoint anchor = viewport()->mapFromGlobal(event->globalPosition().toPoint());
        for (; mWheelZoomDelta >= kWheelNotch; mWheelZoomDelta -= kWheelNotch)
            SetZoom(NextZoomStep(Zoom()), anchor);
        for (; mWheelZoomDelta <= -kWheelNotch; mWheelZoomDelta += kWheelNotch)
            SetZoom(PreviousZoomStep(Zoom()), anchor);
        event->accept();
        return;
    }
    // One notch scrolls the lines the desktop asks for; Shift turns the wheel across.
    const bool across = (event->modifiers() & Qt::ShiftModifier) || angle.y() == 0;
    QScrollBar* bar = across ? horizontalScrollBar() : verticalScrollBar();
    // One notch of 120 with 3 lines and a single step of 20 moves 60 pixels. Multiplying before
    // dividing lets part of a notch count.
    bar->setValue(bar->value() - turn * QApplication::wheelScrollLines() * bar->singleStep() / kWheelNotch);
    event->accept();
}

void DrawingScrollArea::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat())
            SetSpaceHeld(true);
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

void DrawingScrollArea::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        // Auto-repeat can send releases while the key is still down; they must not end the hold.
        if (!event->isAutoRepeat())
            SetSpaceHeld(false);
        event->accept();
        return;
    }
    QScrollArea::keyReleaseEvent(event);
}

void DrawingScrollArea::focusOutEvent(QFocusEvent* event)
{
    // The release of Space goes to whichever widget has the focus next, so the flag would stay
    // set. A pan already running goes on until its buttons are up.
    SetSpaceHeld(false);
    QScrollArea::focusOutEvent(event);
}

void DrawingScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    emit viewChanged();
}

void DrawingScrollArea::SetSpaceHeld(bool held)
{
    mSpaceHeld = held;
    if (mPanning)
        return;
    if (held)
        viewport()->setCursor(Qt::OpenHandCursor);
    else
        viewport()->unsetCursor();
}

} // namespace schematic
