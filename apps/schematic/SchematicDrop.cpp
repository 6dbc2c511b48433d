// Files dropped on the main window: each is loaded as a file named on the command line is.
#include "SchematicWin.h"
#include "toolkit/Errors.h"
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace schematic {

namespace {

// The local files among the dropped URLs, in drop order; other URLs are left out.
QStringList DroppedFiles(const QMimeData* data)
{
    QStringList paths;
    if (!data)
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event)
{
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QStringList paths = DroppedFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // The loads run after the drop has finished, so that their messages never hold up the
    // program the files were dragged from.
    QTimer::singleShot(0, this, [this, paths] { LoadDroppedFiles(paths); });
}

void TForm1::LoadDroppedFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        tk::Guarded([this, &path] { LoadDrawing(path); });
    Repaint();
}

} // namespace schematic
