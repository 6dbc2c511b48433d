#pragma once
#include <QSize>
#include <QString>

namespace core { class ObjectList; }
namespace tk { class Canvas; }

// Files of a drawing beside printing: the SVG copy drawn by DrawAll on a vector canvas (lines,
// rectangles, ellipses and texts stay sharp and searchable, each symbol body is one embedded
// one-bit picture), and the viewer's File > Export. Every file is written whole or not at all.
namespace schematic {

// Writes the page of `pageSize` as SVG, one SVG unit per page pixel, titled `title`.
// Throws tk::FileError.
void WriteSvg(const core::ObjectList& objects, QSize pageSize, const QString& path, const QString& title);

// File > Export, by the ending of `path`: the shown canvas as PNG (.png), or the drawing on a
// page of the canvas's size as vector PDF (.pdf) or SVG (.svg). Throws tk::Error for another
// ending, tk::FileError when the file cannot be written.
void ExportDrawing(const core::ObjectList& objects, const tk::Canvas& shown, const QString& path, const QString& title);

} // namespace schematic
