/*
 * Opening a drawing runs one chain: the file is read whole and walked into a listing, which then
 * feeds the hidden list of block types, the preview and a listing file. The preview is emptied
 * before the dialog appears, so it stays empty after a cancel or a failed read.
 */
#include "RecordDumpWindow.h"
#include "PreviewPainter.h"
#include "PreviewSurface.h"
#include "RecordWalk.h"
#include "toolkit/App.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/FormFont.h"
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace recorddump {

namespace {

// The preview starts below the button, so that the button never covers part of the drawing.
constexpr int kPreviewTop = 80;

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), btnOpen(new QPushButton(QStringLiteral("Open"), this)), ListBox1(new QListWidget(this)),
      Preview(new PreviewSurface(this))
{
    setWindowTitle(QStringLiteral("Form1"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    resize(kPreviewSize);
    tk::ApplyFormFont(*this);

    btnOpen->setGeometry(40, 40, 75, 25);
    connect(btnOpen, &QPushButton::clicked, this, [this] { tk::Guarded([this] { btnOpenClick(); }); });

    ListBox1->setGeometry(200, 32, 185, 377);
    ListBox1->setVisible(false);

    OpenDialog1.filter = QStringLiteral("Norvex File (*.s01)");
    OpenDialog1.initialDir = tk::App::ExeDir();
}

void TForm1::btnOpenClick()
{
    Preview->SetFigures({});

    // Works on a copy, so the remembered path does not alter the window's own options.
    tk::FileDialogOptions options = OpenDialog1;
    options.fileName = mLastPath;
    const std::optional<QString> chosen = tk::Services().OpenFile(options);
    if (!chosen)
        return;
    // Remembered before the read, so the next dialog starts from this path even if reading throws.
    mLastPath = *chosen;
    const QByteArray drawing = tk::ReadWholeFile(mLastPath);
    setWindowTitle(tk::ExtractFileName(mLastPath));

    Listing listing = WalkDrawing(drawing);
    AddBlockTypes(listing.blockTypes);
    // The figures are moved out, so nothing below may rely on them. An exception while writing the
    // listing still leaves the preview set.
    Preview->SetFigures(std::move(listing.figures));
    WriteListing(ListingPath(mLastPath), listing);
}

void TForm1::AddBlockTypes(const std::vector<std::uint8_t>& types)
{
    for (std::uint8_t type : types) {
        const QString item = QStringLiteral("%1").arg(type, 2, 16, QLatin1Char('0'));
        // The list is not cleared between drawings, so a type appears once across all of them;
        // type 10 is the item "0a".
        if (ListBox1->findItems(item, Qt::MatchExactly).isEmpty())
            ListBox1->addItem(item);
    }
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A window lower than 80 pixels gives the preview height 0 instead of a negative one.
    Preview->setGeometry(0, kPreviewTop, width(), std::max(0, height() - kPreviewTop));
}

} // namespace recorddump
