#include "DrawingRender.h"
#include "core/ObjectList.h"
#include "toolkit/Canvas.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/InkMask.h"
#include "toolkit/VectorCanvas.h"
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

namespace schematic {

void DrawAll(const core::ObjectList& objects, tk::Painter& canvas)
{
    tk::InkMaskCache::Instance().BeginPaint();
    for (const auto& object : objects)
        object->Draw(canvas);
}

void DrawAllOnce(const core::ObjectList& objects, tk::Painter& canvas)
{
    for (const auto& object : objects)
        object->DrawOnce(canvas);
}

tk::Canvas RenderToCanvas(const core::ObjectList& objects, QSize pageSize)
{
    tk::Canvas canvas(pageSize.width(), pageSize.height());
    DrawAllOnce(objects, canvas);
    return canvas;
}

void RenderVector(const core::ObjectList& objects, QSize pageSize, QPainter& painter)
{
    painter.fillRect(QRect(QPoint(0, 0), pageSize), Qt::white);
    tk::VectorCanvas canvas(painter);
    DrawAllOnce(objects, canvas);
}

namespace {

// Starts `painter` on one landscape page of `device`.
void BeginLandscapePage(QPainter& painter, QPagedPaintDevice& device)
{
    device.setPageOrientation(QPageLayout::Landscape);
    if (!painter.begin(&device))
        throw tk::Error(QStringLiteral("The printer could not start the page"));
}

// The scale that fits `content` into the page area of `painter`, its proportions kept.
double ScaleToPage(const QPainter& painter, QSize content)
{
    const QRect page = painter.viewport();
    return std::min(double(page.width()) / content.width(), double(page.height()) / content.height());
}

// Puts `image` on one landscape page of `device`, as PaintOnPage describes.
void PaintImageOnPage(const QImage& image, QPagedPaintDevice& device)
{
    QPainter painter;
    BeginLandscapePage(painter, device);
    if (image.isNull())
        return;
    const double scale = ScaleToPage(painter, image.size());
    const QRectF target(0, 0, image.width() * scale, image.height() * scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}

// Puts the drawing as vector elements on one landscape page of `device`, where PaintOnPage puts
// a canvas of `pageSize`.
void PaintVectorOnPage(const core::ObjectList& objects, QSize pageSize, QPagedPaintDevice& device)
{
    QPainter painter;
    BeginLandscapePage(painter, device);
    if (pageSize.isEmpty())
        return;
    const double scale = ScaleToPage(painter, pageSize);
    painter.scale(scale, scale);
    RenderVector(objects, pageSize, painter);
}

// Makes a one-page PDF in memory, the writer set up by `setUp` and the page painted by `paint`,
// and writes it to `path` whole or not at all.
template <class SetUp, class Paint>
void WritePdfFile(const QString& path, SetUp setUp, Paint paint)
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        setUp(writer);
        paint(writer);
    }
    tk::WriteFileAtomically(path, document.data());
}

// A PDF of the programs, titled `title`.
auto TitledAs(const QString& title)
{
    return [title](QPdfWriter& writer) {
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("schematic"));
    };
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
    WritePdfFile(
        printer.outputFileName(),
        [&](QPdfWriter& writer) {
            writer.setTitle(jobTitle);
            writer.setCreator(printer.creator());
            writer.setPdfVersion(printer.pdfVersion());
            writer.setResolution(printer.resolution());
            writer.setPageLayout(printer.pageLayout());
        },
        [&](QPdfWriter& writer) { PaintImageOnPage(image, writer); });
}

void WritePdf(const tk::Canvas& canvas, const QString& path, const QString& title)
{
    WritePdfFile(path, TitledAs(title), [&](QPdfWriter& writer) { PaintImageOnPage(canvas.Image(), writer); });
}

void WriteVectorPdf(const core::ObjectList& objects, QSize pageSize, const QString& path, const QString& title)
{
    WritePdfFile(path, TitledAs(title), [&](QPdfWriter& writer) { PaintVectorOnPage(objects, pageSize, writer); });
}

} // namespace schematic
