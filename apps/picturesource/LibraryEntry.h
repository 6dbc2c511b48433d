#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <string_view>

namespace picturesource {

// One symbol entry of the library text made from `picture`: the quoted name and package, the
// grid size (width and height minus one, divided by 10) in the "%d %d 1", "PARTS" and
// "1 %d %d" lines, an empty line, "BITMAP", one "{%3d}" row per pixel row with "#" for black
// and "." for every other colour, and a closing empty line; every line ends in CR LF. Name and
// package are Windows-1252 bytes, written as they are. A null picture counts as 0 x 0 pixels.
QByteArray LibraryEntry(const QImage& picture, std::string_view name, std::string_view package);

// Appends the entry of `picture` to the library file in one write, after what the file holds,
// creating the file when it is missing. Throws tk::FileError; a failed write leaves the file
// as it was.
void AddToLibrary(const QString& libraryPath, const QImage& picture, std::string_view name, std::string_view package);

} // namespace picturesource
