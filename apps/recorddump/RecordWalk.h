#pragma once
#include "PreviewFigures.h"
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace recorddump {

// What one walk over a drawing in 16-byte blocks gives.
struct Listing {
    // The CSV lines (Windows-1252 bytes, no line ends): the header line, then one line per
    // Bitmap head in file order.
    std::vector<std::string> csvLines;
    // The distinct first bytes of the blocks at which the walk started a step, in order of
    // first appearance.
    std::vector<std::uint8_t> blockTypes;
    // The rough preview, in drawing order.
    std::vector<Figure> figures;
};

// Whether a walk collects the preview's figures; the CSV alone needs none.
enum class PreviewFigures { Collect, Skip };

// Walks `drawing` block by block from offset 0 and lists it. Never reads past the end: the
// trailing bytes of a length that is not a multiple of 16 are not handled, and a record cut
// short by the end (Annotate, DocBox text, Bitmap head) ends the walk without being listed.
Listing WalkDrawing(std::span<const std::uint8_t> drawing, PreviewFigures figures = PreviewFigures::Collect);
Listing WalkDrawing(const QByteArray& drawing, PreviewFigures figures = PreviewFigures::Collect);
// The same for the drawing at `path`, read piece by piece rather than whole. Throws tk::FileError.
Listing WalkDrawingFile(const QString& path, PreviewFigures figures = PreviewFigures::Collect);

// The CSV file's bytes: every line followed by CR LF.
QByteArray CsvBytes(const Listing& listing);

// Where the listing of a drawing goes: the drawing's path with its extension replaced by
// ".csv". Throws tk::FileError when that is the drawing itself (a drawing named *.csv).
QString ListingPath(const QString& drawingPath);

// Writes the CSV file whole or not at all, replacing an existing one. Throws tk::FileError.
void WriteListing(const QString& csvPath, const Listing& listing);

} // namespace recorddump
