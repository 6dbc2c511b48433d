/*
 * Shrinks a painted page to half size and shows it in a scrolled window of its own. The window
 * makes its image canvas at half the page size once, in the constructor; RefreshPreview then
 * writes into a canvas it is given and never resizes or clears it. Dorlak1 is opened when the
 * program shows the window and closed when the window closes.
 */
#include "Preview.h"
#include "records/Header.h"
#include "toolkit/App.h"
#include "toolkit/WorkAreaFit.h"
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>

namespace schematic {

namespace {

constexpr QPoint kDesignedPosition(1920, 173);
constexpr QSize kDesignedSize(1088, 750);     // before the window is sized to the page
// Drops the alpha byte, so white counts as white whatever its alpha.
constexpr QRgb kRgbMask = 0xFFFFFF;
const QRgb kWindowColourRgb = tk::ToQRgb(records::kWindowColour) & kRgbMask; // never copied

inline bool IsWindowColour(QRgb pixel) { return (pixel & kRgbMask) == kWindowColourRgb; }

// Half-size client area of a page: each side shifted right by one.
QSize HalfOf(QSize page) { return {page.width() >> 1, page.height() >> 1}; }

} // namespace

void RefreshPreview(const tk::Canvas& source, tk::Canvas& preview)
{
    // Both images are read as rows of QRgb, so they must hold 32 bits per pixel.
    const QImage& in = source.Image();
    QImage& out = preview.Image();
    const int w = in.width(), h = in.height();
    const int outWidth = out.width(), outHeight = out.height();
    for (int y = 0; y < h; y += 2) {
        const int outY = y / 2;
        if (outY >= outHeight)
            break;
        const auto* row0 = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        const auto* row1 = y + 1 < h ? reinterpret_cast<const QRgb*>(in.constScanLine(y + 1)) : nullptr;
        auto* target = reinterpret_cast<QRgb*>(out.scanLine(outY));
        // Stops at the narrower of the two. For a source 5 wide, a preview 2 wide takes columns 0
        // to 3; one 3 wide also takes column 4, whose missing neighbour counts as white.
        const int columns = std::min(w, outWidth * 2);
        for (int x = 0; x < columns; x += 2) {
            const bool second = x + 1 < w;
            // The block's pixels in visiting order; the last one that is not white wins.
            const QRgb block[4] = {row0[x], row1 ? row1[x] : kWindowColourRgb,
                                   second ? row0[x + 1] : kWindowColourRgb,
                                   row1 && second ? row1[x + 1] : kWindowColourRgb};
            // Searched from the end, so the first hit is the winner and is the only write: black,
            // white, red, white gives red. A block all white leaves the pixel that the preview
            // already had.
            for (int i = 3; i >= 0; --i) {
                if (!IsWindowColour(block[i])) {
                    target[x / 2] = block[i];
                    break;
                }
            }
        }
    }
}

TfrmPreview::TfrmPreview(QSize pageSize, QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("frmPreview"));
    // An open preview does not keep the program running after the main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A widget not yet shown gets its resize event when it is shown, so resizeEvent does not run
    // before ScrollBox1 exists.
    resize(kDesignedSize);
    // The image keeps the half-size page; the scroll box shows what the screen leaves room for.
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    Image1 = new tk::TImage(ScrollBox1);
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1->setWidget(Image1);
    Dorlak1.Timeout = 0;
    // An odd side loses its last pixel: 1087 becomes 543.
    const QSize client = HalfOf(pageSize);
    resize(client);
    Image1->SetCanvasSize(client.width(), client.height());
    new tk::WorkAreaKeeper(this);
    move(PlacementFor(size()));
    show();
}

QPoint TfrmPreview::PlacementFor(QSize windowSize)
{
    if (QGuiApplication::screenAt(kDesignedPosition))
        return kDesignedPosition;
    const QRect area = tk::App::WorkArea();
    // On a work area 1920 wide from 0, a window 544 wide goes to x 1376. The outer max wins when
    // the window is wider than the area, so its left edge stays visible.
    const int x = std::max(area.left(), std::min(kDesignedPosition.x(), area.right() + 1 - windowSize.width()));
    const int y = std::max(area.top(), std::min(kDesignedPosition.y(), area.bottom() + 1 - windowSize.height()));
    return {x, y};
}

void TfrmPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout manages the scroll box, so it has to follow the window here.
    ScrollBox1->setGeometry(rect());
}

void TfrmPreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        Dorlak1.open();
}

void TfrmPreview::closeEvent(QCloseEvent* event)
{
    Dorlak1.close();
    event->accept();
}

} // namespace schematic
