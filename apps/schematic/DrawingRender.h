#pragma once
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QSize;

namespace core { class ObjectList; }
namespace tk {
class Canvas;
class Painter;
} // namespace tk

// The one painter of every output of a drawing: the view, the print window, the preview (which
// copies the view), the vector exports and the batch command all draw through DrawAll.
namespace schematic {

// Asks every object, first to last, to draw itself on `canvas`; later objects draw over
// earlier ones and nothing clears the canvas first.
void DrawAll(const core::ObjectList& objects, tk::Painter& canvas);

// As DrawAll, for a paint that is not repeated: the objects keep nothing built for later paints.
void DrawAllOnce(const core::ObjectList& objects, tk::Painter& canvas);

// A white canvas of `pageSize` with the whole drawing on it, painted once.
tk::Canvas RenderToCanvas(const core::ObjectList& objects, QSize pageSize);

// A white page of `pageSize` with the whole drawing on it as vector elements, drawn once by
// `painter` in page pixels.
void RenderVector(const core::ObjectList& objects, QSize pageSize, QPainter& painter);

// Puts `canvas` on one landscape page of `device`, scaled to fit with its proportions kept,
// from the top-left corner of the printable area. Throws tk::Error when the device cannot start.
void PaintOnPage(const tk::Canvas& canvas, QPagedPaintDevice& device);
// Prints `canvas` on one landscape page of `printer` with the job title `jobTitle`. A printer set
// to a PDF file gets that file whole or not at all, as WritePdf writes it. Throws tk::Error.
void PrintCanvas(const tk::Canvas& canvas, QPrinter& printer, const QString& jobTitle);
// Writes `canvas` as a one-page landscape PDF titled `title`, whole or not at all (a file
// already there keeps its content on failure). Throws tk::FileError.
void WritePdf(const tk::Canvas& canvas, const QString& path, const QString& title);
// Writes the drawing as vector elements on one landscape PDF page, placed as WritePdf places a
// canvas of `pageSize`, titled `title`, whole or not at all. Throws tk::FileError.
void WriteVectorPdf(const core::ObjectList& objects, QSize pageSize, const QString& path, const QString& title);

} // namespace schematic
