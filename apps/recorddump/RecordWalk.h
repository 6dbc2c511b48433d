#pragma once
#include "PreviewFigures.h"
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tk {
class FileWindow;
}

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
// Takes each CSV line (without its line end) as the walk makes it.
using CsvLineSink = std::function<void(std::string_view line)>;

// The same for a drawing read piece by piece through `file` rather than whole. With a
// `lineSink`, the CSV lines go to it, in order, instead of into csvLines. Throws tk::FileError.
Listing WalkDrawingFile(tk::FileWindow& file, PreviewFigures figures = PreviewFigures::Collect,
                        const CsvLineSink& lineSink = {});

// The CSV file's bytes: every line followed by CR LF.
QByteArray CsvBytes(const Listing& listing);

// Where the listing of a drawing goes: the drawing's path with its extension replaced by
// ".csv". Throws tk::FileError when that is the drawing itself (a drawing named *.csv).
QString ListingPath(const QString& drawingPath);

// Writes the CSV file whole or not at all, replacing an existing one. Throws tk::FileError.
void WriteListing(const QString& csvPath, const Listing& listing);

// Walks the drawing read through `file` and writes its CSV file as the lines are made, whole
// or not at all as WriteListing does, without keeping them: the listing's csvLines stay empty.
// Throws tk::FileError.
Listing WalkDrawingIntoCsv(tk::FileWindow& file, const QString& csvPath, PreviewFigures figures);

} // namespace recorddump
