/*
 * Writes a drawing to a file chosen by the ending of its name. For SVG, SvgOf paints the objects
 * into memory and WriteSvg hands over the finished bytes, so a failed paint touches no file. In
 * ExportDrawing only PNG reuses the shown canvas; the vector formats draw the objects again.
 */
#include "DrawingExport.h"
#include "DrawingRender.h"
#include "toolkit/Canvas.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/Picture.h"
#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace schematic {

namespace {

constexpr int kScreenDpi = 96; // a page pixel is a screen pixel

bool EndsWith(const QString& path, const char* ending) { return path.endsWith(QLatin1String(ending), Qt::CaseInsensitive); }

QByteArray SvgOf(const core::ObjectList& objects, QSize pageSize, const QString& title)
{
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(pageSize);
    // Equal to the size set above, so units and pixels match: an 800 x 600 page gets the view box
    // 0 0 800 600.
    generator.setViewBox(QRect(QPoint(0, 0), pageSize));
    generator.setResolution(kScreenDpi);
    // The generator writes the title into the file as it stands (Qt 6.4), not as XML text.
    generator.setTitle(title.toHtmlEscaped());
    // Declared after the generator and the buffer, so it is destroyed before them if painting
    // throws.
    QPainter painter;
    if (!painter.begin(&generator))
        throw tk::Error(QStringLiteral("The SVG drawing could not be started"));
    RenderVector(objects, pageSize, painter);
    // Ending the painter makes the generator complete the document, so the buffer must not be read
    // earlier.
    painter.end();
    return svg.data();
}

} // namespace

void WriteSvg(const core::ObjectList& objects, QSize pageSize, const QString& path, const QString& title)
{
    tk::WriteFileAtomically(path, SvgOf(objects, pageSize, title));
}

void ExportDrawing(const core::ObjectList& objects, const tk::Canvas& shown, const QString& path, const QString& title)
{
    const QSize pageSize(shown.Width(), shown.Height());
    if (EndsWith(path, ".svg"))
        WriteSvg(objects, pageSize, path, title);
    else if (EndsWith(path, ".pdf"))
        WriteVectorPdf(objects, pageSize, path, title);
    else if (EndsWith(path, ".png"))
        tk::SavePicture(shown.Image(), path);
    else
        throw tk::Error(QStringLiteral("Cannot export \"%1\": the name must end in .png, .pdf or .svg").arg(path));
}

} // namespace schematic
