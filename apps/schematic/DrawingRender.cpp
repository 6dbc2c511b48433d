#include "DrawingRender.h"
#include "core/ObjectList.h"
#include "toolkit/Canvas.h"
#include "toolkit/Errors.h"
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

namespace schematic {

void DrawAll(const core::ObjectList& objects, tk::Canvas& canvas)
{
    for (const auto& object : objects)
        object->Draw(canvas);
}

tk::Canvas RenderToCanvas(const core::ObjectList& objects, QSize pageSize)
{
    tk::Canvas canvas(pageSize.width(), pageSize.height());
    DrawAll(objects, canvas);
    return canvas;
}

void PaintOnPage(const tk::Canvas& canvas, QPagedPaintDevice& device)
{
    device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&device))
        throw tk::Error(QStringLiteral("The printer could not start the page"));
    const QImage& image = canvas.Image();
    if (image.isNull())
        return;
    const QRect page = painter.viewport();
    const double scale = std::min(double(page.width()) / image.width(), double(page.height()) / image.height());
    const QRectF target(0, 0, image.width() * scale, image.height() * scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}

void PrintCanvas(const tk::Canvas& canvas, QPrinter& printer, const QString& jobTitle)
{
    printer.setDocName(jobTitle);
    PaintOnPage(canvas, printer);
}

void WritePdf(const tk::Canvas& canvas, const QString& path, const QString& title)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw tk::FileError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("schematic"));
        PaintOnPage(canvas, writer);
    }
    if (!file.commit())
        throw tk::FileError(QStringLiteral("Cannot write file \"%1\". %2").arg(path, file.errorString()));
}

} // namespace schematic
