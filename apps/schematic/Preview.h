#pragma once
#include "toolkit/Dorlak.h"
#include "toolkit/ImageWidget.h"
#include <QWidget>

class QScrollArea;

namespace schematic {

// Reduces `source` to half size onto `preview`: each 2 x 2 block of source pixels (x, y),
// (x, y + 1), (x + 1, y), (x + 1, y + 1) writes its non-white pixels, in this order, to pixel
// (x / 2, y / 2), so the last of them wins; white pixels are never written. Works on scanlines.
void RefreshPreview(const tk::Canvas& source, tk::Canvas& preview);

// The half-size preview of the drawing, replaced by every page header read and refreshed
// after every paint of the main window. Its frame stays inside the work area; a half page
// larger than that is scrolled.
class TfrmPreview : public QWidget {
    Q_OBJECT
public:
    // A preview for a page of `pageSize`, owned by `owner` (the main window), shown at once.
    TfrmPreview(QSize pageSize, QWidget* owner);

    QScrollArea* ScrollBox1;   // fills the client area
    tk::TImage* Image1;        // the half-size page inside the scroll box
    tk::TDorlak Dorlak1;

    // Where the window stands: at (1920, 173) when that point lies on a screen, else where it
    // is fully visible on the available screen.
    static QPoint PlacementFor(QSize windowSize);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace schematic
