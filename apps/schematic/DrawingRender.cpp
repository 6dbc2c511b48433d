#include "DrawingRender.h"
#include "core/ObjectList.h"
#include "toolkit/Canvas.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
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

namespace {

// Puts `image` on one landscape page of `device`, as PaintOnPage describes.
void PaintImageOnPage(const QImage& image, QPagedPaintDevice& device)
{
    device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&device))
        throw tk::Error(QStringLiteral("The printer could not start the page"));
    if (image.isNull())
        return;
    const QRect page = painter.viewport();
    const double scale = std::min(double(page.width()) / image.width(), double(page.height()) / image.height());
    const QRectF target(0, 0, image.width() * scale, image.height() * scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}

// Makes the one-page PDF of `image` in memory, the writer set up by `setUp`, and writes it to
// `path` whole or not at all.
template <class SetUp>
void WritePdfFile(const QImage& image, const QString& path, SetUp setUp)
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        setUp(writer);
        PaintImageOnPage(image, writer);
    }
    tk::WriteFileAtomically(path, document.data());
}

} // namespace

void PaintOnPage(const tk::Canvas& canvas, QPagedPaintDevice& device) { PaintImageOnPage(canvas.Image(), device); }

void PrintCanvas(const tk::Canvas& canvas, QPrinter& printer, const QString& jobTitle)
{
    printer.setDocName(jobTitle);
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        PaintOnPage(canvas, printer);
        return;
    }
    // Printing to a PDF file: Qt's printer would write the file as it goes, so a full disk could
    // leave it cut short. The same page is made in memory with the printer's settings instead.
    printer.setPageOrientation(QPageLayout::Landscape);
    const QImage image = printer.colorMode() == QPrinter::GrayScale
                             ? canvas.Image().convertToFormat(QImage::Format_Grayscale8)
                             : canvas.Image();
    WritePdfFile(image, printer.outputFileName(), [&](QPdfWriter& writer) {
        writer.setTitle(jobTitle);
        writer.setCreator(printer.creator());
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
    });
}

void WritePdf(const tk::Canvas& canvas, const QString& path, const QString& title)
{
    WritePdfFile(canvas.Image(), path, [&](QPdfWriter& writer) {
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("schematic"));
    });
}

} // namespace schematic
