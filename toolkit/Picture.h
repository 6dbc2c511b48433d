#pragma once
#include <QImage>
#include <QString>

namespace tk {

// The largest picture LoadPicture reads: 16384 x 16384 pixels (1 GiB as 32-bit pixels).
constexpr qint64 kLargestPictureSide = 16384;
constexpr qint64 kLargestPicturePixels = kLargestPictureSide * kLargestPictureSide;

// Loads a picture file (BMP and every other format Qt reads) as 32-bit RGB. Throws
// PictureError when the file is not a picture, is a bitmap cut short, or has more than
// kLargestPicturePixels pixels (refused before its pixels are decoded); FileError when it
// cannot be read.
QImage LoadPicture(const QString& path);
// The same picture in the format its reader decoded it into (a one-bit bitmap stays one bit per
// pixel), for work that needs no 32-bit copy of a large picture.
QImage ReadPicture(const QString& path);

// Writes `image` to `path` in the format its extension names (PNG for ".png"), whole or not at
// all: a file already there keeps its old content when writing fails. Throws FileError.
void SavePicture(const QImage& image, const QString& path);

// The filter of the picture-open dialog: every picture format LoadPicture reads, then bitmaps
// alone, then all files.
QString PictureFilter();

} // namespace tk
