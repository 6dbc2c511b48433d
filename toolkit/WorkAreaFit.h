#pragma once
#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace tk {

// What the window system's frame (title bar included) adds around a top-level window's client
// area; empty until a window manager has decorated the window.
QMargins FrameMargins(const QWidget& window);

// The largest client size, not above `client`, whose frame with `margins` fits into `area`.
QSize ClientSizeWithin(QSize client, const QMargins& margins, const QRect& area);

// `frame` moved the least so that it lies inside `area`; a frame larger than the area keeps
// its top left corner inside it.
QRect FrameMovedInto(const QRect& frame, const QRect& area);

// Keeps a top-level window's frame inside the work area of its screen: each time the window is
// shown, moved or resized (a window manager decorates a window after mapping it, which changes
// the frame), a client area too large for the work area is shrunk and the frame is moved into
// the work area. Sizes that fit stay as designed. Owned by the window.
class WorkAreaKeeper : public QObject {
    Q_OBJECT
public:
    explicit WorkAreaKeeper(QWidget* window);

    // Fits the window now.
    void Fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mWindow;
    bool mFitQueued = false;
};

} // namespace tk
