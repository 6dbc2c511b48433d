/*
 * Shrinks and moves a top-level window so that its frame fits the available area of its screen. An
 * event filter on the window turns a burst of show, move and resize events into one queued pass,
 * which bounds the client size first and then places the resulting frame. The pass's own resize
 * and move go through the same filter, and a pass that changes nothing queues no further one.
 */
#include "WorkAreaFit.h"
#include "App.h"
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tk {

namespace {

QRect WorkAreaOf(const QWidget& window)
{
    if (const QScreen* screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        if (!area.isEmpty())
            return area;
    }
    return App::WorkArea();
}

// One side of a rectangle moved into [low, high): a side longer than the range starts at low.
int MovedInto(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

} // namespace

QMargins FrameMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QSize ClientSizeWithin(QSize client, const QMargins& margins, const QRect& area)
{
    // Margins larger than the area give a bound of 0, not a negative size.
    return client.boundedTo(QSize(std::max(0, area.width() - margins.left() - margins.right()),
                                  std::max(0, area.height() - margins.top() - margins.bottom())));
}

QRect FrameMovedInto(const QRect& frame, const QRect& area)
{
    // The ends are left + width because QRect::right() is one less. In an area from 0 to 1920, a
    // frame 800 wide at 1500 moves to 1120.
    return QRect(QPoint(MovedInto(frame.left(), frame.width(), area.left(), area.left() + area.width()),
                        MovedInto(frame.top(), frame.height(), area.top(), area.top() + area.height())),
                 frame.size());
}

WorkAreaKeeper::WorkAreaKeeper(QWidget* window) : QObject(window), mWindow(window) { window->installEventFilter(this); }

void WorkAreaKeeper::Fit()
{
    // Cleared before the resize and move below, so that the events they cause can queue another
    // pass.
    mFitQueued = false;
    if (!mWindow->isVisible())
        return;
    const QRect area = WorkAreaOf(*mWindow);
    const QMargins margins = FrameMargins(*mWindow);
    const QSize client = ClientSizeWithin(mWindow->size(), margins, area);
    if (client != mWindow->size())
        mWindow->resize(client);
    // A window's position is that of its frame.
    const QRect frame(mWindow->pos(), mWindow->size().grownBy(margins));
    const QRect inside = FrameMovedInto(frame, area);
    if (inside.topLeft() != frame.topLeft())
        mWindow->move(inside.topLeft());
}

bool WorkAreaKeeper::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == mWindow && !mFitQueued && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        // After the event is handled: the window system reports the new frame with it.
        mFitQueued = true;
        QTimer::singleShot(0, this, &WorkAreaKeeper::Fit);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tk
