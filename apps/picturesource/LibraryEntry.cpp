#include "LibraryEntry.h"
#include "toolkit/Colour.h"
#include "toolkit/FileIO.h"

namespace picturesource {

namespace {

// Follows the library text by itself and links no record code: its own copy of the symbol grid.
constexpr int kPixelsPerGridUnit = 10;
constexpr tk::Colour kInk = tk::clBlack; // the one colour written as '#'
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

void AddLine(QByteArray& text, const QByteArray& line)
{
    text += line;
    text += kLineEnd;
}

QByteArray Quoted(std::string_view text)
{
    return '\'' + QByteArray(text.data(), static_cast<qsizetype>(text.size())) + '\'';
}

QByteArray PixelRow(const QImage& picture, int y)
{
    QByteArray row = QString::asprintf("{%3d}", y).toLatin1();
    for (int x = 0; x < picture.width(); ++x)
        row += tk::FromQRgb(picture.pixel(x, y)) == kInk ? '#' : '.';
    return row;
}

} // namespace

QByteArray LibraryEntry(const QImage& picture, std::string_view name, std::string_view package)
{
    // Integer division truncates toward zero, so an empty picture gives 0.
    const int columns = (picture.width() - 1) / kPixelsPerGridUnit;
    const int rows = (picture.height() - 1) / kPixelsPerGridUnit;

    QByteArray entry;
    AddLine(entry, Quoted(name));
    AddLine(entry, Quoted(package));
    AddLine(entry, QString::asprintf("%d %d 1", columns, rows).toLatin1());
    AddLine(entry, "PARTS");
    AddLine(entry, QString::asprintf("1 %d %d", columns, rows).toLatin1());
    AddLine(entry, {});
    AddLine(entry, "BITMAP");
    for (int y = 0; y < picture.height(); ++y)
        AddLine(entry, PixelRow(picture, y));
    AddLine(entry, {});
    return entry;
}

void AddToLibrary(const QString& libraryPath, const QImage& picture, std::string_view name, std::string_view package)
{
    tk::AppendToFile(libraryPath, LibraryEntry(picture, name, package));
}

} // namespace picturesource
